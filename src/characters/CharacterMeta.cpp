/*
 * Keeps a pilot's experience and level and moves them to and from the player's stored values. An
 * award passes from addXP, which counts it for the run, to bankXP, which turns it into levels by
 * xpForNextLevel and saves the result. loadCustomisations reads the same keys back.
 */
#include "characters/CharacterMeta.hpp"

#include "characters/SpecialCharacterController.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/KeptText.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/playlist/DifficultyController.hpp"

namespace zorbly {

namespace {
constexpr float bankDelay = 0.75f;  // seconds from the award to the pilot's experience
}

void CharacterMeta::addXP(int amount, bool applyDifficultyMultiplier) {
    // The product is cut to a whole number: 15 at a factor of 1.5 counts as 22.
    if (applyDifficultyMultiplier)
        if (const DifficultyController* difficulty = DifficultyController::instance())
            amount = static_cast<int>(static_cast<float>(amount) * difficulty->experienceMultiplier());
    roundXP += amount;
    SpecialCharacterController* roster = SpecialCharacterController::instance();
    if (!roster) return bankXP(amount);
    const engine::KeptText id(characterID);  // shared with the other awards in flight: no text of its own
    // The pilot is looked up again by id when the delay ends, so an award whose roster or pilot is
    // gone by then is dropped.
    Tarnwick::AnimationHelper::playAfterDelay(*roster, bankDelay, [id, amount] {
        if (SpecialCharacterController* r = SpecialCharacterController::instance())
            if (CharacterMeta* pilot = r->getCharacterInfo(id)) pilot->bankXP(amount);
    });
}

void CharacterMeta::bankXP(int amount) {
    xp += amount;
    // One award can pass several levels and the rest carries over: at level 1 with 100 needed, 130
    // becomes level 2 and 30.
    while (xp >= xpForNextLevel()) {
        xp -= xpForNextLevel();
        ++level;
        if (VerticalProgressionController* progression = VerticalProgressionController::instance())
            progression->pilotDidLevelUp(*this);
    }
    thread_local std::string key;  // put together in room kept from award to award
    EconomyController::setPlayerIntForKey(key.assign(characterID).append("_xp"), xp);
    EconomyController::setPlayerIntForKey(key.assign(characterID).append("_level"), level);
}

void CharacterMeta::loadCustomisations() {
    xp = EconomyController::playerIntForKey(characterID + "_xp", 0);
    // Kept at 1 or more, because xpForNextLevel uses level - 1 as a list index.
    level = std::max(1, EconomyController::playerIntForKey(characterID + "_level", 1));
    selectedTerrain = EconomyController::playerStringForKey(characterID + "_terrain").value_or("");
    selectedShip = EconomyController::playerStringForKey(characterID + "_ship").value_or("");
}

int CharacterMeta::xpForNextLevel() const {
    const std::vector<int>& steps = EnvironmentController::intListForKey("pilot xp per level");
    const int index = level - 1;
    // An entry below 1 counts as 1, so that no level comes without experience. Past the list's
    // end, level 7 needs 700.
    if (index < static_cast<int>(steps.size())) return std::max(1, steps[index]);
    return 100 * level;
}

}  // namespace zorbly
