/*
 * Finds a secret pilot that the player has earned and hands it over at the hangar.
 * checkForPendingUnlock asks dueSecretCharacter for an id, waits, asks again and posts a
 * notification; the observer added in start receives it and runs unlockSecretCharacter, which
 * records the ownership, saves and then shows the pilot. So start has to run before a check can
 * lead to an unlock. canBeGiven stands at both ends, in the search and in the unlock itself.
 */
#include "characters/SecretCharacterUnlocker.hpp"

#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "player/pickups/PowerupController.hpp"

ENGINE_REGISTER(zorbly::SecretCharacterUnlocker);

namespace zorbly {

void SecretCharacterUnlocker::describe(engine::Type<SecretCharacterUnlocker>& type) {
    type.operation<&SecretCharacterUnlocker::checkForPendingUnlock>("checkForPendingUnlock")
        .operation<&SecretCharacterUnlocker::unlockSecretCharacter>("unlockSecretCharacter");
}

SecretCharacterUnlocker* SecretCharacterUnlocker::instance() {
    return engine::World::current().findObjectOfType<SecretCharacterUnlocker>();
}

// The prize machine's secret draw posts the same notification.
void SecretCharacterUnlocker::start() {
    Tarnwick::NotificationServer::instance().addObserver(
        this, "SecretCharacterShouldUnlockNotification",
        [this](const engine::Value& id) { unlockSecretCharacter(id.asText()); });
}

bool SecretCharacterUnlocker::canBeGiven(std::string_view characterID) {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    // Lower-cased because the roster stores its ids that way and compares them exactly. An empty
    // id, an unknown pilot, an owned one or a scene without a roster all give false.
    return !characterID.empty() && roster && roster->getCharacterInfo(text::lowered(characterID)) &&
           !EconomyController::itemIsUnlocked(text::lowered(characterID));
}

std::optional<std::string> SecretCharacterUnlocker::collectedCharacter() const {
    const int needed = EnvironmentController::intForKey(collectablesNeededKey);
    const PowerupController* powerups = PowerupController::instance();
    // A needed count of 0 must stop here: a counter of 0 would pass the test "0 >= 0" below and
    // give the pilot away at once.
    if (needed <= 0 || !powerups) return std::nullopt;
    // The first match wins. Another pilot that is due as well is found on a later check, since
    // canBeGiven skips the first once it is owned.
    for (const auto& [key, meta] : powerups->collectables)
        if (!meta.counterKey.empty() && EconomyController::playerIntForKey(meta.counterKey) >= needed &&
            canBeGiven(meta.stopCollectingUnlock))
            return text::lowered(meta.stopCollectingUnlock);
    return std::nullopt;
}

std::optional<std::string> SecretCharacterUnlocker::dueSecretCharacter() {
    const std::optional<std::string> pending = EconomyController::playerStringForKey(pendingKey);
    if (pending && !pending->empty()) {
        // The roster must be filled before this is asked: an id that it does not know fails here
        // and is wiped from the player's record.
        if (canBeGiven(*pending)) return text::lowered(*pending);
        EconomyController::setPlayerStringForKey(pendingKey, std::string());
    }
    return collectedCharacter();
}

// A due daily reward takes the hangar's screen for itself; the pilot waits for the next visit.
void SecretCharacterUnlocker::checkForPendingUnlock() {
    // The flag keeps a second check during the delay from scheduling a second unlock.
    // dueSecretCharacter comes last because it may write to the player's record.
    if (unlockScheduled_ || EconomyController::dailyRewardAvailable() || !dueSecretCharacter()) return;
    unlockScheduled_ = true;
    Tarnwick::AnimationHelper::playAfterDelay(*this, hangarDelay, [this] {
        unlockScheduled_ = false;
        // Asked afresh, since the pilot may have been given in another way during the delay.
        if (const std::optional<std::string> id = dueSecretCharacter())
            Tarnwick::NotificationServer::instance().postNotification(
                "SecretCharacterShouldUnlockNotification", *id);
    });
}

// The pilot is owned before anything is shown, so that leaving the screen early cannot lose it.
void SecretCharacterUnlocker::unlockSecretCharacter(const std::string& characterID) {
    // A repeated notification for the same pilot ends here, without a second banner.
    if (!canBeGiven(characterID)) return;
    const std::string id = text::lowered(characterID);
    Tarnwick::VDebug::LogGreen("[SECRET] Unlocking secret pilot " + id);
    EconomyController::unlockItem(id);
    // Only a pending entry that names this pilot is cleared; another pending pilot waits for its
    // own turn.
    if (text::equalsIgnoringCase(EconomyController::playerStringForKey(pendingKey).value_or(""), id))
        EconomyController::setPlayerStringForKey(pendingKey, std::string());
    // One save after both writes keeps the ownership and the cleared entry together.
    EconomyController::save();
    if (CharacterSelectionController* carousel = CharacterSelectionController::instance())
        carousel->show(id, false);
    if (GameController* game = GameController::instance())
        game->showPanelWithName("SecretUnlockBanner", bannerDelay);
}

}  // namespace zorbly
