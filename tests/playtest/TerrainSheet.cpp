/*
 * Finds terrain tables in the local configuration text and puts one at a time into the world for a
 * picture. A caller takes names from terrainTables, passes one to lay, waits settleFrames, and
 * calls clear at the end to undo the hiding of the panels.
 */
#include "TerrainSheet.hpp"

#include <set>
#include <sstream>

#include "Captures.hpp"
#include "config/ZorblyGoogleDocConfig.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace playtest {

std::vector<std::string> terrainTables(const engine::World& world) {
    const auto* config = world.findObjectOfType<zorbly::ZorblyGoogleDocConfig>();
    std::set<std::string> found;
    if (!config || !config->localConfigFile) return {};
    std::istringstream lines(config->localConfigFile->text());
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("lootEntry\t")) continue;
        // The prefix is 10 characters long, so the name starts at index 10. With the next tab at
        // index 30 the length is 20; with no further tab the count is huge and substr stops at the
        // line's end.
        const std::string table = line.substr(10, line.find('\t', 10) - 10);
        if (table.ends_with("_terrain_table")) found.insert(table);
    }
    return {found.begin(), found.end()};
}

void TerrainSheet::lay(engine::World& world, const std::string& table) {
    hiddenCanvases_.hide(world);
    if (zorbly::TerrainMachine* terrain = zorbly::TerrainMachine::instance())
        terrain->replaceTerrainFromTable(table);
    Tarnwick::NotificationServer::instance().postNotification("TerrainDidChangeNotification", table);
}

std::string TerrainSheet::pictureFor(const std::string& table) const {
    return folder_ + "/" + pictureFileName(table);
}

void TerrainSheet::clear() { hiddenCanvases_.restore(); }

}  // namespace playtest
