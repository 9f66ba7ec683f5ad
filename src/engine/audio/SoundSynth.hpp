#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Wave : std::uint8_t { sine, square, saw, triangle, noise };

/// Seconds to rise, seconds to fall to the sustained level (0 to 1), seconds to fade after the note.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.05f;
};

/// A one-pole filter whose cutoff (Hz) glides from `cutoff` to `cutoffTo` over the note.
struct SoundFilter {
    enum class Kind : std::uint8_t { none, lowPass, highPass };
    Kind kind = Kind::none;
    float cutoff = 20000;
    float cutoffTo = 0;  // 0: no glide
};

/// One oscillator playing one note: where it starts, how long it is held, how its pitch sweeps.
struct SoundLayer {
    Wave wave = Wave::sine;
    float frequency = 440;  // Hz
    float frequencyTo = 0;  // Hz; 0: no sweep
    float sweep = 0;        // seconds the sweep takes; 0: the whole note
    float duty = 0.5f;      // of a square wave
    float start = 0;        // seconds
    float length = 0.1f;    // seconds held, before the release
    float volume = 1;
    Envelope envelope;
    SoundFilter filter;
    std::uint32_t seed = 1;  // of the noise
};

/// A sound or a piece of music as notes to render: its layers, mixed and scaled so that the
/// loudest sample is `peak`. A loop of `loopLength` seconds folds what rings past its end back
/// onto its start, so it repeats without a seam.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float peak = 0.7f;
    float loopLength = 0;  // seconds; 0: not a loop, as long as its last layer rings
};

inline constexpr int soundSampleRate = 44100;

/// The recipe's samples: mono, `soundSampleRate` a second, within ±peak.
std::vector<float> renderSound(const SoundRecipe& recipe);
/// How many samples `renderSound` makes of the recipe.
std::size_t renderedSampleCount(const SoundRecipe& recipe);
/// Seconds from the start to the end of the last layer's release, or the loop's length.
float recipeLength(const SoundRecipe& recipe);

/// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Eb2"; none when it is not one.
std::optional<float> noteFrequency(std::string_view name);

}  // namespace engine
