/*
 * Holds the tables that tie each wave enumeration's numbers to their authored names. The unnamed
 * parameter only selects the overload by its type, which is how nameOf finds the right table
 * before scanning it for a matching value. Each table covers every enumerator in the header, and
 * the two must be changed together: a value without a row is logged as "?".
 */
#include "world/waves/WaveTypes.hpp"

namespace zorbly {

std::span<const engine::EnumName> enumNames(WaveShape) {
    // Static storage keeps the table alive after the return; the span only points at it.
    static constexpr engine::EnumName names[] = {
        {"spline", 0}, {"fleet", 1}, {"boss", 2}, {"command", 3}, {"single", 4}};
    return names;
}
std::span<const engine::EnumName> enumNames(WaveSpawnType) {
    static constexpr engine::EnumName names[] = {
        {"lootTable", 0}, {"randomList", 1}, {"lootBag", 2}, {"chunkedLootTable", 3}, {"chunkedLootBag", 4}};
    return names;
}
std::span<const engine::EnumName> enumNames(WaveFormationType) {
    static constexpr engine::EnumName names[] = {{"random", 0}, {"cloud", 1},   {"vee", 2},
                                                 {"square", 3}, {"diamond", 4}, {"row", 5}};
    return names;
}
std::span<const engine::EnumName> enumNames(WaveFormationMovementType) {
    // The number in a row counts, not its position: nameOf compares it with the cast value, so
    // frustrum, 6, finds "frustrum".
    static constexpr engine::EnumName names[] = {{"random", 0},      {"straight", 1},  {"waitThenTurn", 2},
                                                 {"outThenBack", 3}, {"wiggle", 4},    {"zoneJumper", 5},
                                                 {"frustrum", 6},    {"zoneHoming", 7}};
    return names;
}
std::span<const engine::EnumName> enumNames(WaveEnemyOrientation) {
    static constexpr engine::EnumName names[] = {
        {"random", 0}, {"forward", 1}, {"towardsPlayer", 2}, {"downScreen", 3}};
    return names;
}
std::span<const engine::EnumName> enumNames(WaveEndTriggerType) {
    static constexpr engine::EnumName names[] = {
        {"timedWave", 0}, {"lessThanUnits", 1}, {"lessThanHealth", 2}};
    return names;
}
std::span<const engine::EnumName> enumNames(WaveEnemyPickType) {
    static constexpr engine::EnumName names[] = {
        {"sequential", 0}, {"random", 1}, {"shuffle", 2}, {"pickOne", 3}};
    return names;
}
std::span<const engine::EnumName> enumNames(WaveCountType) {
    static constexpr engine::EnumName names[] = {{"count", 0}, {"maxHealth", 1}};
    return names;
}
std::span<const engine::EnumName> enumNames(MissionWaveType) {
    // These numbers differ from WaveSpawnType's for like-named kinds: lootBag is 6 here and 2
    // there.
    static constexpr engine::EnumName names[] = {
        {"list", 0},           {"lootTable", 1}, {"tags", 2}, {"command", 3}, {"chunkedLootTable", 4},
        {"chunkedLootBag", 5}, {"lootBag", 6}};
    return names;
}

}  // namespace zorbly
