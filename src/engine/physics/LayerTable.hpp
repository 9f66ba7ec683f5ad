#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// The names of the 32 object layers and which pairs of them meet in contacts. Until a table is
/// loaded there is one layer, "Default", and every layer meets every other.
class LayerTable {
public:
    static constexpr int count = 32;

    LayerTable();

    int index(std::string_view name) const;  // -1 when unknown or empty
    /// The layer's name; empty for an unnamed layer or an index out of range.
    const std::string& name(int layer) const;
    void setName(int layer, std::string name);

    bool meet(int a, int b) const { return inRange(a) && inRange(b) && ((meets_[a] >> b) & 1u) != 0; }
    void setMeet(int a, int b, bool meet);
    /// Per layer, the layers it meets as a mask.
    const std::array<std::uint32_t, count>& meetMasks() const { return meets_; }

    /// Replaces the table with content of the form
    ///   { "layers": ["Default", "player", ...], "meet": { "player": ["enemyBullet", ...] } }
    /// where a layer's index is its place in "layers" and each pair listed meets both ways; pairs
    /// not listed do not. Throws ContentError at the place of an unknown or duplicate name.
    void load(const Node& node);

private:
    static bool inRange(int layer) { return layer >= 0 && layer < count; }
    void loadNames(const Node& layers);
    void loadMeetings(const Node& meet);
    int requireIndex(const Node& name) const;

    std::array<std::string, count> names_;
    std::array<std::uint32_t, count> meets_;
};

}  // namespace engine
