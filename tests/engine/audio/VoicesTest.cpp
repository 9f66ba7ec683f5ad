/*
 * Voices run on a device that makes no sound, so they advance and end by the game's frames alone,
 * sixty to a second. A play call gives a handle, and the tests step the world and ask Audio about
 * that handle: whether it still plays, how far it is, and who lost a voice when there were too
 * few. The mixer's groups are tested without a world, and AudioSource last, on top of the same
 * voices.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace audio_tests {
namespace {

using engine::VoiceHandle;
using engine::VoiceSettings;

// A flat signal will do, as only the length matters here: half a second is 22050 samples.
std::unique_ptr<engine::AudioClip> clipOf(float seconds) {
    return std::make_unique<engine::AudioClip>(std::vector<float>(std::size_t(seconds * 44100), 0.25f),
                                               44100);
}

class Voices : public testing_support::WorldFixture {
protected:
    // Four voices are few enough for a test to fill them all.
    Voices() { audio().setDevice(engine::silentAudioDevice(4)); }
    engine::Audio& audio() { return engine::Audio::current(); }
    /// Frames until the voice ends, up to `limit`.
    int framesPlayed(VoiceHandle voice, int limit = 600) {
        // A voice that does not end gives the limit, so a looping one cannot hang the test.
        int frames = 0;
        while (audio().isPlaying(voice) && frames < limit) step(), ++frames;
        return frames;
    }
    // Declared before the reference below, which is bound to it and needs it to exist by then.
    std::unique_ptr<engine::AudioClip> clip = clipOf(0.5f);
    engine::AudioClip& half = *clip;
};

TEST_F(Voices, EndByGameTimeAtTheirPitchWithNoDevice) {
    // Half a second at sixty frames a second.
    EXPECT_EQ(framesPlayed(audio().play(half, {})), 30);
    VoiceSettings fast;
    fast.pitch = 2;
    EXPECT_EQ(framesPlayed(audio().play(half, fast)), 15);
    const VoiceHandle changing = audio().play(half, {});
    // Fifteen frames are 0.25 seconds, half of the clip.
    step(15);
    audio().change(changing, fast);  // a quarter second left, at twice the speed
    EXPECT_NEAR(audio().time(changing), 0.25f, 1e-4f);
    // The remaining 0.25 seconds take 0.125 at double pitch, which is 7.5 frames, so the voice
    // ends in the eighth.
    EXPECT_EQ(framesPlayed(changing), 8);
    VoiceSettings looping;
    looping.loop = true;
    const VoiceHandle loop = audio().play(half, looping);
    // 45 frames are 0.75 seconds; less one round of 0.5, the voice stands at 0.25.
    step(45);
    EXPECT_TRUE(audio().isPlaying(loop));
    EXPECT_NEAR(audio().time(loop), 0.25f, 1e-4f);
    audio().stop(loop);
    EXPECT_FALSE(audio().isPlaying(loop));
    EXPECT_EQ(audio().playingCount(), 0);
}

TEST_F(Voices, ABusyMixTakesTheOldestLeastImportantVoiceAndItsHandleGoesDead) {
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    // Separate clips keep the limit for one clip out of this test, and two seconds are long enough
    // that none ends by itself.
    for (int i = 0; i < 6; ++i) clips.push_back(clipOf(2));
    VoiceSettings music;
    // A lower number is more important: 0 outlasts the default here, and 200 further down finds no
    // place.
    music.priority = 0;
    const VoiceHandle tune = audio().play(*clips[0], music);
    std::vector<VoiceHandle> shots;
    for (int i = 1; i <= 3; ++i) {
        shots.push_back(audio().play(*clips[std::size_t(i)], {}));
        // A frame between the shots gives them different ages, so it is clear which is the oldest.
        step();
    }
    // The tune and three shots fill the four voices, so this one has to take a place from the
    // first shot.
    const VoiceHandle late = audio().play(*clips[4], {});
    EXPECT_TRUE(audio().isPlaying(late));
    EXPECT_FALSE(audio().isPlaying(shots[0]));
    // The number of the voice is used again, so it alone cannot tell an old handle from a new one.
    EXPECT_EQ(late.voice, shots[0].voice);
    EXPECT_TRUE(audio().isPlaying(tune) && audio().isPlaying(shots[1]));
    audio().change(shots[0], music);  // through a dead handle: nothing happens
    EXPECT_EQ(audio().time(shots[0]), 0);
    VoiceSettings trivial;
    trivial.priority = 200;
    // Nothing playing is less important, so no voice is taken and the handle says so with -1.
    EXPECT_EQ(audio().play(*clips[5], trivial).voice, -1);
    EXPECT_EQ(audio().playingCount(), 4);
}

TEST_F(Voices, OneClipPilesUpOnNoMoreThanItsShareOfVoices) {
    // With eight voices the five shots would all fit, so it is the limit of three that ends the
    // first two.
    audio().setDevice(engine::silentAudioDevice(8));
    audio().maxPerClip = 3;
    std::vector<VoiceHandle> shots;
    for (int i = 0; i < 5; ++i) shots.push_back(audio().play(half, {}));
    EXPECT_EQ(audio().playingCount(), 3);
    EXPECT_FALSE(audio().isPlaying(shots[0]) || audio().isPlaying(shots[1]));
    EXPECT_TRUE(audio().isPlaying(shots[4]));
}

TEST(Mixer, GroupsScaleTheirOwnAndWhatIsBelowThem) {
    engine::AudioMixer mixer;
    const int voices = mixer.addGroup("Characters", engine::AudioMixer::effects, "CharactersVolume");
    EXPECT_TRUE(mixer.setFloat("EffectsVolume", -6.0206f));
    EXPECT_TRUE(mixer.setFloat("CharactersVolume", -6.0206f));
    EXPECT_NEAR(mixer.gain(engine::AudioMixer::effects), 0.5f, 1e-4f);
    // A group's gain is multiplied by those above it: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(mixer.gain(voices), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(mixer.gain(engine::AudioMixer::music), 1);
    EXPECT_TRUE(mixer.setFloat("MasterVolume", -80));
    // -80 dB would be a factor of 0.0001, but here it counts as full silence, exactly 0.
    EXPECT_EQ(mixer.gain(engine::AudioMixer::music), 0);
    // The setting reads back as it was given, untouched by the groups above.
    EXPECT_EQ(mixer.getFloat("CharactersVolume"), -6.0206f);
    EXPECT_FALSE(mixer.setFloat("Nothing", 0));
    EXPECT_EQ(mixer.getFloat("Nothing"), std::nullopt);
    EXPECT_EQ(mixer.group("Characters"), voices);
}

class Sources : public Voices {
protected:
    engine::AudioSource& sourceOn(const char* name) {
        return world().createObject(name).addComponent<engine::AudioSource>();
    }
};

TEST_F(Sources, PlayStopAndOneShotsEndWithTheSource) {
    engine::AudioSource& source = sourceOn("speaker");
    source.setClip(&half);
    EXPECT_FLOAT_EQ(source.clipLength(), 0.5f);
    source.play();
    step(10);
    source.setPitch(0.5f);
    EXPECT_TRUE(source.isPlaying());
    step(30);  // 10 frames at 1 and 30 at 0.5: a third of a second in
    // Ten frames give 0.1667 seconds and thirty at half pitch 0.25, together 0.4167 of the clip's
    // 0.5, so it is still playing.
    EXPECT_NEAR(source.time(), 10 / 60.0f + 15 / 60.0f, 1e-4f);
    source.playOneShot(half);
    source.playOneShot(half);
    // Each one-shot has a voice of its own beside the source's, and the three fit into the four
    // there are.
    EXPECT_EQ(audio().playingCount(), 3);
    // Turning the object off ends the one-shots too, not just the clip started by play.
    source.sceneObject().setActive(false);
    EXPECT_EQ(audio().playingCount(), 0);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sources, PlayOnAwakeStartsWhenEnabled) {
    engine::SceneObject& holder = world().createObject("holder");
    // Off while it is set up, so that the clip and the flag are in place when the source is
    // enabled.
    holder.setActive(false);
    auto& source = holder.addComponent<engine::AudioSource>();
    source.setClip(&half);
    source.playOnAwake = true;
    holder.setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace audio_tests
