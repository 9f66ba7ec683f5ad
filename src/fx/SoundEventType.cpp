/*
 * Ties sound event numbers to text names in one table and turns an event value back into its name.
 * enumNames() hands out the table as a span, and soundEventName() searches that same span, so a
 * name is written in one place. The stored number is what links a row to an enum value; the row's
 * position plays no part.
 */
#include "fx/SoundEventType.hpp"

#include <algorithm>

namespace zorbly {

// The argument is left unnamed because its type alone selects this overload.
std::span<const engine::EnumName> enumNames(SoundEventType) {
    // Static storage keeps the rows alive after the call, which the returned span needs since it
    // owns nothing. A new event needs a row here with the enum's own number, or soundEventName()
    // reports it as none.
    static constexpr engine::EnumName names[] = {
        {"none", 0},
        {"buttonClick", 1},
        {"panelIn", 2},
        {"panelOut", 3},
        {"playerShot", 4},
        {"playerHit", 5},
        {"playerDeath", 6},
        {"shieldHit", 7},
        {"shieldUp", 8},
        {"extraLife", 9},
        {"gunLoopTier1", 10},
        {"gunLoopTier2", 11},
        {"gunLoopTier3", 12},
        {"gunLoopTier4", 13},
        {"missileLaunch", 14},
        {"missileCharge", 15},
        {"missileHit", 16},
        {"enemyHit", 17},
        {"enemyExplode", 18},
        {"bigExplosion", 19},
        {"bossExplode", 20},
        {"bossAppear", 21},
        {"bossWarning", 22},
        {"enemyCustomShootSound", 23},
        {"enemyShot", 24},
        {"pickupPowerup", 25},
        {"pickupCoin", 26},
        {"pickupShield", 27},
        {"pickupMissile", 28},
        {"powerupUpgrade", 29},
        {"coinBurst", 30},
        {"coinLand", 31},
        {"ticketReward", 32},
        {"engineStart", 33},
        {"missionComplete", 34},
        {"missionFail", 35},
        {"continuePlay", 36},
        {"countdownTick", 37},
        {"newCharacterUnlockSound", 38},
        {"sameCharacterUnlockSound", 39},
        {"countdownEnd", 40},
        {"unlockSecretCharacterEvent", 41},
        {"ballBounce", 42},
        {"critterMorph", 43},
        {"highScore", 44},
        {"levelUp", 45},
        {"prizeSweep", 46},
        {"prizeDrop", 47},
        {"prizeClick", 48},
        {"prizeStart", 49},
        {"boxSwell", 50},
        {"boxBurst", 51},
        {"giftActivate", 52},
        {"giftExpand", 53},
        {"giftShake", 54},
        {"characterPackUnlockSound", 55},
        {"giftExplode", 56},
        {"notEnoughCurrency", 57},
        {"purchase", 58},
        {"waveStart", 59},
        {"towHook", 60},
        {"towBoom", 61},
        {"sidekickShot", 62},
        {"laserShot", 63},
        {"chainsaw", 64},
        {"bulletHit", 65},
        {"rareCoin", 66},
        {"smallExplosion", 67},
        {"achievement", 68},
        {"dailyReward", 69},
        {"swoosh", 70},
        {"pressIn", 71},
        {"pressOut", 72},
        {"error", 73},
        {"floatyNumber", 74},
        {"bonusRound", 75},
        {"warningSiren", 76},
        {"enemyAppear", 77},
        {"tutorialStep", 78},
        {"goldenCharacterUnlockSound", 79},
        {"shopOpen", 80},
    };
    return names;
}

std::string_view soundEventName(SoundEventType type) {
    const auto names = enumNames(type);
    const auto found = std::find_if(names.begin(), names.end(), [type](const engine::EnumName& n) {
        return n.value == static_cast<int>(type);
    });
    // A value without a row gives the text none, the same as event 0, so callers cannot tell the
    // two apart by name. For example 4 gives playerShot and 500 gives none.
    return found == names.end() ? std::string_view("none") : found->name;
}

}  // namespace zorbly
