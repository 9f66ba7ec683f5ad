/*
 * Keeps the groups in a vector, where a group's number is its index and its parent is another
 * index, and works out a gain by multiplying along the chain of parents.
 */
#include "engine/audio/AudioMixer.hpp"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer() {
    // These three must be added in the order of the constants master, music and effects.
    groups_.push_back({"Master", -1, "MasterVolume"});
    addGroup("Music", master, "MusicVolume");
    addGroup("Effects", master, "EffectsVolume");
}

int AudioMixer::addGroup(std::string name, int parent, std::string exposedName) {
    groups_.push_back({std::move(name), parent, std::move(exposedName)});
    return static_cast<int>(groups_.size()) - 1;
}

std::optional<int> AudioMixer::group(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

bool AudioMixer::setFloat(std::string_view exposedName, float decibels) {
    for (Group& group : groups_)
        if (group.exposedName == exposedName) {
            group.decibels = decibels;
            ++version_;
            return true;
        }
    return false;
}

std::optional<float> AudioMixer::getFloat(std::string_view exposedName) const {
    for (const Group& group : groups_)
        if (group.exposedName == exposedName) return group.decibels;
    return std::nullopt;
}

float AudioMixer::gain(int group) const {
    float gain = 1;
    // Ends at a parent of -1. With Effects and Master both at -20 dB the result is 0.1 * 0.1 =
    // 0.01; one silent group on the way makes it 0.
    for (int at = group; at >= 0; at = groups_[static_cast<std::size_t>(at)].parent)
        gain *= decibelsToGain(groups_[static_cast<std::size_t>(at)].decibels);
    return gain;
}

float AudioMixer::decibelsToGain(float decibels) {
    // The formula would still give 0.0001 at -80 dB, so silence has to be cut in by hand.
    return decibels <= -80 ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
