/*
 * Gives the machine's code its easing curves, sounds and menu by asking the current owner at each
 * call, with a straight line as the only thing kept here.
 */
#pragma once
#include <string_view>

#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "ui/menus/MenuController.hpp"

// Helpers that the prize machine's files share: its curves and small shorthands.
namespace zorbly::prize_machine {

enum Curve { easeIn, easeOut, easeInEaseOut };

// The result refers to a curve inside the AnimationHelper, so use it at once and do not store it.
// Without a helper the motion is linear; an unknown number gives easeInEaseOut.
inline const engine::AnimationCurve& sharedCurve(int curve) {
    static const engine::AnimationCurve linearFallback = engine::AnimationCurve::linear(0, 0, 1, 1);
    const engine::Ref<Tarnwick::AnimationHelper> helper = Tarnwick::AnimationHelper::instance();
    if (!helper) return linearFallback;
    switch (curve) {
        case easeIn:
            return helper->easeIn;
        case easeOut:
            return helper->easeOut;
        default:
            return helper->easeInEaseOut;
    }
}

using Tarnwick::setActive;

inline void play(SoundEventType sound) { SoundController::playSoundEvent(sound); }

inline MenuController* menu() { return MenuController::instance(); }

}  // namespace zorbly::prize_machine
