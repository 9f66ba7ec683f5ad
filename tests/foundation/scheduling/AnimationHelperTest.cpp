/*
 * Steps a world by hand to check the timing of tweens, delays and frame waits run by
 * AnimationHelper. The fixture gives the helper its curves and supplies callbacks that record the
 * progress values, the number of completions and the frame of the last one. A step is a sixtieth
 * of a second, which makes step counts predictable. Work runs on the host component passed in, so
 * its active state decides whether that work goes on, is refused or moves to the helper.
 */
#include "foundation/scheduling/AnimationHelper.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {

/// A component that only hosts routines.
class TweenHost : public engine::Component {};

namespace {

class AnimationHelperTest : public ::testing::Test {
protected:
    testing_support::LoggedWorld logged;
    // Must follow the world's owner, as the two components below are created through this
    // reference.
    engine::World& world = logged.world();
    AnimationHelper& helper = world.createObject("AnimationHelper").addComponent<AnimationHelper>();
    TweenHost& host = world.createObject("Host").addComponent<TweenHost>();
    std::vector<float> steps;
    int completions = 0;
    std::int64_t completedInFrame = -1;

    AnimationHelperTest() {
        helper.linear = engine::AnimationCurve::linear(0, 0, 1, 1);
        helper.easeInEaseOut = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
        // Constant at 0.5, so a tween that uses this curve is recognisable whatever its progress.
        helper.ring = engine::AnimationCurve::constant(0, 1, 0.5f);
    }
    AnimationHelper::LerpAction record() {
        return [this](float t) { steps.push_back(t); };
    }
    AnimationHelper::Completion complete() {
        return [this] {
            ++completions;
            completedInFrame = world.frameCount();
        };
    }
};

TEST_F(AnimationHelperTest, TweenEndsWithAStepAboveOneAndCompletesAFrameLater) {
    std::vector<std::int64_t> stepFrames;
    // A curve that ended at 1 could hide the final step, whose progress is 61/60.
    auto straight = engine::AnimationCurve::linear(0, 0, 2, 2);  // shows progress past 1 unchanged
    AnimationHelper::lerpMe(
        &host, 1.0f,
        [&](float t) {
            steps.push_back(t);
            stepFrames.push_back(world.frameCount());
        },
        complete(), straight);
    ASSERT_EQ(steps, std::vector<float>{0});  // the first step runs inside the call
    logged.step(70);
    ASSERT_EQ(completions, 1);
    // The last step and the completion fall in different frames, so code that runs on completion
    // sees the final step already one frame old.
    EXPECT_EQ(completedInFrame, stepFrames.back() + 1);
    EXPECT_GT(steps.back(), 1.0f);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_LE(steps[i], 1.0f);
    EXPECT_EQ(steps.size(), 62u);  // 0, 1/60, ..., 1, then one past the end
    EXPECT_NEAR(steps[6], 0.1f, 1e-5);
}

// One step is still made, with the curve applied, and no world step is needed for the completion.
TEST_F(AnimationHelperTest, ZeroDurationFinishesInsideTheCall) {
    AnimationHelper::lerpMe(&host, 0, record(), complete(), helper.ring);
    EXPECT_EQ(steps, std::vector<float>{0.5f});
    EXPECT_EQ(completions, 1);
}

// The inactive host cannot run the tween, but it still completes. The second overload takes no
// caller, and its tween has no completion, so the count stays at 1. Six frames of tween, one past
// the end and one for the completion fit into ten steps.
TEST_F(AnimationHelperTest, AnInactiveCallerHandsItsTweenToTheHelper) {
    host.sceneObject().setActive(false);
    AnimationHelper::lerpMe(&host, 0.1f, record(), complete());
    AnimationHelper::lerpMe(0.1f, record());
    logged.step(10);
    EXPECT_EQ(completions, 1);
}

// Ending is silent: whoever relies on the completion gets no call when the host goes inactive.
TEST_F(AnimationHelperTest, DeactivatingTheHostEndsTheTweenWithoutCompletion) {
    AnimationHelper::lerpMe(&host, 1.0f, record(), complete());
    logged.step(5);
    host.sceneObject().setActive(false);
    std::size_t stepsSoFar = steps.size();
    logged.step(100);
    EXPECT_EQ(steps.size(), stepsSoFar);
    EXPECT_EQ(completions, 0);
}

TEST_F(AnimationHelperTest, FramesAndDelays) {
    // Zero and negative counts run the action inside the call.
    AnimationHelper::playAfterFrames(host, 0, complete());
    AnimationHelper::playAfterFrames(host, -3, complete());
    EXPECT_EQ(completions, 2);
    AnimationHelper::playAfterFrames(host, 2, complete());
    logged.step();
    EXPECT_EQ(completions, 2);
    logged.step();
    EXPECT_EQ(completions, 3);

    // A delay of a millisecond counts as none and runs at once, whereas two milliseconds wait for
    // the next step.
    AnimationHelper::playAfterDelay(host, 0.001f, complete());
    EXPECT_EQ(completions, 4);
    AnimationHelper::playAfterDelay(host, 0.002f, complete());
    EXPECT_EQ(completions, 4);
    logged.step();
    EXPECT_EQ(completions, 5);
}

TEST_F(AnimationHelperTest, InactiveHostsDropFrameWork) {
    // Needed for the red line below, as VDebug is silent until a level is set. playAfterFrames
    // refuses without a word; playOnNextFrame also names the host in the log.
    VDebug::SetLogLevel(LogLevel::All);
    host.sceneObject().setActive(false);
    EXPECT_FALSE(AnimationHelper::playAfterFrames(host, 1, complete()));
    EXPECT_TRUE(logged.lines().empty());
    EXPECT_FALSE(AnimationHelper::playOnNextFrame(host, complete()));
    EXPECT_EQ(logged.texts(),
              std::vector<std::string>{"<color=#ff4747>playOnNextFrame OBJECT NOT ACTIVE: Host</color>"});
    logged.step(3);
    EXPECT_EQ(completions, 0);
}

// With a time scale of 0 the frames still advance while world time stands still. The one
// completion therefore comes from playOnNextFrame, and the tween stays at progress 0.
TEST_F(AnimationHelperTest, PausedTimeHoldsDelaysAndTweensButNotFrames) {
    world.setTimeScale(0);
    AnimationHelper::playAfterDelay(host, 0.5f, complete());
    AnimationHelper::lerpMe(&host, 0.5f, record(), nullptr, helper.linear);
    AnimationHelper::playOnNextFrame(host, complete());
    logged.step(100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(steps.back(), 0);
}

TEST_F(AnimationHelperTest, ParticlesDeactivateAfterACycleAndTheDelay) {
    engine::SceneObject& sparks = world.createObject("Sparks");
    sparks.setActive(false);
    auto& system = sparks.addComponent<engine::ParticleSystem>();
    system.duration = 0.5f;
    AnimationHelper::playThenDeactivate(system, 0.25f);
    EXPECT_TRUE(sparks.isActive());
    EXPECT_TRUE(system.isPlaying());
    // Duration and delay add up to 0.75 s, or 45 steps: the object is still active after 44 and
    // off after one more. playThenDeactivate has activated it itself.
    logged.step(44);
    EXPECT_TRUE(sparks.isActive());
    logged.step(1);
    EXPECT_FALSE(sparks.isActive());
}

TEST_F(AnimationHelperTest, CurvesByType) {
    // Addresses are compared, so the result must refer to the helper's own field and not to a
    // copy. An unknown type falls back to easeInEaseOut.
    EXPECT_EQ(&helper.curveWithType(AnimationCurveType::linear), &helper.linear);
    EXPECT_EQ(&helper.curveWithType(AnimationCurveType::ring), &helper.ring);
    EXPECT_EQ(&helper.curveWithType(AnimationCurveType::easeInEaseOut), &helper.easeInEaseOut);
    EXPECT_EQ(&helper.curveWithType(static_cast<AnimationCurveType>(42)), &helper.easeInEaseOut);
    // 0 + 10 * 1.5 = 15: progress outside 0 to 1 extrapolates, which lets an overshooting curve
    // pass its target.
    EXPECT_EQ(AnimationHelper::lerpNoClamp(0, 10, 1.5f), 15);
    EXPECT_EQ(AnimationHelper::lerpNoClamp(0, 10, -0.5f), -5);
}

// The fields are looked up by their names as text, so renaming one compiles but fails here.
TEST_F(AnimationHelperTest, ContentCanSetTheCurves) {
    const engine::TypeInfo& type = engine::Type<AnimationHelper>::info();
    for (const char* name : {"linear", "easeInEaseOut", "easeIn", "easeOut", "bounce", "overshoot", "ring"})
        EXPECT_NE(type.findField(name), nullptr) << name;
}

}  // namespace
}  // namespace Tarnwick
