/*
 * Runs tweens and delayed callbacks as routines on a component. The `lerpMe` overloads fill in a
 * missing host, curve or completion and end in the one that starts `tween`, which calls back once
 * per frame with the curve's value. The `play...` methods wait for frames or seconds and then call
 * the completion once. The placed helper instance supplies the default curves and hosts work that
 * has no usable host, so it must exist before those paths are taken.
 */
#include "foundation/scheduling/AnimationHelper.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace Tarnwick {

ENGINE_REGISTER(AnimationHelper);

void AnimationHelper::describe(engine::Type<AnimationHelper>& type) {
    type.field<&AnimationHelper::linear>("linear")
        .field<&AnimationHelper::easeInEaseOut>("easeInEaseOut")
        .field<&AnimationHelper::easeIn>("easeIn")
        .field<&AnimationHelper::easeOut>("easeOut")
        .field<&AnimationHelper::bounce>("bounce")
        .field<&AnimationHelper::overshoot>("overshoot")
        .field<&AnimationHelper::ring>("ring");
}

namespace {

// A caller that cannot host its own tween hands it to the placed helper.
engine::Component& hostFor(engine::Component* script) {
    // An inactive or disabled script is treated like a null one. The tween then runs on the helper
    // and no longer depends on the script's lifetime.
    if (script && script->isActiveAndEnabled()) return *script;
    return *AnimationHelper::instance();
}

}  // namespace

const engine::AnimationCurve& AnimationHelper::curveWithType(AnimationCurveType theType) const {
    switch (theType) {
        case AnimationCurveType::linear:
            return linear;
        case AnimationCurveType::easeIn:
            return easeIn;
        case AnimationCurveType::easeOut:
            return easeOut;
        case AnimationCurveType::ring:
            return ring;
        case AnimationCurveType::bounce:
            return bounce;
        case AnimationCurveType::overshoot:
            return overshoot;
        default:
            // Covers easeInEaseOut itself and also values outside the enumeration.
            return easeInEaseOut;
    }
}

engine::RoutineHandle AnimationHelper::lerpMe(engine::Component* script, float time, LerpAction lerpAction,
                                              Completion completion, const engine::AnimationCurve& shape) {
    // `tween` keeps its own copy of the curve, so the caller's curve may change or go away while
    // the tween runs.
    return hostFor(script).startRoutine(tween(time, std::move(lerpAction), std::move(completion), shape));
}

engine::RoutineHandle AnimationHelper::lerpMe(engine::Component* script, float time,
                                              const engine::AnimationCurve& shape, LerpAction lerpAction,
                                              Completion completion) {
    return lerpMe(script, time, std::move(lerpAction), std::move(completion), shape);
}

engine::RoutineHandle AnimationHelper::lerpMe(engine::Component* script, float time, LerpAction lerpAction,
                                              Completion completion) {
    return lerpMe(script, time, std::move(lerpAction), std::move(completion), instance()->easeInEaseOut);
}

engine::RoutineHandle AnimationHelper::lerpMe(float time, LerpAction lerpAction, Completion completion) {
    return lerpMe(nullptr, time, std::move(lerpAction), std::move(completion));
}

engine::RoutineHandle AnimationHelper::lerpMe(float time, LerpAction lerpAction) {
    // Passing an empty completion selects the ease-in-ease-out overload, whereas the variant
    // below, with a script and no completion, is linear.
    return lerpMe(nullptr, time, std::move(lerpAction), nullptr);
}

engine::RoutineHandle AnimationHelper::lerpMe(engine::Component* script, float time, LerpAction lerpAction) {
    return lerpMe(script, time, std::move(lerpAction), nullptr, instance()->linear);
}

// The test of the loop looks at the previous step's progress, so the last callback gets a
// progress above 1 and the completion follows on the next frame. A duration of 0 or less finishes
// inside the call.
engine::Routine AnimationHelper::tween(float time, LerpAction lerpAction, Completion completion,
                                       engine::AnimationCurve shape) {
    if (time <= 0) {
        lerpAction(shape.evaluate(1));
        if (completion) completion();
        co_return;
    }
    const double startTime = engine::World::current().time();
    // The references point to locals of the coroutine, which live on across each wait.
    auto progress = [&] { return static_cast<float>((engine::World::current().time() - startTime) / time); };
    // With a duration of 1 s and frames of 0.4 s, the callbacks see progress 0, 0.4, 0.8 and 1.2
    // before the loop ends. A progress of exactly 1 still leads to one more callback.
    for (float current = progress(); current <= 1;) {
        current = progress();
        lerpAction(shape.evaluate(current));
        co_await engine::nextFrame();
    }
    if (completion) completion();
}

engine::RoutineHandle AnimationHelper::playOnNextFrame(engine::Component& script, Completion completion) {
    // An inactive object gets an empty handle and its completion is never called.
    // `playAfterFrames` does the same without logging.
    if (!script.sceneObject().isActiveInHierarchy()) {
        VDebug::LogRed("playOnNextFrame OBJECT NOT ACTIVE: " + script.sceneObject().name());
        return {};
    }
    return script.startRoutine(afterFrames(1, std::move(completion)));
}

engine::RoutineHandle AnimationHelper::playAfterFrames(engine::Component& script, int frameCount,
                                                       Completion completion) {
    if (!script.sceneObject().isActiveInHierarchy()) return {};
    return script.startRoutine(afterFrames(frameCount, std::move(completion)));
}

engine::RoutineHandle AnimationHelper::playAfterDelay(engine::Component& script, float delay,
                                                      Completion completion) {
    // Such a short delay calls the completion before returning, with no routine and hence an empty
    // handle, so callers must be ready for it to run inside the call.
    if (delay <= 0.001f) {
        completion();
        return {};
    }
    return script.startRoutine(afterDelay(delay, std::move(completion)));
}

void AnimationHelper::playThenDeactivate(engine::ParticleSystem& theSystem, float decativateDelay) {
    theSystem.sceneObject().setActive(true);
    theSystem.play(true);
    engine::Ref<engine::SceneObject> object = theSystem.objectRef();
    // Hosted on the helper, so the wait does not depend on the particle object staying active. A
    // duration of 2 s and an extra delay of 0.5 s deactivate it after 2.5 s. The reference is
    // tested because the object may be destroyed in the meantime.
    playAfterDelay(*instance(), theSystem.duration + decativateDelay, [object] {
        if (object) object->setActive(false);
    });
}

engine::Routine AnimationHelper::afterFrames(int frameCount, Completion completion) {
    // A count of 0 or less skips the loop, so the completion is called without waiting for a
    // frame.
    for (int i = 0; i < frameCount; ++i) co_await engine::nextFrame();
    completion();
}

engine::Routine AnimationHelper::afterDelay(float delay, Completion completion) {
    co_await engine::seconds(delay);
    completion();
}

}  // namespace Tarnwick
