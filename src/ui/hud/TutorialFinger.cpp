/*
 * Moves the tutorial's pointing hand and lays the trail behind it. FingerAnimator sets a sine
 * wobble each frame, while FingerFakeDrag chains timed moves, each one's end starting the next,
 * until the panel's way out stops its routines. FingerPath takes its dots in turn, puts each at
 * its own world position and switches it on; FingerPathDot then fades the dot and switches its
 * object off, ready for its next turn.
 */
#include "ui/hud/TutorialFinger.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Graphic.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "math/time/SinCosLUT.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(FingerAnimator);
ENGINE_REGISTER(FingerFakeDrag);
ENGINE_REGISTER(FingerPathDot);
ENGINE_REGISTER(FingerPath);

void FingerAnimator::describe(engine::Type<FingerAnimator>& type) {
    type.field<&FingerAnimator::speed>("speed").field<&FingerAnimator::magnitude>("magnitude");
}

void FingerAnimator::update() {
    // The wave is written straight to the local position, so the hand swings about its parent's
    // origin. With speed 2 and magnitude 5, an axis stands at 5 * sin(2), about 4.5, after one
    // second.
    phase += world().deltaTime();
    auto wave = [this](float rate, float size) { return Tarnwick::SinCosLUT::Sine(phase * rate) * size; };
    transform().setLocalPosition(
        {wave(speed.x, magnitude.x), wave(speed.y, magnitude.y), wave(speed.z, magnitude.z)});
}

void FingerFakeDrag::describe(engine::Type<FingerFakeDrag>& type) {
    type.field<&FingerFakeDrag::dragOffset>("dragOffset")
        .field<&FingerFakeDrag::time>("time")
        .field<&FingerFakeDrag::delay>("delay")
        .field<&FingerFakeDrag::dragTarget>("dragTarget", engine::required)
        .operation<&FingerFakeDrag::panelWillMoveIn>("panelWillMoveIn")
        .operation<&FingerFakeDrag::panelDidMoveIn>("panelDidMoveIn")
        .operation<&FingerFakeDrag::panelWillMoveOut>("panelWillMoveOut");
}

void FingerFakeDrag::panelWillMoveIn() {
    // A drag stopped halfway leaves the target off its rest, so it is put back before the panel
    // comes in.
    if (dragTarget) dragTarget->transform().setLocalPosition({});
}

void FingerFakeDrag::panelDidMoveIn() {
    // The callbacks run later, when the component may be gone, so they hold a Ref and test it
    // first.
    engine::Ref<FingerFakeDrag> self = this;
    AnimationHelper::playAfterDelay(*this, delay, [self] {
        if (self) self->drag();
    });
}

// Each drag starts again from rest as the last one ends.
void FingerFakeDrag::drag() {
    engine::Ref<FingerFakeDrag> self = this;
    AnimationHelper::lerpMe(
        this, time, AnimationHelper::Instance()->easeInEaseOut,
        [self](float p) {
            // Unclamped, so a curve that runs past 1 carries the hand past the offset. With an
            // offset of 100 on x, p = 0.25 puts it at 25.
            if (self && self->dragTarget)
                self->dragTarget->transform().setLocalPosition(
                    AnimationHelper::lerpNoClamp(engine::Vector3{}, self->dragOffset, p));
        },
        [self] {
            if (self) self->drag();
        });
}

void FingerPathDot::describe(engine::Type<FingerPathDot>&) {}

void FingerPathDot::resetDot(float fadeTime) {
    if (!theGraphic) theGraphic = getComponent<engine::ui::Graphic>();
    if (!theGraphic) return;
    theGraphic->color.a = 1;
    engine::Ref<FingerPathDot> self = this;
    AnimationHelper::lerpMe(
        this, fadeTime, AnimationHelper::Instance()->easeIn,
        [self](float p) {
            if (self && self->theGraphic) self->theGraphic->color.a = AnimationHelper::lerpNoClamp(1, 0, p);
        },
        [self] {
            if (!self) return;
            if (self->theGraphic) self->theGraphic->color.a = 0;
            self->sceneObject().setActive(false);
        });
}

void FingerPath::describe(engine::Type<FingerPath>& type) {
    type.field<&FingerPath::timeInterval>("timeInterval").field<&FingerPath::dots>("dots");
}

void FingerPath::update() {
    // Starting from 0, the first dot comes as soon as any time has passed. The countdown restarts
    // from the full interval, so a long frame releases one dot and does not catch up.
    thisTime -= world().deltaTime();
    if (thisTime >= 0) return;
    release();
    thisTime = timeInterval;
}

void FingerPath::release() {
    if (dots.empty()) return;
    // The index may rest at the list's size between calls; wrapping it here, before use, also
    // covers a list that has become shorter.
    if (dotIndex >= static_cast<int>(dots.size())) dotIndex = 0;
    engine::Ref<engine::SceneObject> dot = dots[dotIndex++];
    // An empty slot has already used its turn, which leaves a gap of one interval in the trail.
    if (!dot) return;
    dot->transform().setPosition(transform().position());
    dot->setActive(true);
    // With 5 dots every 0.5 seconds the fade takes 2 seconds and the dot's next turn comes after
    // 2.5, so it has faded before it is used again.
    if (auto* fader = dot->getComponent<FingerPathDot>())
        fader->resetDot(timeInterval * static_cast<float>(dots.size() - 1));
}

}  // namespace zorbly
