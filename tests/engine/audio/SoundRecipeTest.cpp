/*
 * Recipe text is parsed into a SoundRecipe, whose layers are then rendered to float samples. The
 * first tests check those steps directly, from note names through lengths, peaks and loops to the
 * messages for bad text. The last ones go through AudioClip, which holds 16-bit samples, and show
 * when it can drop them and render them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Content.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/audio/SoundSynth.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace audio_tests {
namespace {

// The file name is not opened; it is what error messages carry as their place, and one of the
// cases below looks for it.
engine::SoundRecipe recipe(std::string_view text) {
    return engine::readSoundRecipe(engine::parseContent(text, "test.sound.jsonc"));
}

// The greatest distance from zero on either side; an empty vector gives 0.
float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(NoteNames, GiveEqualTemperedFrequencies) {
    EXPECT_FLOAT_EQ(*engine::noteFrequency("A4"), 440.0f);
    // C4 lies nine semitones below A4: 440 times 2 to the power of -9/12 is 261.6256.
    EXPECT_NEAR(*engine::noteFrequency("C4"), 261.6256f, 1e-3f);
    EXPECT_NEAR(*engine::noteFrequency("C#5"), *engine::noteFrequency("Db5"), 1e-3f);
    EXPECT_NEAR(*engine::noteFrequency("A3"), 220.0f, 1e-3f);
    // In turn: nothing at all, a letter past G, no octave, an octave of two digits, a small
    // letter, and two sharps. Each gives an empty optional, not a guess.
    for (const char* bad : {"", "H4", "A", "A44", "a4", "C##4"})
        EXPECT_FALSE(engine::noteFrequency(bad)) << bad;
}

TEST(SoundRecipes, KnowTheirLengthAndRenderToTheirPeak) {
    const engine::SoundRecipe blip = recipe(R"({ "layers": [
        { "wave": "square", "frequency": 440, "to": 880, "length": 0.2, "envelope": { "release": 0.1 } },
        { "wave": "noise", "start": 0.25, "length": 0.1, "envelope": { "release": 0 } } ], "peak": 0.6 })");
    // The length is the latest end of a layer, with its release. The first ends at 0.2 + 0.1 =
    // 0.3, the second at 0.25 + 0.1 = 0.35.
    EXPECT_FLOAT_EQ(engine::recipeLength(blip), 0.35f);
    const std::vector<float> samples = engine::renderSound(blip);
    // Rounded, not cut off, so that a product just below a whole number does not lose a sample.
    EXPECT_EQ(samples.size(), std::size_t(std::lround(0.35 * engine::soundSampleRate)));
    // The whole sound is scaled to the recipe's peak, whatever the layers add up to.
    EXPECT_NEAR(peakOf(samples), 0.6f, 1e-6f);
    EXPECT_EQ(samples, engine::renderSound(blip));  // noise too renders the same every time
}

TEST(SoundRecipes, EveryWaveSoundsAndAFilterTakesTheEdgeOff) {
    auto energyAbove = [](const std::vector<float>& s) {  // of the sample-to-sample change: high frequencies
        double sum = 0;
        for (std::size_t i = 1; i < s.size(); ++i) sum += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        return sum;
    };
    for (const char* wave : {"sine", "square", "saw", "triangle", "noise"}) {
        const std::string layer =
            std::string(R"({ "layers": [{ "wave": ")") + wave + R"(", "length": 0.1 }] })";
        // These recipes name no peak, so 0.7 is what a recipe gets by default.
        EXPECT_NEAR(peakOf(engine::renderSound(recipe(layer))), 0.7f, 1e-6f) << wave;
    }
    const auto plain = engine::renderSound(recipe(R"({ "layers": [{ "wave": "saw", "length": 0.2 }] })"));
    // Both sounds are scaled to the same peak, so the filtered one is not smoother just because it
    // is quieter.
    const auto soft = engine::renderSound(recipe(
        R"({ "layers": [{ "wave": "saw", "length": 0.2, "filter": { "type": "lowpass", "cutoff": 500 } }] })"));
    EXPECT_LT(energyAbove(soft), energyAbove(plain) / 4);
}

TEST(SoundRecipes, NotePatternsLoopForTheirStepsExactly) {
    // At 120 beats a minute with two steps to a beat, a step lasts 0.25 seconds. A dot holds the
    // note before it for one more step, a dash is a rest, and the bar line takes no time.
    const engine::SoundRecipe tune = recipe(R"({ "tempo": 120, "stepsPerBeat": 2, "loop": true,
        "instruments": { "bass": { "wave": "triangle", "envelope": { "release": 0.5 } } },
        "tracks": [ { "instrument": "bass", "notes": "C3 . - E3 | G3 . . -" } ] })");
    EXPECT_FLOAT_EQ(tune.loopLength, 2.0f);  // eight steps of a quarter second
    // One layer for each note; holds and rests make none.
    ASSERT_EQ(tune.layers.size(), 3u);
    // C3 and its one dot: two steps.
    EXPECT_FLOAT_EQ(tune.layers[0].length, 0.5f);
    // G3 is the fifth step, so it starts at 4 * 0.25 = 1 second, and with its two dots lasts 0.75.
    EXPECT_FLOAT_EQ(tune.layers[2].start, 1.0f);
    EXPECT_FLOAT_EQ(tune.layers[2].length, 0.75f);
    const std::vector<float> samples = engine::renderSound(tune);
    // G3 ends at 1.75 seconds and its release runs to 2.25, but the loop is not made longer for
    // it.
    EXPECT_EQ(samples.size(), std::size_t(2 * engine::soundSampleRate));
    EXPECT_GT(std::abs(samples[10]), 0.0f);  // the last note's release rings on into the start
}

TEST(SoundRecipes, MistakesAreReportedWithTheirPlace) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({ "layers": [{ "wave": "organ" }] })", "test.sound.jsonc:1:24: expected one of: sine"},
        {R"({ "layers": [{ "pitch": 3 }] })", "a layer has no \"pitch\""},
        {R"({ "layers": [{ "frequency": "Z9" }] })", "expected a note"},
        {R"({ "layers": [{ "length": -1 }] })", "expected a number from"},
        {R"({ "peak": 0.5 })", "either \"layers\" or \"tracks\""},
        {R"({ "instruments": {}, "tracks": [{ "instrument": "harp", "notes": "C4" }] })",
         "no such instrument"},
        {R"({ "instruments": { "a": {} }, "tracks": [{ "instrument": "a", "notes": "C4 x" }] })",
         "\"x\" is no note"},
    };
    for (const auto& [text, message] : cases) {
        try {
            recipe(text);
            // Reached only when the recipe was accepted, which is itself a failure.
            ADD_FAILURE() << text;
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

class SoundFiles : public testing_support::WorldFixture {};

TEST_F(SoundFiles, LoadAsClipsWhoseLengthIsKnownAtOnce) {
    // The loaders have to be there before a clip is first asked for.
    engine::addAudioLoaders(world().content());
    const auto& blip = world().content().asset<engine::AudioClip>("engine/audio/blip");
    EXPECT_NEAR(blip.length(), 0.12f, 1e-4f);
    EXPECT_FALSE(blip.loops());
    const auto& tune = world().content().asset<engine::AudioClip>("engine/audio/tune");
    // The length is known although nothing has been rendered yet, as the check of holdsSamples
    // shows.
    EXPECT_NEAR(tune.length(), 4.0f, 1e-4f);
    EXPECT_TRUE(tune.loops());
    EXPECT_FALSE(tune.holdsSamples()) << "rendered only when asked for";
    // This call renders the tune. The test keeps its own vector, which outlives the release below
    // and can be compared with the second rendering.
    const std::vector<std::int16_t> first = tune.samples();
    EXPECT_EQ(first.size(), tune.sampleCount());
    float peak = 0;
    for (std::int16_t s : first) peak = std::max(peak, std::abs(s / 32767.0f));
    // Rounding to 16 bits may lift the peak by up to one step, 1/32767.
    EXPECT_LE(peak, 0.5f + 1.0f / 32767);
    tune.releaseSamples();
    EXPECT_FALSE(tune.holdsSamples());
    EXPECT_EQ(tune.samples(), first) << "rendered again the same";
}

TEST(Clips, KeepTheirSamplesAsTheDevicePlaysThem) {
    // Samples are held to the range -1 to 1, multiplied by 32767 and rounded: 0.5 gives 16383.5
    // and so 16384, 1.5 gives 32767, and 1e-5 gives 0. The lowest value is -32767, not -32768.
    const engine::AudioClip clip({0.0f, 1.0f, -1.0f, 0.5f, 1.5f, -2.0f, 1e-5f}, 44100);
    EXPECT_EQ(clip.samples(), (std::vector<std::int16_t>{0, 32767, -32767, 16384, 32767, -32767, 0}));
    EXPECT_NEAR(clip.length(), 7.0f / 44100, 1e-9f);
    clip.releaseSamples();  // nothing to render them again from: kept
    EXPECT_EQ(clip.samples().size(), 7u);
}

}  // namespace
}  // namespace audio_tests
