#include "engine/audio/AudioClip.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

ENGINE_REGISTER(AudioClip);

namespace {
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}
}  // namespace

AudioClip::AudioClip() : serial_(nextSerial()) {}

AudioClip::AudioClip(const std::vector<float>& samples, int sampleRate, bool loops)
    : samples_(samples.size()), sampleRate_(sampleRate), loops_(loops), serial_(nextSerial()) {
    std::ranges::transform(samples, samples_.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    });
}

void AudioClip::describe(Type<AudioClip>&) {}

}  // namespace engine
