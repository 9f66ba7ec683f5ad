#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

/// A sound ready to play: mono samples at a fixed rate, rendered once when loaded, so its length
/// is known at once.
class AudioClip final : public Asset {
public:
    AudioClip();
    AudioClip(std::vector<float> samples, int sampleRate, bool loops = false);
    static void describe(Type<AudioClip>& type);

    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    /// Seconds at a pitch of 1.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    /// Music and engine hums: made to repeat without a seam.
    bool loops() const { return loops_; }
    /// Unique for the life of the process: how devices know the clips they hold.
    std::uint64_t serial() const { return serial_; }

private:
    std::vector<float> samples_;
    int sampleRate_ = 44100;
    bool loops_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
