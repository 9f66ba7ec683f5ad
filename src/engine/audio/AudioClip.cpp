/*
 * Turns rendered sound into 16-bit samples, either at construction or, for a clip with a recipe,
 * inside samples(), and drops them again in releaseSamples() so that the two can alternate.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

ENGINE_REGISTER(AudioClip);

namespace {
// Counts from 1, which leaves 0 free to mark a voice without a clip.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}
}  // namespace

AudioClip::AudioClip() : serial_(nextSerial()) {}

namespace {
std::vector<std::int16_t> toPcm(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float s) {
        // Clamping first keeps the product within 16 bits: 0.5 gives 16384 and 2.0 gives 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    });
    return pcm;
}
}  // namespace

AudioClip::AudioClip(const std::vector<float>& samples, int sampleRate, bool loops)
    : samples_(toPcm(samples)),
      sampleCount_(samples.size()),
      sampleRate_(sampleRate),
      loops_(loops),
      serial_(nextSerial()) {}

AudioClip::AudioClip(Render render, std::size_t sampleCount, int sampleRate, bool loops)
    : render_(std::move(render)),
      sampleCount_(sampleCount),
      sampleRate_(sampleRate),
      loops_(loops),
      serial_(nextSerial()) {}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (samples_.empty() && render_) {
        samples_ = toPcm(render_());
        // The length was promised before the render: hold to it.
        samples_.resize(sampleCount_, 0);
    }
    return samples_;
}

void AudioClip::releaseSamples() const {
    // Swapping with an empty vector frees the memory, which clear() need not do. References got
    // from samples() dangle afterwards.
    if (render_) std::vector<std::int16_t>().swap(samples_);
}

void AudioClip::describe(Type<AudioClip>&) {}

}  // namespace engine
