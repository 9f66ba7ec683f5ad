#pragma once
#include <cstdint>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class MeshRenderer;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

enum class Language : std::int32_t;
class WidescreenUIMask;

/// Places and animates the title logo, drawn by its own camera over the screen with a backdrop:
/// centred while loading, slid in and out, and up at the top of the hangar screen.
class LogoMover : public engine::Component {
public:
    engine::Ref<engine::SceneObject> geometry;  // slid by its local position
    engine::Ref<engine::MeshRenderer> backdrop;
    engine::Vector3 moveInOffset{0, -10, 0};
    engine::Vector3 moveOutOffset{0, 10, 0};
    engine::Vector3 homeScreenPosition{0.5f, 0.5f, 10};      // viewport point
    engine::Vector3 homeScreenTopPosition{0.5f, 0.85f, 10};  // viewport point
    engine::Vector3 activeTopPosition{0.5f, 0.85f, 10};
    engine::Vector3 homeScreenRotation;     // local Euler degrees
    engine::Vector3 homeScreenTopRotation;  // local Euler degrees
    engine::Vector3 homeScreenScale{1, 1, 1};
    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::SceneObject> logo_EN, logo_CN, logo_HK;
    float currentRatio = 0;  // 0 until measured, once
    float screenRatio = 0;
    engine::Ref<WidescreenUIMask> uiMask;  // found with the first measurement; may be absent
    bool isAtTop = false;

    static void describe(engine::Type<LogoMover>& type);

    void start() override;

    void goToOffscreenStart();
    void goToOffscreenEnd();
    void goToScreenCenter(bool updateForending);
    void goToScreenTop();
    void jumpToTop();
    void showBackdrop();
    void hideBackdrop();
    void fadeInBackdrop();
    void fadeOutBackdrop();
    void moveIn(bool updateEndPosition);
    void moveToTopScreen();
    void moveOut();
    void moveInAtTop();
    void updateTopPosition();
    void ShowTargetLogo(int language);
    /// A top position moved into a mask that keeps `widthShare` of the screen's width, then
    /// drawn toward the centre by `padding`.
    static engine::Vector3 fitInsideMask(engine::Vector3 position, float widthShare, float padding);

private:
    Language startLanguage() const;
    void measureRatio();
    engine::Vector3 topPositionForRatio(float ratio) const;
    engine::Vector3 worldPoint(engine::Vector3 viewport) const;
    void placeRoot(engine::Vector3 viewport, engine::Vector3 rotation);
    void setGeometryOffset(engine::Vector3 offset);
    void setCamera(bool on);
    void setBackdropAlpha(float alpha);
    void slideGeometry(engine::Vector3 from, engine::Vector3 to, float seconds);
};

}  // namespace zorbly
