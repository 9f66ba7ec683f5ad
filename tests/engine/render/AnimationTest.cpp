/*
 * Plays a one-second clip on a parent and its child and checks the pose after a counted number of
 * world steps. Tests move the clip either by stepping the world or by setting a state's time and
 * calling sample.
 */
#include "engine/render/Animation.hpp"

#include "engine/render/RenderFixture.hpp"
#include "engine/scene/Transform.hpp"

using namespace engine;

namespace {
class AnimationTest : public rendertest::WorldFixture {
protected:
    AnimationTest() {
        clip_.setName("rise");
        // The empty path means the object that holds the Animation, and "Arm" its child. The curve
        // runs from 0 at time 0 to 2 at time 1.
        clip_.setCurve("", AnimatedProperty::positionY, AnimationCurve::linear(0, 0, 1, 2));
        clip_.setCurve("Arm", AnimatedProperty::rotationZ, AnimationCurve::linear(0, 0, 1, 90));
        SceneObject& root = world().createObject("Robot");
        world().createObject("Arm", &root.transform());
        animation_ = &root.addComponent<Animation>();
        animation_->addClip(clip_, "rise");
    }
    Animation& animation() { return *animation_; }
    Transform& root() { return animation_->transform(); }
    Transform& arm() { return *root().find("Arm"); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world().step();
    }

    AnimationClip clip_;
    Animation* animation_ = nullptr;
};
}  // namespace

TEST_F(AnimationTest, TheLengthIsKnownAtOnce) { EXPECT_FLOAT_EQ(clip_.length(), 1); }

TEST_F(AnimationTest, PlayingMovesTheTreeAndAOnceClipEndsOnItsLastPose) {
    ASSERT_TRUE(animation().play("rise"));
    frames(30);
    // 30 steps are half a second at 60 a second, so half of 2 and of 90. The tolerances allow for
    // one step, which moves 0.033 and 1.5 degrees.
    EXPECT_NEAR(root().localPosition().y, 1, 0.05f);
    EXPECT_NEAR(arm().localEulerAngles().z, 45, 2);
    frames(40);
    // 70 steps in all, ten more than the clip lasts.
    EXPECT_FALSE(animation().isPlaying());
    EXPECT_FLOAT_EQ(root().localPosition().y, 2);
}

TEST_F(AnimationTest, SpeedStopRewindAndSample) {
    animation().play("rise");
    animation().state("rise")->speed = 2;
    frames(15);
    // 15 steps at double speed also make half a second.
    EXPECT_NEAR(root().localPosition().y, 1, 0.05f);
    animation().stop();
    frames(10);
    EXPECT_NEAR(root().localPosition().y, 1, 0.05f);  // stopping leaves the pose
    animation().play("rise");
    animation().state("rise")->time = 0.25f;
    animation().sample();
    // sample applies the pose without a step, so the value is exact: 0.25 of 2.
    EXPECT_NEAR(root().localPosition().y, 0.5f, 1e-4f);
    animation().rewind();
    animation().sample();
    EXPECT_NEAR(root().localPosition().y, 0, 1e-4f);
}

TEST_F(AnimationTest, LoopingWrapsAndRemovingAClipForgetsIt) {
    animation().play("rise");
    animation().state("rise")->wrapMode = ClipWrap::loop;
    frames(75);  // a quarter past one loop
    EXPECT_TRUE(animation().isPlaying("rise"));
    // 1.25 s wraps to 0.25 s, which gives 0.5.
    EXPECT_NEAR(root().localPosition().y, 0.5f, 0.05f);
    animation().removeClip("rise");
    EXPECT_EQ(animation().clipCount(), 0);
    EXPECT_FALSE(animation().play("rise"));
}
