#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
class Camera;
template <class T>
class Type;
namespace ui {
class Image;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// The options page that explains the fire button's two modes and switches between them.
class FireModePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Selectable> bulletsButton;
    engine::Ref<engine::ui::Selectable> missilesButton;
    engine::Ref<engine::ui::Image> bulletsIcon;
    engine::Ref<engine::ui::Image> missilesIcon;
    engine::Ref<engine::ui::Text> modeNameLabel;
    engine::Ref<engine::ui::Text> description;

    /// True from the panel's move-in to its move-out.
    static bool& isShowing();

    static void describe(engine::Type<FireModePanel>& type);
    engine::ui::Selectable* defaultSelectable() const;
    void showFireModeOptions();
    void hideFireModeOptions();
    void SelectNewMode(bool chargeMissiles);
    void SetDetails();
    void panelWillMoveIn();
    void panelWillMoveOut() { isShowing() = false; }
};

/// A two-state switch for the fire button's mode on another panel.
class FireButtonModeToggle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> theBanner;
    engine::Ref<engine::SceneObject> mainGunIsOn;
    engine::Ref<engine::SceneObject> mainGunIsOnText;
    engine::Ref<engine::SceneObject> chargeMissilesIsOn;
    engine::Ref<engine::SceneObject> chargeMissilesIsOnText;

    static void describe(engine::Type<FireButtonModeToggle>& type);
    void SetMode(bool reversed);
    void panelWillMoveIn() { refresh(); }

private:
    void refresh();
};

/// Holds a marker on the top edge of the screen straight ahead of the plane.
class FiringTargetController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> topRight;
    engine::Ref<engine::SceneObject> topLeft;
    engine::Ref<engine::SceneObject> forwardTarget;
    engine::Ref<engine::Camera> gameCamera;

    static void describe(engine::Type<FiringTargetController>& type);
    static FiringTargetController* instance();
    void start() override;
    void update() override;
};

/// Turns its object to look at the play plane's point on the top edge of the view straight ahead.
class ForwardFiringTargetControl : public engine::Component {
public:
    engine::LayerMask playerInputMask;

    static void describe(engine::Type<ForwardFiringTargetControl>& type);
    void start() override;
    void update() override;

private:
    engine::Vector3 planePointAt(engine::Camera& camera, float viewportX);
};

/// A pooled target marker that grows in with a sound when it is taken from its pool.
class TargetRetical : public PooledComponent {
public:
    engine::Ref<engine::SceneObject> scaleTransform;
    engine::AnimationCurve scaleCurve;
    float scaleTime = 1;

    static void describe(engine::Type<TargetRetical>& type);
    void OnExitPool(ComponentObjectPool& pool) override;
    void Scale(float seconds);
};

}  // namespace zorbly
