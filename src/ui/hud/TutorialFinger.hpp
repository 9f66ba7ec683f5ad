#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine::ui {
class Graphic;
}

namespace zorbly {

/// Wobbles the pointing hand of the tutorial.
class FingerAnimator : public engine::Component {
public:
    engine::Vector3 speed{1, 1, 1};      // radians per second of phase
    engine::Vector3 magnitude{1, 1, 1};  // local units
    float phase = 0;

    static void describe(engine::Type<FingerAnimator>& type);
    void update() override;
};

/// Drags the hand from its rest to an offset, again and again, while its panel is in.
class FingerFakeDrag : public engine::Component {
public:
    engine::Vector3 dragOffset{};
    float time = 1;   // seconds per drag
    float delay = 0;  // seconds before the first
    engine::Ref<engine::SceneObject> dragTarget;

    static void describe(engine::Type<FingerFakeDrag>& type);
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut() { stopAllRoutines(); }

private:
    void drag();
};

/// One dot of the hand's trail, fading out.
class FingerPathDot : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> theGraphic;

    static void describe(engine::Type<FingerPathDot>& type);
    void resetDot(float fadeTime);
};

/// Leaves a trail of fading dots behind the hand.
class FingerPath : public engine::Component {
public:
    float timeInterval = 0.5f;  // seconds between dots
    std::vector<engine::Ref<engine::SceneObject>> dots;
    float thisTime = 0;
    int dotIndex = 0;

    static void describe(engine::Type<FingerPath>& type);
    void update() override;

private:
    void release();
};

}  // namespace zorbly
