/*
 * Clips are played through the engine's Audio into a loopback device, which hands the finished mix
 * back as numbers in memory. The tests ask for the next stretch of sound with render and measure
 * its loudness with level, leaving out the edges of the sound where they matter. The mix moves on
 * by the amount rendered, so successive calls hear successive parts of the same voices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Content.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/audio/SoundSynth.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace audio_tests {
namespace {

constexpr int rate = 44100;

/// The world's sound rendered to memory through the library's loopback device.
class Mix : public testing_support::WorldFixture {
protected:
    // A skip here also skips the test body, so tests never run with a null loopback.
    void SetUp() override {
        auto device = engine::openLoopbackAudio(rate);
        if (!device) GTEST_SKIP() << "the sound library has no loopback device";
        // The pointer is taken before the move, because Audio owns the device afterwards. It is
        // good only while that device stays set.
        loopback = device.get();
        audio().setDevice(std::move(device));
        engine::addAudioLoaders(world().content());
    }
    engine::Audio& audio() { return engine::Audio::current(); }
    const engine::AudioClip& clip(const char* path) {
        return world().content().asset<engine::AudioClip>(path);
    }
    /// The next `seconds` of the mix, left and right interleaved.
    std::vector<float> render(float seconds) {
        // Two floats for each frame: 0.3 seconds at 44100 is 13230 frames, so 26460 floats.
        std::vector<float> out(2 * std::size_t(seconds * rate));
        loopback->render(out);
        return out;
    }
    /// Root mean square of one channel from `from` to `to` seconds.
    static float level(const std::vector<float>& mix, int channel, float from, float to) {
        double sum = 0;
        // Times become frame numbers: 0.05 to 0.25 seconds is frames 2205 up to 11025. The range
        // must hold at least one frame, as its length divides the sum, and must end within the
        // mix.
        const auto first = std::size_t(from * rate), last = std::size_t(to * rate);
        for (std::size_t i = first; i < last; ++i)
            sum += double(mix[2 * i + std::size_t(channel)]) * mix[2 * i + std::size_t(channel)];
        return float(std::sqrt(sum / double(last - first)));
    }
    engine::LoopbackAudioDevice* loopback = nullptr;
};

TEST_F(Mix, VolumePanAndGroupsSetTheLevels) {
    engine::VoiceSettings centre;
    audio().play(clip("engine/audio/tone"), centre);
    const std::vector<float> full = render(0.3f);
    const float left = level(full, 0, 0.05f, 0.25f), right = level(full, 1, 0.05f, 0.25f);
    EXPECT_NEAR(left, right, left * 0.01f);
    const float sine = 0.5f / std::sqrt(2.0f);  // the level of the tone: a sine of peak 0.5
    EXPECT_GT(left, 0.5f * sine);               // shared by the two sides
    EXPECT_LT(left, sine);

    audio().stopAll();
    // A factor of one half: 10 to the power of -6.0206 / 20 is 0.5.
    audio().mixer().setFloat("EffectsVolume", -6.0206f);
    audio().mixerChanged();
    engine::VoiceSettings hardLeft;
    hardLeft.pan = -1;
    audio().play(clip("engine/audio/tone"), hardLeft);
    const std::vector<float> halfLeft = render(0.3f);
    EXPECT_LT(level(halfLeft, 1, 0.05f, 0.25f), 0.05f * level(halfLeft, 0, 0.05f, 0.25f));
    EXPECT_NEAR(level(halfLeft, 0, 0.05f, 0.25f), 0.5f * sine, 0.01f * sine);  // -6 dB, all on one side

    audio().mixer().setFloat("MasterVolume", -80);
    audio().mixerChanged();
    // Rendered and thrown away, so that the change of volume has passed before the level is taken.
    // The half-second tone is still within its length at 0.45 seconds, so the silence comes from
    // the volume.
    render(0.05f);
    EXPECT_LT(level(render(0.1f), 0, 0, 0.1f), 1e-4f);
}

TEST_F(Mix, AClipSoundsForItsLengthThenStops) {
    EXPECT_TRUE(clip("engine/audio/tone").holdsSamples()) << "rendered as it loaded, not on its first play";
    audio().play(clip("engine/audio/tone"), {});
    EXPECT_FALSE(clip("engine/audio/tone").holdsSamples()) << "the device keeps the only copy";
    const std::vector<float> mix = render(1);
    // The tone is half a second long. The stretch from 0.49 to 0.52 is left out, so its exact last
    // sample does not matter.
    EXPECT_GT(level(mix, 0, 0.45f, 0.49f), 0.1f);
    EXPECT_LT(level(mix, 0, 0.52f, 1.0f), 1e-4f);
    audio().play(clip("engine/audio/tone"), {});  // again, from the device's copy
    const std::vector<float> again = render(1);
    EXPECT_GT(level(again, 0, 0.45f, 0.49f), 0.1f);
}

TEST_F(Mix, ManyLoudSoundsAtOnceNeverClip) {
    // A square wave at peak 1 is as loud as a single clip gets, so two in step would already pass
    // the limit if they were just added.
    const auto loud = std::make_unique<engine::AudioClip>(
        engine::renderSound({{{.wave = engine::Wave::square, .frequency = 110, .length = 0.5f}}, 1.0f}),
        rate);
    // Without this the limit for a single clip could end earlier voices, and fewer would sound
    // together.
    audio().maxPerClip = engine::defaultVoiceCount;
    for (int i = 0; i < engine::defaultVoiceCount; ++i) audio().play(*loud, {});
    const std::vector<float> mix = render(0.5f);
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    // The peak is taken over both channels, since the samples are interleaved.
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(level(mix, 0, 0.2f, 0.4f), 0.3f);  // still loud, only held back
}

}  // namespace
}  // namespace audio_tests
