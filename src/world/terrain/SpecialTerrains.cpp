/*
 * Gives certain terrains behaviour of their own, in three groups. Row-pattern terrains refill a
 * TerrainMachine and lay its rows from keys supplied by nextRow. Backdrop terrains show or hide an
 * object, and the western terrain starts or stops counting kills, when a terrain change is
 * announced through the NotificationServer. The row patterns post that announcement themselves
 * after a rebuild, so the groups are linked by the table name it carries and not by direct calls.
 */
#include "world/terrain/SpecialTerrains.hpp"

#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/WorldLinks.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {

using engine::SceneObject;
using Tarnwick::NotificationServer;
using Tarnwick::AsciiCase::lowered;

ENGINE_REGISTER(SpecialTerrainCny);
ENGINE_REGISTER(SpecialTerrainHopply);
ENGINE_REGISTER(SpecialTerrainOcean);
ENGINE_REGISTER(SpecialTerrainSpace);
ENGINE_REGISTER(SpecialTerrainWestern);

// ---- Row patterns ---------------------------------------------------------------------------------

// Whether the lowered name starts with the table's, without making the lowered name.
bool RowPatternTerrain::shouldHandleTable(std::string_view name) const {
    // Only the incoming name is lowered, so the table name has to be in lower case already. With
    // cny_terrain_table, CNY_Terrain_Table_2 matches; an empty table name would match everything.
    const std::string& table = tableName();
    if (name.size() < table.size()) return false;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (Tarnwick::AsciiCase::lower(name[i]) != table[i]) return false;
    return true;
}

void RowPatternTerrain::replaceTerrainFromTable(const std::string& tableKey, TerrainMachine& machine) {
    // Looked up by the terrain's own table name; tableKey serves the log and the notification. A
    // missing table returns before the machine is touched, so its bag and blocks stay as they
    // were.
    const std::vector<std::string>* tiles = LootDropTableController::instance().allLootInTable(tableName());
    if (!tiles) {
        Tarnwick::VDebug::Log("No tiles found: " + tableKey);
        return;
    }
    machine.terrainKeys.Clear();
    machine.terrainKeys.AddRange(*tiles);
    int width = TerrainMachine::rowWidth();
    // Index is the first block of each row: 0, 3, 6 for a width of 3. If ten blocks are laid three
    // wide, the last row starts at 9 and its other two keys are refused with a warning.
    for (int index = 0; index < static_cast<int>(machine.terrainBlocks.size()); index += width)
        replaceTerrainBlock(index, machine, width == 5);
    // Posted last, so that observers find the new rows in place.
    NotificationServer::instance().postNotification("TerrainDidChangeNotification", engine::Value(tableKey));
}

void RowPatternTerrain::replaceTerrainBlock(int index, TerrainMachine& machine, bool wide) {
    // The row object lives until the loop ends. The string_view argument selects the single-block
    // overload below, not this one again.
    for (const std::string_view key : nextRow(wide)) replaceTerrainBlock(index++, machine, key);
}

void RowPatternTerrain::replaceTerrainBlock(int index, TerrainMachine& machine, std::string_view terrainKey) {
    int count = static_cast<int>(machine.terrainBlocks.size());
    // Only the upper end is checked, so callers must pass an index of 0 or more.
    if (index >= count) {
        Tarnwick::VDebug::LogWarning(std::string(warningTag()) + " Block index " + std::to_string(index) +
                                     " is out of range. Num blocks: " + std::to_string(count));
        return;
    }
    ObjectFactory* factory = ObjectFactory::instance();
    SceneObject* tile = factory ? factory->pooledObject(terrainKey) : nullptr;
    // Without a replacement tile the present block stays, so the row keeps no gap.
    if (!tile) return;
    machine.swapBlock(index, *tile);
    if (world().isPlaying()) tile->broadcastMessage("actitvateSecondaryTerrainFeatures");
}

void RowPatternTerrain::addNewTerrain(TerrainMachine& machine) {
    // The keys come from nextRow, not from the bag; the bag serves here as a sign that a terrain
    // has been loaded.
    if (machine.terrainKeys.Count() == 0) return;
    ObjectFactory* factory = ObjectFactory::instance();
    if (!factory) return;
    engine::Vector3 p = machine.addPosition();
    bool wide = EnvironmentController::isPCversion();
    RowKeys keys = nextRow(wide);
    std::size_t k = 0;
    // Each call takes the next key, so the add calls below must run from left to right. A narrow
    // row uses keys 0 to 2 for left, centre and right; a wide one uses 0 for far left and 4 for
    // far right.
    auto tile = [&] { return factory->pooledObject(keys[k++]); };
    if (wide) machine.addFarLeftTile(tile(), p);
    machine.addLeftTile(tile(), p);
    machine.addCenterTile(tile(), p);
    machine.addRightTile(tile(), p);
    if (wide) machine.addFarRightTile(tile(), p);
}

void SpecialTerrainCny::describe(engine::Type<SpecialTerrainCny>& type) {
    type.field<&SpecialTerrainCny::cnyTableName>("cnyTableName");
}

RowPatternTerrain::RowKeys SpecialTerrainCny::nextRow(bool wide) {
    std::size_t width = wide ? 5 : 3;
    RowKeys keys(width, "terrain_building_set_cny_4");
    // A draw of 0.60 keeps the uniform row, while 0.30 goes on to pick each block separately.
    if (world().random().value() >= 0.45f) return keys;
    // Each draw is copied, as a later draw may change the table's rows; the texts are kept.
    thread_local std::array<std::string, 5> drawn;
    // The key is a view into drawn[i], which outlives this call. The next drawn row on the same
    // thread overwrites it, so a row has to be laid before another is asked for.
    for (std::size_t i = 0; i < width; ++i)
        keys[i] = drawn[i].assign(LootDropTableController::instance().dropLoot("cny_terrain_table"));
    return keys;
}

void SpecialTerrainHopply::describe(engine::Type<SpecialTerrainHopply>& type) {
    type.field<&SpecialTerrainHopply::hopplyTableName>("hopplyTableName")
        .field<&SpecialTerrainHopply::centerA>("centerA")
        .field<&SpecialTerrainHopply::edgeA>("edgeA")
        .field<&SpecialTerrainHopply::centerB>("centerB")
        .field<&SpecialTerrainHopply::edgeB>("edgeB")
        .field<&SpecialTerrainHopply::flipFlop>("flipFlop");
}

RowPatternTerrain::RowKeys SpecialTerrainHopply::nextRow(bool wide) {
    // The whole row is filled with the edge key, then the middle is replaced: index 2 of five or 1
    // of three. With flipFlop false at the start, rows run A, B, A. Rebuilds and newly added rows
    // share the flag, so the alternation carries on between them.
    RowKeys keys(wide ? 5 : 3, flipFlop ? edgeB : edgeA);
    keys[wide ? 2 : 1] = flipFlop ? centerB : centerA;
    flipFlop = !flipFlop;
    return keys;
}

// ---- Backdrops ------------------------------------------------------------------------------------

void BackdropTerrain::observe() {
    // The handlers call through this object, so the virtual terrainSpeedChange reaches the derived
    // class; a backdrop that doesn't override it ignores speed changes.
    engine::Ref<engine::Object> owner = this;
    NotificationServer& hub = NotificationServer::instance();
    hub.addObserver(owner, "TerrainDidChangeNotification",
                    [this](const engine::Value& v) { terrainDidChange(v); });
    hub.addObserver(owner, "TerrainSpeedChangeNotification",
                    [this](const engine::Value& v) { terrainSpeedChange(v); });
    // The parent is noted now because terrainDidChange later moves the backdrop away from it. The
    // backdrop must therefore still hang under the camera when this runs.
    if (SceneObject* shown = backdrop(); shown && shown->transform().parent())
        parentCamera = &shown->transform().parent()->sceneObject();
}

void BackdropTerrain::terrainDidChange(const engine::Value& table) {
    std::string name = lowered(table.asText());
    SceneObject* shown = backdrop();
    for (const std::string& candidate : tableNames()) {
        // The whole name is compared without regard to case, unlike the prefix test of the row
        // patterns.
        if (lowered(candidate) != name) continue;
        if (!shown) return;
        shown->setActive(true);
        engine::Transform* camera = parentCamera ? &parentCamera->transform() : nullptr;
        if (camera) shown->transform().setParent(camera->parent());
        return;
    }
    // Reached when no table name matched, so an empty list hides the backdrop on every change.
    cleanUp();
}

void BackdropTerrain::cleanUp() {
    SceneObject* shown = backdrop();
    // Outside play the backdrop keeps its parent and its active state.
    if (!world().isPlaying() || !shown) return;
    if (parentCamera) shown->transform().setParent(&parentCamera->transform());
    shown->setActive(false);
}

void SpecialTerrainOcean::describe(engine::Type<SpecialTerrainOcean>& type) {
    type.field<&SpecialTerrainOcean::waterOverlay>("waterOverlay")
        .field<&SpecialTerrainOcean::oceanTableNames>("oceanTableNames")
        .field<&SpecialTerrainOcean::forwardSpeed>("forwardSpeed")
        .field<&SpecialTerrainOcean::reverseSpeed>("reverseSpeed");
}

void SpecialTerrainSpace::describe(engine::Type<SpecialTerrainSpace>& type) {
    type.field<&SpecialTerrainSpace::spaceBackground>("spaceBackground")
        .field<&SpecialTerrainSpace::spaceTableName>("spaceTableName")
        .field<&SpecialTerrainSpace::forwardSpeed>("forwardSpeed")
        .field<&SpecialTerrainSpace::reverseSpeed>("reverseSpeed")
        .operation<&SpecialTerrainSpace::bootstrap>("bootstrap");
}

void SpecialTerrainSpace::terrainSpeedChange(const engine::Value& forward) {
    // The value is the direction flag posted by TerrainMachine::setMovementDirection: true picks
    // forwardSpeed, false reverseSpeed.
    if (spaceBackground)
        worldLinks::setBackgroundScroll(*spaceBackground, forward.asBool() ? forwardSpeed : reverseSpeed);
}

// ---- Western --------------------------------------------------------------------------------------

namespace {
// Used both to load and to save the count; a different key would leave counts already saved
// behind.
constexpr std::string_view counterKey = "GunGunUnlockDeathCounter";
}

void SpecialTerrainWestern::describe(engine::Type<SpecialTerrainWestern>& type) {
    type.field<&SpecialTerrainWestern::spaceTableName>("spaceTableName")
        .field<&SpecialTerrainWestern::unlockCharacterID>("unlockCharacterID")
        .field<&SpecialTerrainWestern::enemiesToKill>("enemiesToKill");
}

void SpecialTerrainWestern::start() {
    NotificationServer::instance().addObserver(engine::Ref<engine::Object>(this),
                                               "TerrainDidChangeNotification",
                                               [this](const engine::Value& v) { terrainDidChange(v); });
}

void SpecialTerrainWestern::terrainDidChange(const engine::Value& table) {
    if (lowered(table.asText()) != lowered(spaceTableName)) {
        if (world().isPlaying()) specialShouldEnd();
        return;
    }
    // The same table can be announced repeatedly, as TerrainMachine::terrainLightsNeedUpdate does.
    // The flag keeps a repeat from reloading the count.
    if (!didStart) specialShouldStart();
}

void SpecialTerrainWestern::specialShouldStart() {
    // Once the character is unlocked nothing is counted; didStart stays false, so the question is
    // asked again at the next matching announcement.
    if (worldLinks::characterIsUnlocked(unlockCharacterID)) return;
    deathCounter = worldLinks::savedInt(counterKey);
    // A second observer would count each death twice, so a direct call while already started just
    // reloads the saved count.
    if (!didStart)
        NotificationServer::instance().addObserver(engine::Ref<engine::Object>(this),
                                                   "EnemyDidDieNotification", [this] { enemyWasKilled(); });
    didStart = true;
}

void SpecialTerrainWestern::specialShouldEnd() {
    didStart = false;
    // Names the death notification alone, because the terrain observer from start() must still
    // hear when this table returns.
    NotificationServer::instance().removeObserver(engine::Ref<engine::Object>(this),
                                                  "EnemyDidDieNotification");
}

void SpecialTerrainWestern::enemyWasKilled() {
    ++deathCounter;
    // With a threshold of 100, the hundredth kill stores the character ID and then the count. The
    // count isn't reset, so later kills store the ID again until the character is unlocked; from
    // then on neither value is written.
    if (deathCounter >= enemiesToKill) {
        if (worldLinks::characterIsUnlocked(unlockCharacterID)) return;
        worldLinks::saveString("SecretUnlockCharacterID", unlockCharacterID);
    }
    worldLinks::saveInt(counterKey, deathCounter);
}

void SpecialTerrainWestern::cleanUp() {
    if (world().isPlaying()) specialShouldEnd();
}

}  // namespace zorbly
