/*
 * Scales a gun body along z around a shot: squeezed before it, popped out past full length, then
 * settled back to 1. `gunWillShoot` sets a timer for `compress`, and the end of each tween calls
 * the next step, so `compress`, `pop` and `reset` run as a chain. The base kind only logs the
 * call.
 */
#include "player/guns/GunshotAnimation.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

ENGINE_REGISTER(GunshotAnimation);
ENGINE_REGISTER(GunshotAnimationZBoing);

using Tarnwick::AnimationHelper;

void GunshotAnimation::describe(engine::Type<GunshotAnimation>& type) {
    type.field<&GunshotAnimation::animatedObject>("animatedObject")
        .operation<&GunshotAnimation::gunWillShoot>("gunWillShoot");
}

void GunshotAnimation::gunWillShoot(float shootTime) {
    Tarnwick::VDebug::Log(fmt::format("gun will shoot in {}", shootTime));
}

void GunshotAnimationZBoing::describe(engine::Type<GunshotAnimationZBoing>& type) {
    type.field<&GunshotAnimationZBoing::zBoingMin>("zBoingMin")
        .field<&GunshotAnimationZBoing::zBoingMax>("zBoingMax")
        .field<&GunshotAnimationZBoing::squeezeTime>("squeezeTime")
        .field<&GunshotAnimationZBoing::popTime>("popTime")
        .field<&GunshotAnimationZBoing::resetTime>("resetTime")
        .operation<&GunshotAnimationZBoing::compress>("compress");
}

// A timer, not a routine: the squeeze it starts stops the component's routines.
void GunshotAnimationZBoing::gunWillShoot(float shootTime) { invoke("compress", shootTime - squeezeTime); }

// For a shot due in 0.5 s the timer fires after 0.3 s, and the 0.2 s squeeze ends on the shot.
// Stopping the routines drops a squash under way, so two do not set the scale in turn.
void GunshotAnimationZBoing::compress() {
    stopAllRoutines();
    tweenZ(1, zBoingMin, squeezeTime, false, &GunshotAnimationZBoing::pop);
}

void GunshotAnimationZBoing::pop() {
    tweenZ(zBoingMin, zBoingMax, popTime, false, &GunshotAnimationZBoing::reset);
}

void GunshotAnimationZBoing::reset() { tweenZ(zBoingMax, 1, resetTime, true, nullptr); }

void GunshotAnimationZBoing::tweenZ(float from, float to, float time, bool linear,
                                    void (GunshotAnimationZBoing::*then)()) {
    static const engine::AnimationCurve straight = engine::AnimationCurve::linear(0, 0, 1, 1);
    auto helper = AnimationHelper::instance();
    // Without a helper the tween runs straight, whatever `linear` asks for.
    const engine::AnimationCurve& curve = !helper  ? straight
                                          : linear ? helper->linear
                                                   : helper->easeInEaseOut;
    engine::Ref<engine::SceneObject> body = animatedObject;
    AnimationHelper::lerpMe(
        this, time, curve,
        [body, from, to](float progress) {
            // Halfway from 1 to 0.9 this gives 0.95. The clamp keeps z between `from` and `to`
            // even where a curve overshoots.
            const float z = from + (to - from) * std::clamp(progress, 0.0f, 1.0f);
            if (body) body->transform().setLocalScale({1, 1, z});
        },
        [this, then] {
            if (then) (this->*then)();
        });
}

}  // namespace zorbly
