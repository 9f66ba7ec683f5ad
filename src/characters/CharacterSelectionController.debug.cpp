/*
 * Unlocks the roster's purchasable pilots, or their variants by suffix, straight in the economy;
 * without a roster it does nothing.
 */
#include "characters/CharacterSelectionController.hpp"
#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "economy/player/EconomyController.hpp"

namespace zorbly {

void CharacterSelectionController::debugUnlockPurchasable(std::string_view suffix) {
    SpecialCharacterController* roster = SpecialCharacterController::instance();
    if (!roster) return;
    for (const CharacterMeta* pilot : roster->orderedCharacters()) {
        if (!pilot->canBePurchased()) continue;
        const std::string id = pilot->characterID + std::string(suffix);
        // The pilot's id is compared without the suffix, so the piggy is passed over in both the
        // normal and the gold round.
        if (pilot->characterID == "goodguy_piggy" || id == "goodguy_piggy" || id == "goodguy_piggy_gold")
            continue;
        EconomyController::unlockItem(id);
    }
}

}  // namespace zorbly
