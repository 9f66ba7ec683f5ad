#pragma once
#include <string>
#include <vector>

#include "Captures.hpp"

namespace engine {
class World;
}

namespace playtest {

/// The terrain tables of the configuration: every loot table named "..._terrain_table", sorted.
std::vector<std::string> terrainTables(const engine::World& world);

/// A picture of every terrain, each laid under the play camera in place of the last, with its
/// light, and named after its table; the screen's panels are hidden meanwhile.
class TerrainSheet {
public:
    static constexpr int settleFrames = 150;  // the rows of the new terrain replace the old ones

    explicit TerrainSheet(std::string folder) : folder_(std::move(folder)) {}

    /// Lays the terrain down; it is ready to be taken after `settleFrames`.
    void lay(engine::World& world, const std::string& table);
    std::string pictureFor(const std::string& table) const;
    void clear();

private:
    std::string folder_;
    HiddenCanvases hiddenCanvases_;
};

}  // namespace playtest
