// A wave's choices, drawn from the wave's own random stream: which enemies come and in what order,
// the spawn point, the enemies' orientation, the movement and the fleet's formation.
#include "world/waves/WaveDefinition.hpp"

#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "foundation/containers/TextRoom.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/waves/WaveStreams.hpp"

namespace zorbly {

namespace {
// The draws here that name a stream name this one, so adding, dropping or reordering one changes
// what the later draws give.
constexpr std::string_view spawnsKey = WaveDefinition::ENEMIES_RANDOM_KEY;

LootDropTableController& loot() { return LootDropTableController::instance(); }

// Empty text and "none" in any case mean the same, so "", "None" and "NONE" all stand for no
// choice.
bool isNone(std::string_view text) { return text.empty() || text::equalsIgnoringCase(text, "none"); }

// The cast needs the drawable enumerators to sit at 0 to count - 1. One placed at count or above
// never comes up, and reordering the enum changes what is drawn.
template <class E>
E drawEnum(int count) {
    return static_cast<E>(drawIndex(spawnsKey, count));
}
}  // namespace

// An empty list gives the default key without a draw, so the stream does not move.
const std::string& WaveDefinition::drawFrom(const std::vector<engine::KeptText>& list) const {
    if (list.empty()) return defaultEnemyKey();
    return list[static_cast<std::size_t>(drawIndex(spawnsKey, static_cast<int>(list.size())))];
}

// The id is one the wave holds, not a copy: it stands until the wave's lists are refilled, at its
// next play.
const std::string& WaveDefinition::nextEnemy() {
    switch (pickType) {
        case WaveEnemyPickType::pickOne:
            // The first call of a play draws and the later ones repeat its answer. preload()
            // clears it for the next play, while continueWave() does not, so a continued wave
            // keeps its enemy.
            if (!pickOneEnemy) pickOneEnemy = drawFrom(activeEnemyList);
            return *pickOneEnemy;
        case WaveEnemyPickType::shuffle:
            // Reads the bag that preload() filled, not activeEnemyList, so the two have to be
            // refilled together.
            return activeEnemyBag.Next();
        case WaveEnemyPickType::random:
            return drawFrom(activeEnemyList);
        case WaveEnemyPickType::sequential:
            break;
    }
    if (activeEnemyList.empty()) return defaultEnemyKey();
    // The index outlives a play and the new list may be shorter, so it is checked before use, not
    // after the increment. With three ids the calls read 0, 1 and 2, and the 3 left behind becomes
    // 0 at the next call.
    if (enemyIndex >= static_cast<int>(activeEnemyList.size()) || enemyIndex < 0) enemyIndex = 0;
    return activeEnemyList[static_cast<std::size_t>(enemyIndex++)];
}

// No value means that the loot table was not found. That differs from an empty list, which a
// `list` filter without enemies gives.
std::optional<std::vector<std::string>> WaveDefinition::chooseEnemyList() const {
    std::vector<engine::KeptText> list;
    if (!chooseEnemyListInto(list)) return std::nullopt;
    return std::vector<std::string>(list.begin(), list.end());
}

// Where this returns false, `list` still holds its earlier contents, so the caller must look at
// the result before using it, as preload() does.
bool WaveDefinition::chooseEnemyListInto(std::vector<engine::KeptText>& list) const {
    switch (enemyFilter) {
        case MultiListType::list:
            Tarnwick::TextRoom::assign(list, enemies);
            return true;
        case MultiListType::lootTable:
        case MultiListType::lootBag:
        // The three loot kinds are treated alike: the table's whole contents are taken without a
        // draw, and pickType later decides in nextEnemy() which id comes.
        case MultiListType::chunkedLootBag: {
            thread_local std::string table;
            Tarnwick::AsciiCase::lowerInto(table, enemyLootTable);
            const auto* all = loot().allLootInTable(table);
            if (!all) return false;
            Tarnwick::TextRoom::assign(list, *all);
            return true;
        }
        case MultiListType::tags: {
            EnemyInfoController* registry = EnemyInfoController::instance();
            if (registry) {
                // One list for every wave: the first play of each in a launch takes no room of its own.
                thread_local std::vector<std::string> tags;
                // With addRandomTags set this draws from the spawn stream, so even asking for the
                // tags moves it.
                combinedEnemyTagsInto(tags);
                registry->allEnemyIDsThatMatchTags(tags, list);
            } else {
                list.clear();
            }
            // Only the tag and default branches put in the default enemy themselves. The others
            // may return true with an empty list, which preload() catches.
            if (list.empty()) list.emplace_back(defaultEnemyKey());
            return true;
        }
        default:
            Tarnwick::VDebug::Log("Enemy Filter exited to default");
            list.assign(1, engine::KeptText(defaultEnemyKey()));
            return true;
    }
}

// The match is exact, case included: "animals" gives "animal", while "Animals" or an unlisted
// theme gives an empty view, which the caller takes as no tag.
std::string_view WaveDefinition::themeToTag(std::string_view theme) {
    if (theme == "animals") return "animal";
    if (theme == "bots") return "bot";
    if (theme == "food") return "food";
    return {};
}

std::vector<std::string> WaveDefinition::combinedEnemyTags() const {
    std::vector<std::string> combined;
    combinedEnemyTagsInto(combined);
    return combined;
}

// Replaces what `combined` held, then adds the theme's tag, the drawn tags and the terrain tag in
// that order. Nothing here removes duplicates.
void WaveDefinition::combinedEnemyTagsInto(std::vector<std::string>& combined) const {
    Tarnwick::TextRoom::assign(combined, enemyTags);
    if (myController && myController->currentQuest) {
        const std::string_view tag = themeToTag(nameOf(myController->currentQuest->currentTheme));
        if (!tag.empty()) Tarnwick::TextRoom::append(combined, text::trim(tag));
    }
    if (addRandomTags) {
        // The cast drops the fraction, so a difficulty of 2.9 asks for chunk 2.
        const int chunk = static_cast<int>(difficulty(randomTagChunkType));
        const std::string_view drawn = loot().dropChunkedLoot(randomTagChunkedTable, chunk, spawnsKey);
        // One drawn row may carry several tags: "bird, None, bot" adds "bird" and "bot".
        for (const std::string& part : text::split(drawn, ","))
            if (!text::equalsIgnoringCase(text::trim(part), "none")) combined.emplace_back(text::trim(part));
    }
    if (useTerrainTags) combined.push_back(terrainTag);
}

// A view of the drawn row (of the loot table or of `spawns`), or of "none".
std::string_view WaveDefinition::chooseSpawnPoint() const {
    const std::string& table = randomSpawnTable;  // the loot tables are found in any case
    const int counter = myController ? myController->valueForCountType(spawnChunkCountType) : 0;
    std::string_view drawn;
    switch (waveSpawnType) {
        case WaveSpawnType::lootTable:
            drawn = loot().dropLoot(table, spawnsKey);
            break;
        case WaveSpawnType::lootBag:
            drawn = loot().dropLootFromBag(table, spawnsKey);
            break;
        case WaveSpawnType::chunkedLootTable:
            drawn = loot().dropChunkedLoot(table, counter, spawnsKey);
            break;
        case WaveSpawnType::chunkedLootBag:
            drawn = loot().dropChunkedLootFromBag(table, counter, spawnsKey);
            break;
        case WaveSpawnType::randomList:
            // With no spawns listed `drawn` stays empty, and the return below turns that into
            // "none".
            if (!spawns.empty())
                drawn =
                    spawns[static_cast<std::size_t>(drawIndex(spawnsKey, static_cast<int>(spawns.size())))];
            break;
    }
    return isNone(drawn) ? std::string_view("none") : drawn;
}

void WaveDefinition::chooseActiveSpawnPoint() {
    // The assignment copies the view into the wave's own string, so the key no longer depends on
    // the table's row. Without a controller it stays "none".
    activeSpawnPointKey = chooseSpawnPoint();
    if (isNone(activeSpawnPointKey) && myController) activeSpawnPointKey = myController->defaultSpawnPoint;
}

void WaveDefinition::chooseOrientation() {
    // Only `random` draws, and only among the enumerators 0 to 3. A fixed orientation leaves the
    // stream where it was.
    activeOrientation = enemyOrientation == WaveEnemyOrientation::random ? drawEnum<WaveEnemyOrientation>(4)
                                                                         : enemyOrientation;
}

WaveFormationMovementType WaveDefinition::movementType() const {
    if (formationMovement != WaveFormationMovementType::random) return formationMovement;
    WaveFormationMovementType drawn;
    // A zoneJumper is thrown back and drawn again, so it comes only where the content names it,
    // and the number of draws varies. Two calls may differ, which is why preload() keeps the
    // answer in activeMovement.
    do drawn = drawEnum<WaveFormationMovementType>(8);
    while (drawn == WaveFormationMovementType::zoneJumper);
    return drawn;
}

// A random formation is drawn anew at each call, so a caller that needs the same fleet twice must
// keep the key.
std::string WaveDefinition::fleetKey() const {
    const WaveFormationType formation =
        formationType == WaveFormationType::random ? drawEnum<WaveFormationType>(6) : formationType;
    return formationToKey(formation);
}

std::string WaveDefinition::formationToKey(WaveFormationType formation) {
    // Cloud is the starting value, so a formation without a case below gets the cloud key.
    std::string_view key = "fleet cloud key";
    switch (formation) {
        case WaveFormationType::vee:
            key = "fleet vee key";
            break;
        case WaveFormationType::square:
            key = "fleet square key";
            break;
        case WaveFormationType::diamond:
            key = "fleet diamond key";
            break;
        case WaveFormationType::row:
            key = "fleet row key";
            break;
        default:
            break;
    }
    auto name = EnvironmentController::stringForKey(key);
    // An empty result means that the environment has no string for the key.
    return name ? std::string(*name) : std::string();
}

}  // namespace zorbly
