#pragma once
#include <cstdint>

#include "engine/audio/AudioMixer.hpp"

namespace engine {

/// A playing sound, until it ends or its voice is taken for another: from then on it is dead, and
/// whatever is done through it does nothing.
struct VoiceHandle {
    int voice = -1;
    std::uint32_t generation = 0;
    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

/// How a voice sounds: `volume` a factor, `pitch` a speed, `pan` from -1 to 1, through a mixer group.
/// A lower `priority` is more important; a voice is only taken by a sound at least as important.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
    int group = AudioMixer::effects;
    int priority = 128;
};

}  // namespace engine
