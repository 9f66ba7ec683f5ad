#pragma once
#include "engine/scene/Component.hpp"

namespace engine::ui {
class RectTransform;
}

namespace zorbly {

/// Moves a flat title logo inside a panel: low while a run loads, then up to its hangar place.
class LogoPanelAnimator : public engine::Component {
public:
    float lerpTime = 0.5f;                // seconds
    float startFitoutOffset = 0.1f;       // of the canvas height
    float normalizedFitoutOffset = 0.1f;  // of the canvas height
    engine::Ref<engine::ui::RectTransform> rootCanvas;
    engine::Ref<engine::SceneObject> logo;
    bool animateLogo = true;

    static void describe(engine::Type<LogoPanelAnimator>& type);
    void start() override;
    void panelWillMoveIn();
    void moveLogo();

private:
    float canvasHeight() const;
    float logoY() const;
    void setLogoY(float y);
};

}  // namespace zorbly
