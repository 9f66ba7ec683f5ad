#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Groups that sounds play through, each with a volume in decibels that scales its own sounds and
/// those of the groups below it. A group's volume is set and read by its exposed name. There are
/// always "Master" ("MasterVolume"), and below it "Music" ("MusicVolume") and "Effects"
/// ("EffectsVolume").
class AudioMixer {
public:
    AudioMixer();

    static constexpr int master = 0, music = 1, effects = 2;
    /// Adds a group below `parent`; returns its number.
    int addGroup(std::string name, int parent, std::string exposedName);
    /// The group of that name, or none.
    std::optional<int> group(std::string_view name) const;

    /// False when no group exposes that name. At -80 dB and below a group is silent.
    bool setFloat(std::string_view exposedName, float decibels);
    std::optional<float> getFloat(std::string_view exposedName) const;
    /// The group's gain as a factor, its parents' included.
    float gain(int group) const;
    /// Goes up with every change of a volume.
    std::uint64_t version() const { return version_; }

    static float decibelsToGain(float decibels);

private:
    struct Group {
        std::string name;
        int parent = -1;
        std::string exposedName;
        float decibels = 0;
    };
    std::vector<Group> groups_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
