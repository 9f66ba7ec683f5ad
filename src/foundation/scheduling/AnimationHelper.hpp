#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector3.hpp"
#include "foundation/scheduling/InlineFunction.hpp"
#include "foundation/singletons/SingletonComponent.hpp"

namespace engine {
class ParticleSystem;
}

namespace Tarnwick {

/// Selects one of the shared easing curves.
enum class AnimationCurveType : std::int32_t {
    linear = 0,
    easeInEaseOut = 1,
    easeIn = 2,
    easeOut = 3,
    ring = 4,
    bounce = 5,
    overshoot = 6
};

inline std::span<const engine::EnumName> enumNames(AnimationCurveType) {
    static constexpr engine::EnumName names[] = {{"linear", 0},   {"easeInEaseOut", 1}, {"easeIn", 2},
                                                 {"easeOut", 3},  {"ring", 4},          {"bounce", 5},
                                                 {"overshoot", 6}};
    return names;
}

/// The game's scheduler of work for later on the main thread: next frame, after frames, after
/// game seconds, or every frame of a tween. Everything runs as a routine on a host component and
/// ends, without its completion, when the host's object is deactivated or destroyed. A tween hands
/// the eased progress to its callback; its first step runs inside the call, its last callback has
/// a progress above 1 and its completion comes a frame later. One is placed in the main scene;
/// it hosts work whose caller has no usable host and holds the shared curves.
class AnimationHelper : public SingletonComponent<AnimationHelper> {
public:
    // Held in place: a tween or a delayed call is made at every hit and pickup.
    using LerpAction = InlineFunction<void(float)>;
    using Completion = InlineFunction<void()>;

    engine::AnimationCurve linear;
    engine::AnimationCurve easeInEaseOut;
    engine::AnimationCurve easeIn;
    engine::AnimationCurve easeOut;
    engine::AnimationCurve bounce;
    engine::AnimationCurve overshoot;
    engine::AnimationCurve ring;

    static void describe(engine::Type<AnimationHelper>& type);

    /// `easeInEaseOut` for that type and for any value outside the enumeration.
    const engine::AnimationCurve& curveWithType(AnimationCurveType theType) const;

    /// Runs on `script` when it is active and enabled, otherwise on the placed helper.
    static engine::RoutineHandle lerpMe(engine::Component* script, float time, LerpAction lerpAction,
                                        Completion completion, const engine::AnimationCurve& shape);
    static engine::RoutineHandle lerpMe(engine::Component* script, float time,
                                        const engine::AnimationCurve& shape, LerpAction lerpAction,
                                        Completion completion);
    static engine::RoutineHandle lerpMe(engine::Component* script, float time, LerpAction lerpAction,
                                        Completion completion);
    static engine::RoutineHandle lerpMe(float time, LerpAction lerpAction, Completion completion);
    static engine::RoutineHandle lerpMe(float time, LerpAction lerpAction);
    /// The one short form over the `linear` curve.
    static engine::RoutineHandle lerpMe(engine::Component* script, float time, LerpAction lerpAction);

    /// On the next frame; on an inactive host it logs and drops the work.
    static engine::RoutineHandle playOnNextFrame(engine::Component& script, Completion completion);
    /// After `frameCount` frames (inside the call for 0 or less); dropped silently on an inactive host.
    static engine::RoutineHandle playAfterFrames(engine::Component& script, int frameCount,
                                                 Completion completion);
    /// After `delay` seconds of game time; at most 0.001 s runs inside the call.
    static engine::RoutineHandle playAfterDelay(engine::Component& script, float delay,
                                                Completion completion);

    /// Plays the system with its children and deactivates its object once a cycle and the extra
    /// delay have passed, timed on the placed helper.
    static void playThenDeactivate(engine::ParticleSystem& theSystem, float decativateDelay = 0);

    static float lerpNoClamp(float start, float end, float lerpValue) {
        return start + (end - start) * lerpValue;
    }
    static engine::Vector3 lerpNoClamp(engine::Vector3 start, engine::Vector3 end, float lerpValue) {
        return {lerpNoClamp(start.x, end.x, lerpValue), lerpNoClamp(start.y, end.y, lerpValue),
                lerpNoClamp(start.z, end.z, lerpValue)};
    }

private:
    static engine::Routine tween(float time, LerpAction lerpAction, Completion completion,
                                 engine::AnimationCurve shape);
    static engine::Routine afterFrames(int frameCount, Completion completion);
    static engine::Routine afterDelay(float delay, Completion completion);
};

}  // namespace Tarnwick
