/*
 * Steps small visual effects frame by frame and reads the outcome from the scene: which models of
 * a flip book are active, where a bobbing or shaken object stands, whether a spent particle object
 * still exists, and when a death photo is ready. The tests set an effect up by hand, trigger it by
 * a call, a message or a notification, and then let a chosen number of frames pass.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/CameraShaker.hpp"
#include "fx/DeathCameraController.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/PooledParticleEffect.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class EffectsTest : public testing_support::WorldFixture {
protected:
    // Makes one child object per frame and lists them in order. No step is run here, so a test can
    // call the component before its first update.
    ModelSwapAnimation& flipBook(int frames) {
        auto& holder = world().createObject("Head");
        auto& swap = holder.addComponent<ModelSwapAnimation>();
        swap.frameTime = 0.1f;
        for (int i = 0; i < frames; ++i)
            swap.modelsToSwap.emplace_back(
                &world().createObject("Frame" + std::to_string(i), &holder.transform()));
        return swap;
    }
    // A missing model counts as hidden, which keeps the positions in the result equal to those in
    // modelsToSwap.
    static std::vector<bool> shown(const ModelSwapAnimation& swap) {
        std::vector<bool> result;
        for (const auto& frame : swap.modelsToSwap) result.push_back(frame && frame->isActive());
        return result;
    }
};

TEST_F(EffectsTest, AFlipBookStepsItsFramesAndStopsOnTheOneShowing) {
    auto& swap = flipBook(3);
    swap.startAnimation();
    EXPECT_EQ(shown(swap), (std::vector<bool>{true, false, false}));
    step(7);  // a little over 0.1 s
    EXPECT_EQ(shown(swap), (std::vector<bool>{false, true, false}));
    swap.stopAnimation();
    // Thirty steps are about half a second, time for several changes at 0.1 s each, so an
    // unchanged index shows that the animation really stopped.
    step(30);
    EXPECT_EQ(swap.currentFrame(), 1);
    // With three frames, -1 means index 2.
    swap.showFrame(-1);  // counts back from the end
    EXPECT_EQ(shown(swap), (std::vector<bool>{false, false, true}));
}

TEST_F(EffectsTest, PreparingHidesEveryFrameAndNamesAMissingOne) {
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    auto& swap = flipBook(2);
    // An empty entry behind two real ones gets index 2, the number the error text has to name.
    swap.modelsToSwap.emplace_back();
    swap.startAnimation();
    swap.prepModels();
    EXPECT_EQ(shown(swap), (std::vector<bool>{false, false, false}));
    const auto errors = logged(engine::LogKind::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("Missing a model at index '2'"), std::string::npos);
    // Long enough for a running animation to bring a frame back, so this also shows that preparing
    // stops it.
    step(30);
    EXPECT_EQ(shown(swap), (std::vector<bool>{false, false, false})) << "stopped";
}

TEST_F(EffectsTest, AnInactiveFlipBookDoesNotStart) {
    auto& swap = flipBook(2);
    swap.sceneObject().setActive(false);
    swap.startAnimation();
    swap.sceneObject().setActive(true);  // enabling starts it
    // No step lies between the enabling and this check: the first frame has to show at once.
    EXPECT_EQ(shown(swap), (std::vector<bool>{true, false}));
}

TEST_F(EffectsTest, ABobRestsWhereItStartedWhenSwitchedOffAgainAndAgain) {
    auto& object = world().createObject("Floaty");
    // Set before the component is added, so that this is the place it starts from. Three different
    // values would reveal a mixed-up axis.
    object.transform().setLocalPosition({1, 2, 3});
    auto& floaty = object.addComponent<KWFloaty>();
    step(20);
    EXPECT_NE(object.transform().localPosition().y, 2.0f);
    floaty.activateSecondaryMovement(false);
    // Repeated on purpose: if switching off took the current offset away each time, the second
    // call would push the object past its resting place.
    floaty.activateSecondaryMovement(false);
    EXPECT_EQ(object.transform().localPosition(), (engine::Vector3{1, 2, 3}));
    step(10);
    EXPECT_EQ(object.transform().localPosition(), (engine::Vector3{1, 2, 3}));
}

TEST_F(EffectsTest, APulseResetsToItsStartScaleButNotBeforeItRan) {
    auto& object = world().createObject("Bubble");
    object.transform().setLocalScale({2, 2, 2});
    auto& pulse = object.addComponent<KWPulsate>();
    // A reset that wrote a scale not yet recorded would spoil the start scale, and the last check
    // would fail.
    pulse.reset();  // before its first run: nothing
    step(10);
    EXPECT_NE(object.transform().localScale().x, 2.0f);
    pulse.reset();
    EXPECT_EQ(object.transform().localScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(EffectsTest, TheCameraShakesOnHitsUnlessThePlayerTurnedItOffAndComesBackToRest) {
    auto& rig = world().createObject("CameraRig");
    // A resting place away from the origin tells a return to the start from a plain reset to zero.
    rig.transform().setLocalPosition({0, 5, -10});
    rig.addComponent<CameraShaker>();
    step();
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.postNotification("cameraShakeNotification");
    step();
    EXPECT_NE(rig.transform().localPosition(), (engine::Vector3{0, 5, -10}));
    step(30);
    EXPECT_EQ(rig.transform().localPosition(), (engine::Vector3{0, 5, -10}));

    // The rig is at rest again by now, so the unchanged position below means that the request was
    // ignored.
    world().platform().settings->setInt("CameraShakeEnabled", 0);
    hub.postNotification("CameraShakePreferencesDidChangeNotification");
    hub.postNotification("cameraSmallShakeNotification");
    step();
    EXPECT_EQ(rig.transform().localPosition(), (engine::Vector3{0, 5, -10}));
}

TEST_F(EffectsTest, APooledEffectPlaysOnceAndLeavesWhenItHasPlayedOut) {
    auto& spark = world().createObject("Spark");
    auto& particles = spark.addComponent<engine::ParticleSystem>();
    // Half a second is about 30 frames: the object must still exist after 30 steps and be gone
    // after 40. Looping is off because a looping system would never play out.
    particles.duration = 0.5f;
    particles.looping = false;
    auto& effect = spark.addComponent<PooledParticleEffect>();
    step();
    spark.sendMessage("startSystem");
    EXPECT_TRUE(particles.isPlaying());
    const engine::Ref<engine::SceneObject> kept(&spark);
    step(30);
    EXPECT_TRUE(kept) << "still playing";
    step(10);
    EXPECT_FALSE(kept) << "no pool lent it, so it is gone";
    (void)effect;
}

TEST_F(EffectsTest, TheDeathPhotoUsesOnePlacementGroupAndIsTakenAtTheEndOfTheFrame) {
    auto& holder = world().createObject("DeathCamera");
    auto& photoCamera =
        world().createObject("PhotoCamera", &holder.transform()).addComponent<engine::Camera>();
    auto& death = holder.addComponent<DeathCameraController>();
    // The camera is assigned before the first step, in which the controller starts and switches it
    // off.
    death.photoCamera = &photoCamera;
    for (int i = 0; i < 3; ++i)
        death.placementGroups.emplace_back(&world().createObject("Group", &holder.transform()));
    step();
    EXPECT_FALSE(photoCamera.enabled());
    death.prepareShot();
    // The active groups are counted because the test does not presume which of the three is
    // picked.
    int shown = 0;
    for (const auto& group : death.placementGroups) shown += group->isActive() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    holder.sendMessage("takePhoto");
    // The message only books the photo; it exists once the frame has run to its end.
    EXPECT_FALSE(death.hasPhoto());
    step();
    EXPECT_TRUE(death.hasPhoto());
}

}  // namespace
}  // namespace zorbly
