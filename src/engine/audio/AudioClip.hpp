#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

/// A sound ready to play: mono samples at a fixed rate, its length known at once. The samples are
/// kept as the device plays them, 16-bit, which takes half the memory of the rendered floats: the
/// music alone is over a minute of sound. A clip made from a recipe renders them when they are
/// first asked for, and lets them go again once a device holds its own copy.
class AudioClip final : public Asset {
public:
    using Render = std::function<std::vector<float>()>;

    AudioClip();
    /// Samples from -1 to 1; louder ones are clipped.
    AudioClip(const std::vector<float>& samples, int sampleRate, bool loops = false);
    /// Samples that `render` makes on demand, `sampleCount` of them; it may be called again.
    AudioClip(Render render, std::size_t sampleCount, int sampleRate, bool loops = false);
    static void describe(Type<AudioClip>& type);

    /// From -32767 to 32767; rendered now if they are not held.
    const std::vector<std::int16_t>& samples() const;
    std::size_t sampleCount() const { return sampleCount_; }
    /// Lets the samples go if they can be rendered again: for a device that has copied them.
    void releaseSamples() const;
    bool holdsSamples() const { return !samples_.empty() || sampleCount_ == 0; }
    int sampleRate() const { return sampleRate_; }
    /// Seconds at a pitch of 1.
    float length() const { return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_); }
    /// Music and engine hums: made to repeat without a seam.
    bool loops() const { return loops_; }
    /// Unique for the life of the process: how devices know the clips they hold.
    std::uint64_t serial() const { return serial_; }

private:
    mutable std::vector<std::int16_t> samples_;
    Render render_;
    std::size_t sampleCount_ = 0;
    int sampleRate_ = 44100;
    bool loops_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
