/*
 * Turns a recipe of layers into mono samples. The buffer is sized first, then each layer runs
 * sample by sample through an oscillator, a filter and an envelope and is added in, and the
 * finished mix is scaled to the peak. Oscillator and filter carry state from one sample to the
 * next, so each layer gets fresh ones and is rendered in order from its start.
 */
#include "engine/audio/SoundSynth.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double twoPi = 6.283185307179586;

/// Level of the envelope `t` seconds into a note held for `held` seconds.
float envelopeAt(const Envelope& e, float held, float t) {
    auto sustained = [&e](float at) {
        if (at < e.attack) return at / e.attack;
        if (at < e.attack + e.decay) return 1 - (1 - e.sustain) * (at - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < held) return sustained(t);
    if (e.release <= 0) return 0.0f;
    // The fade starts from the level reached when the note ends, so a short note does not jump:
    // with attack 0.1, release 0.1 and held 0.05, the level at 0.1 s is 0.5 * 0.5 = 0.25.
    return sustained(held) * std::max(0.0f, 1 - (t - held) / e.release);
}

/// Deterministic white noise, so that a sound renders the same every time.
struct Noise {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give -1 up to just under 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

struct Oscillator {
    const SoundLayer& layer;
    Noise noise{layer.seed ? layer.seed : 1};
    double phase = 0;
    // Must stay declared after `noise`, which it draws from while the members are initialised.
    float held = noise.next();

    float sample(double frequency) {
        phase += frequency / soundSampleRate;
        // Noise changes its value only when the phase wraps, so the layer's frequency sets how
        // coarse it sounds.
        if (phase >= 1) phase -= std::floor(phase), held = noise.next();
        const auto p = static_cast<float>(phase);
        switch (layer.wave) {
            case Wave::sine:
                return static_cast<float>(std::sin(twoPi * phase));
            case Wave::square:
                return p < layer.duty ? 1.0f : -1.0f;
            case Wave::saw:
                return 2 * p - 1;
            case Wave::triangle:
                return 1 - 4 * std::abs(p - 0.5f);
            case Wave::noise:
                return held;
        }
        return 0;
    }
};

double glide(float from, float to, float progress) {
    if (to <= 0) return from;
    // Moves by equal ratios, not equal steps: 440 to 880 passes about 622 halfway.
    return from * std::pow(double(to) / from, std::clamp(progress, 0.0f, 1.0f));
}

struct Filter {
    const SoundFilter& settings;
    float low = 0;
    float apply(float x, float progress) {
        if (settings.kind == SoundFilter::Kind::none) return x;
        const double cutoff = glide(settings.cutoff, settings.cutoffTo, progress);
        low += static_cast<float>(1 - std::exp(-twoPi * cutoff / soundSampleRate)) * (x - low);
        return settings.kind == SoundFilter::Kind::lowPass ? low : x - low;
    }
};

float layerEnd(const SoundLayer& layer) { return layer.start + layer.length + layer.envelope.release; }

void renderLayer(const SoundLayer& layer, std::vector<float>& out, bool wraps) {
    Oscillator oscillator{layer};
    Filter filter{layer.filter};
    const float sweep = layer.sweep > 0 ? layer.sweep : layer.length;
    const auto first = static_cast<std::size_t>(std::lround(layer.start * soundSampleRate));
    const auto count =
        static_cast<std::size_t>(std::lround((layer.length + layer.envelope.release) * soundSampleRate));
    for (std::size_t n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / soundSampleRate;
        const float x = oscillator.sample(glide(layer.frequency, layer.frequencyTo, t / sweep));
        const float y = filter.apply(x, t / std::max(layer.length, 1e-6f));
        const std::size_t at = first + n;
        if (at >= out.size() && !wraps) break;
        // In a loop of 88200 samples, a layer starting at 83790 reaches index 0 again at its
        // sample 4410.
        out[at % out.size()] += y * envelopeAt(layer.envelope, layer.length, t) * layer.volume;
    }
}
}  // namespace

float recipeLength(const SoundRecipe& recipe) {
    if (recipe.loopLength > 0) return recipe.loopLength;
    float end = 0;
    for (const SoundLayer& layer : recipe.layers) end = std::max(end, layerEnd(layer));
    return end;
}

std::size_t renderedSampleCount(const SoundRecipe& recipe) {
    const auto count = static_cast<std::size_t>(std::lround(recipeLength(recipe) * soundSampleRate));
    // At least one sample, even for an empty recipe, so that the modulo in `renderLayer` has a
    // divisor.
    return std::max<std::size_t>(count, 1);
}

std::vector<float> renderSound(const SoundRecipe& recipe) {
    std::vector<float> out(renderedSampleCount(recipe), 0.0f);
    for (const SoundLayer& layer : recipe.layers) renderLayer(layer, out, recipe.loopLength > 0);
    float loudest = 0;
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    // Silence is left alone, as there is nothing to divide by.
    if (loudest > 0)
        for (float& s : out) s *= recipe.peak / loudest;
    return out;
}

std::optional<float> noteFrequency(std::string_view name) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = semitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    // Exactly one digit must remain; the size test comes first, so "A#" is refused before reading
    // past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
    // "A4" gives 12 * 5 + 9 = 69; "Cb4" gives 59, the same as "B3".
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace engine
