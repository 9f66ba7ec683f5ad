/*
 * Runs SoundController on a small library built in memory, so which events have sounds, how long
 * they last and how many channels exist are all fixed by the test. Most tests make a controller,
 * start sounds through its static or member calls and judge the result by the
 * AudioSourceController handle they get back, which converts to false when nothing was played.
 * Time passes only through step(), at 60 frames a second, so clip lengths and delays turn into
 * frame counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundLibrary.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class SoundControllerTest : public testing_support::WorldFixture {
protected:
    // The clips come first: choice() dereferences them, and the library entries keep references to
    // them.
    SoundControllerTest() {
        shot = clip(0.1f);
        music = clip(2.0f, true);
        // The last field says whether the pitch boost raises the sound: a playerShot stays at
        // pitch 1, a pickupCoin climbs.
        library->events.push_back({SoundEventType::playerShot, choice(*shot), false});
        library->events.push_back({SoundEventType::pickupCoin, choice(*shot), true});
        library->terrainMusic.push_back({"meadow", choice(*music)});
        library->compounds.push_back({"Harbour", {{choice(*music), 0, true}, {choice(*shot), 0.5f, false}}});
        // The drone has a single sound of its own, the second entry after its name; the empty ones
        // give it nothing else to play.
        library->actors.push_back({"enemy_bot_drone", {}, choice(*shot), {}, {}, {}, {}});
    }

    // One sample value repeated at 44100 a second: 0.1 s gives 4410 samples and 2 s gives 88200.
    std::unique_ptr<engine::AudioClip> clip(float seconds, bool loops = false) {
        return std::make_unique<engine::AudioClip>(
            std::vector<float>(static_cast<size_t>(44100 * seconds), 0.1f), 44100, loops);
    }
    // Refers to the clip without owning it, so the clip has to outlive the choice. With one clip
    // in the list there is no doubt which one plays.
    static SoundChoice choice(engine::AudioClip& clip) {
        return {{engine::Ref<engine::AudioClip>(&clip)}, 1, {1, 1}};
    }

    // The library and the channel count are set before the step, so the controller's first frame
    // already finds them. Entries a test adds to the library itself go in before this call.
    SoundController& makeController(int channels = 24) {
        auto& object = world().createObject("Sound");
        auto& controller = object.addComponent<SoundController>();
        controller.library = library.get();
        controller.channelCount = channels;
        step();
        return controller;
    }
    float effectsVolume() { return engine::Audio::current().mixer().getFloat("EffectsVolume").value(); }

    // The clips are declared before the library, so they are destroyed after it and its references
    // stay valid to the end.
    std::unique_ptr<engine::AudioClip> shot, music;
    std::unique_ptr<SoundLibrary> library = std::make_unique<SoundLibrary>();
};

TEST_F(SoundControllerTest, PlaysKnownEventsOnFreeChannelsOnly) {
    // Two channels make the third shot the one that finds the pool full. A shot lasts 0.1 s, or 6
    // frames, so the ten steps below outlast both.
    makeController(2);
    EXPECT_FALSE(SoundController::playSoundEvent(SoundEventType::none));
    EXPECT_FALSE(SoundController::playSoundEvent(SoundEventType::bossWarning));  // not in the library
    const AudioSourceController first = SoundController::playSoundEvent(SoundEventType::playerShot);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_NEAR(first.clipLength(), 0.1f, 1e-4f);
    EXPECT_TRUE(SoundController::playSoundEvent(SoundEventType::playerShot));
    EXPECT_FALSE(SoundController::playSoundEvent(SoundEventType::playerShot))
        << "a full pool drops the sound";
    step(10);  // both have ended: their channels are free again
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(SoundController::playSoundEvent(SoundEventType::playerShot));
}

TEST_F(SoundControllerTest, WithoutAControllerNothingPlaysAndNothingFails) {
    EXPECT_FALSE(SoundController::playSoundEvent(SoundEventType::playerShot));
    EXPECT_FALSE(SoundController::playCompoundEvent("harbour"));
    // Nothing to expect from a stop: the test passes if the call returns without a controller to
    // act on.
    SoundController::stopCompoundEvent("harbour");
}

TEST_F(SoundControllerTest, AKeptChannelGoesDeadAndNeverTouchesTheSoundThatReusedItsVoice) {
    makeController();
    AudioSourceController old = SoundController::playSoundEvent(SoundEventType::playerShot);
    // A copy of the handle, not a second sound: stopping through one has to show in the other.
    AudioSourceController kept = old;
    old.stopSource();
    EXPECT_FALSE(kept.isPlaying());
    const AudioSourceController fresh = SoundController::playSoundEvent(SoundEventType::playerShot);
    // Both calls go to a dead handle. If they reached the voice by its channel alone, the fresh
    // sound would have pitch 2 and then fall silent.
    kept.setPitch(2);
    kept.stopSource();
    EXPECT_TRUE(fresh.isPlaying());
    EXPECT_FLOAT_EQ(fresh.pitch(), 1);
}

TEST_F(SoundControllerTest, AnAdvertDucksOnceAndRestoresOnceHoweverOftenItIsAsked) {
    auto& controller = makeController();
    // A level other than 0 shows that the old volume comes back, not a fixed default.
    engine::Audio::current().mixer().setFloat("EffectsVolume", -6);
    controller.turnDownVolumeForAd();
    // The second call must not save the ducked level as the one to restore, or the volume would
    // come back at -80 or less instead of -6.
    controller.turnDownVolumeForAd();
    EXPECT_LE(effectsVolume(), -80);
    EXPECT_FALSE(SoundController::playSoundEvent(SoundEventType::playerShot))
        << "silent while an advert shows";
    EXPECT_FALSE(controller.playEnemyKillEvent("enemy_bot_drone"));
    controller.turnUpVolumeAfterAd();
    controller.turnUpVolumeAfterAd();
    EXPECT_FLOAT_EQ(effectsVolume(), -6);
    EXPECT_TRUE(SoundController::playSoundEvent(SoundEventType::playerShot));
}

TEST_F(SoundControllerTest, TheSoundSwitchIsStoredAndShowsTheButtonThatUndoesIt) {
    auto& controller = makeController();
    auto& on = world().createObject("On");
    auto& off = world().createObject("Off");
    controller.soundOnButton = &on;
    controller.soundOffButton = &off;
    controller.turnSoundOff();
    EXPECT_TRUE(on.isActive());
    EXPECT_FALSE(off.isActive());
    EXPECT_EQ(world().platform().settings->getInt("soundIsOff"), 1);
    world().destroy(controller.sceneObject());
    // Gives the destroyed controller a frame to leave the world before the next one is made.
    step();
    auto& again = makeController();
    EXPECT_FALSE(again.soundIsOn()) << "the switch outlives the controller";
    again.soundOnButton = &on;
    again.soundOffButton = &off;
    again.turnSoundOn();
    // A request to show the buttons, sent from outside the controller, has to agree with the
    // switch as it now stands.
    Tarnwick::NotificationServer::instance().postNotification("SoundOptionButtonsShouldShow");
    EXPECT_FALSE(on.isActive());
    EXPECT_TRUE(off.isActive());
}

TEST_F(SoundControllerTest, ACompoundStartsOnceItsLayersAfterTheirDelaysAndStopsWhole) {
    makeController();
    EXPECT_TRUE(SoundController::playCompoundEvent("harbour"));
    // Names match whatever their case: the library says "Harbour". A doubled start would make the
    // count below 2.
    EXPECT_TRUE(SoundController::playCompoundEvent("HARBOUR"));  // already running: not doubled
    step();
    const int layers = engine::Audio::current().playingCount();
    EXPECT_EQ(layers, 1);
    // 32 frames since the start are about 0.53 s: the layer delayed by 0.5 s has begun, and its
    // 0.1 s clip has not yet ended, so both layers are heard.
    step(31);  // the half-second layer joins
    EXPECT_EQ(engine::Audio::current().playingCount(), 2);
    SoundController::stopCompoundEvent("Harbour");
    EXPECT_EQ(engine::Audio::current().playingCount(), 0);
    EXPECT_FALSE(SoundController::playCompoundEvent("nowhere"));
}

TEST_F(SoundControllerTest, TerrainMusicFollowsTheMusicSettingAndStopsWithTheLoops) {
    auto& controller = makeController();
    const AudioSourceController tune = controller.playTerrainLoopEvent("MEADOW");
    EXPECT_TRUE(tune.isPlaying());
    controller.disableAllLoopingSources();
    EXPECT_FALSE(tune.isPlaying());
    // Set while the controller is running, so the setting has to be read when music is asked for.
    // The same tune played above, so its name is not what stops it now.
    world().platform().settings->setInt("disable_terrain_music", 1);
    EXPECT_FALSE(controller.playTerrainLoopEvent("meadow"));
}

TEST_F(SoundControllerTest, EnemySoundsFallBackToTheSharedEvent) {
    // Added before the controller is made. The pie has no actor entry, so this shared sound is the
    // one its kill can fall back to; the other two calls find nothing.
    library->events.push_back({SoundEventType::enemyExplode, choice(*shot), false});
    auto& controller = makeController();
    EXPECT_TRUE(controller.playEnemyKillEvent("Enemy_Bot_Drone"));  // its own
    EXPECT_TRUE(controller.playEnemyKillEvent("enemy_food_pie"));   // the shared explosion
    EXPECT_FALSE(controller.playEnemyFlavorEvent("enemy_food_pie"));
    EXPECT_FALSE(controller.playEnemyAppearEvent("enemy_food_pie")) << "no shared appearance sound";
}

TEST_F(SoundControllerTest, ThePitchBoostClimbsWithQuickEventsAndRestsAfterAPause) {
    makeController();
    // Each event adds 0.01 to the boost: five take it from 1 to 1.05. It is static, so the test
    // relies on its being at rest when it starts.
    for (int i = 0; i < 5; ++i) SoundController::playSoundEvent(SoundEventType::pickupCoin);
    EXPECT_NEAR(SoundLibrary::pitchAdd(), 1.05f, 1e-5f);
    // The sixth coin plays at 1.05, the boost left by the five before it; its own 0.01 counts for
    // the next.
    const AudioSourceController rising = SoundController::playSoundEvent(SoundEventType::pickupCoin);
    EXPECT_NEAR(rising.pitch(), 1.05f, 1e-5f);
    step(20);
    EXPECT_FLOAT_EQ(SoundLibrary::pitchAdd(), 1);
}

TEST_F(SoundControllerTest, UnderSustainedFireARisingSoundStopsClimbingAtAFifth) {
    // 100 shots and a coin start within one frame, so the pool must hold at least 101 or the coin
    // would be dropped.
    makeController(128);
    // Shots do not rise themselves but still feed the boost: 1 + 100 * 0.01 = 2. The coin then
    // takes 1.5, the cap, instead of 2.
    for (int i = 0; i < 100; ++i) SoundController::playSoundEvent(SoundEventType::playerShot);
    EXPECT_NEAR(SoundLibrary::pitchAdd(), 2.0f, 1e-4f) << "the boost itself keeps counting";
    EXPECT_NEAR(SoundController::playSoundEvent(SoundEventType::pickupCoin).pitch(), 1.5f, 1e-5f);
}

}  // namespace
}  // namespace zorbly
