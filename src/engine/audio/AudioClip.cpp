#include "engine/audio/AudioClip.hpp"

#include <atomic>

namespace engine {

ENGINE_REGISTER(AudioClip);

namespace {
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}
}  // namespace

AudioClip::AudioClip() : serial_(nextSerial()) {}

AudioClip::AudioClip(std::vector<float> samples, int sampleRate, bool loops)
    : samples_(std::move(samples)), sampleRate_(sampleRate), loops_(loops), serial_(nextSerial()) {}

void AudioClip::describe(Type<AudioClip>&) {}

}  // namespace engine
