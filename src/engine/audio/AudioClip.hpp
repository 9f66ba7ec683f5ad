#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

/// A sound ready to play: mono samples at a fixed rate, rendered once when loaded, so its length
/// is known at once. They are kept as the device plays them, 16-bit, which takes half the memory
/// of the rendered floats: the music alone is over a minute of sound.
class AudioClip final : public Asset {
public:
    AudioClip();
    /// Samples from -1 to 1; louder ones are clipped.
    AudioClip(const std::vector<float>& samples, int sampleRate, bool loops = false);
    static void describe(Type<AudioClip>& type);

    /// From -32767 to 32767.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    /// Seconds at a pitch of 1.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    /// Music and engine hums: made to repeat without a seam.
    bool loops() const { return loops_; }
    /// Unique for the life of the process: how devices know the clips they hold.
    std::uint64_t serial() const { return serial_; }

private:
    std::vector<std::int16_t> samples_;
    int sampleRate_ = 44100;
    bool loops_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
