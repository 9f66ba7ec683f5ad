#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Value.hpp"

namespace engine {
template <class T>
class Type;
}

// Terrains that behave beyond the plain treadmill: two build their rows by a pattern, two show a
// backdrop while they are current, and one counts kills towards a secret pilot.

namespace zorbly {

class TerrainMachine;

/// Builds the rows of its own terrain by a pattern instead of the machine's shuffle bag.
class RowPatternTerrain : public engine::Component {
public:
    /// Whether the lower-cased name starts with this terrain's table name.
    bool shouldHandleTable(std::string_view tableName) const;
    /// Refills the machine's bag and rebuilds every row at once.
    void replaceTerrainFromTable(const std::string& tableKey, TerrainMachine& terrainMachine);
    void replaceTerrainBlock(int index, TerrainMachine& terrainMachine, bool wide);
    void replaceTerrainBlock(int index, TerrainMachine& terrainMachine, std::string_view terrainKey);
    void addNewTerrain(TerrainMachine& terrainMachine);

protected:
    /// Far left, left, centre, right, far right; the first and last only when wide. Views of the
    /// terrain's own keys, good while the row is laid: a row a second takes no list of its own.
    struct RowKeys {
        std::array<std::string_view, 5> keys;
        std::size_t count = 0;

        RowKeys(std::size_t width, std::string_view key) : count(width) { keys.fill(key); }
        std::string_view& operator[](std::size_t at) { return keys[at]; }
        const std::string_view* begin() const { return keys.data(); }
        const std::string_view* end() const { return keys.data() + count; }
    };
    virtual const std::string& tableName() const = 0;
    virtual std::string_view warningTag() const = 0;
    virtual RowKeys nextRow(bool wide) = 0;
};

/// The festival streets: 45 % of rows drawn block by block from the festival table, the rest one
/// uniform set.
class SpecialTerrainCny : public RowPatternTerrain {
public:
    std::string cnyTableName = "cny_terrain_table";

    static void describe(engine::Type<SpecialTerrainCny>& type);

protected:
    const std::string& tableName() const override { return cnyTableName; }
    std::string_view warningTag() const override { return "[CNY TERRAIN]"; }
    RowKeys nextRow(bool wide) override;
};

/// The crossover terrain: rows alternate between two patterns.
class SpecialTerrainHopply : public RowPatternTerrain {
public:
    std::string hopplyTableName = "hopply_terrain_table";
    std::string hopplyTableNameA = "hopply_terrain_table_a";
    std::string hopplyTableNameB = "hopply_terrain_table_b";
    std::string centerA = "terrain_building_set_hopply_3";
    std::string edgeA = "terrain_building_set_hopply_3";
    std::string centerB = "terrain_building_set_hopply_1";
    std::string edgeB = "terrain_building_set_hopply_2";
    bool flipFlop = false;

    static void describe(engine::Type<SpecialTerrainHopply>& type);

protected:
    const std::string& tableName() const override { return hopplyTableName; }
    std::string_view warningTag() const override { return "[HOPPLY TERRAIN]"; }
    RowKeys nextRow(bool wide) override;
};

/// A backdrop shown while one of its tables is the current terrain: lifted from under the camera
/// to the camera's parent, and put back when another terrain comes.
class BackdropTerrain : public engine::Component {
public:
    engine::Ref<engine::SceneObject> parentCamera;

    void terrainDidChange(const engine::Value& table);
    virtual void terrainSpeedChange(const engine::Value&) {}
    void cleanUp();

protected:
    void observe();
    virtual engine::SceneObject* backdrop() const = 0;
    virtual const std::vector<std::string>& tableNames() const = 0;
};

class SpecialTerrainOcean : public BackdropTerrain {
public:
    engine::Ref<engine::SceneObject> waterOverlay;
    std::vector<std::string> oceanTableNames;
    float forwardSpeed = 0.1f;
    float reverseSpeed = -0.1f;

    static void describe(engine::Type<SpecialTerrainOcean>& type);
    void start() override { observe(); }

protected:
    engine::SceneObject* backdrop() const override { return waterOverlay.get(); }
    const std::vector<std::string>& tableNames() const override { return oceanTableNames; }
};

/// The star field: its texture scrolls one way or the other with the ground.
class SpecialTerrainSpace : public BackdropTerrain {
public:
    engine::Ref<engine::SceneObject> spaceBackground;
    std::vector<std::string> spaceTableName;
    float forwardSpeed = 0.1f;
    float reverseSpeed = -0.1f;

    static void describe(engine::Type<SpecialTerrainSpace>& type);
    void bootstrap() { observe(); }
    void terrainSpeedChange(const engine::Value& forward) override;

protected:
    engine::SceneObject* backdrop() const override { return spaceBackground.get(); }
    const std::vector<std::string>& tableNames() const override { return spaceTableName; }
};

/// Counts kills on the western terrain; at the threshold it names a secret pilot for the unlock
/// offer. The count is kept in the player's values across launches.
class SpecialTerrainWestern : public engine::Component {
public:
    std::string spaceTableName = "western_terrain_table";
    std::string unlockCharacterID;
    int enemiesToKill = 100;
    int deathCounter = 0;
    bool didStart = false;

    static void describe(engine::Type<SpecialTerrainWestern>& type);
    void start() override;
    void terrainDidChange(const engine::Value& table);
    void specialShouldStart();
    void specialShouldEnd();
    void enemyWasKilled();
    void cleanUp();
};

}  // namespace zorbly
