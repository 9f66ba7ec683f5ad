#include "game/GameController.hpp"
#include "economy/PlayerStore.hpp"
#include "foundation/text/AsciiCase.hpp"

namespace zorbly {

namespace {
constexpr int tryOutRuns = 3;

/// No try-out in force: the key is absent, empty or "none".
bool noTryOut(const std::optional<std::string>& key) {
    return !key || key->empty() || Tarnwick::AsciiCase::equalsIgnoringCase(*key, "none");
}
}  // namespace

void GameController::tryCharacter(std::string characterID) {
    PlayerStore& store = PlayerStore::current();
    // A try-out started during another keeps the player's own pilot as the one to restore.
    if (store.stringForKey("currentTryCharacterKey") != store.stringForKey("character selected"))
        store.setStringForKey("previousToTryCharacter",
                              store.stringForKey("character selected").value_or(""));
    store.setStringForKey("currentTryCharacterKey", characterID);
    store.setStringForKey("character selected", characterID);
    setPlayerInt("tryCharacterCountdown", tryOutRuns);
    currentCharacterKey = std::move(characterID);
}

void GameController::decrementTryCharacter() {
    PlayerStore& store = PlayerStore::current();
    const std::optional<std::string> tried = store.stringForKey("currentTryCharacterKey");
    if (noTryOut(tried)) return;
    if (*tried != currentCharacterKey) {
        store.setStringForKey("currentTryCharacterKey", "none");
        return;
    }
    const int left = playerInt("tryCharacterCountdown") - 1;
    setPlayerInt("tryCharacterCountdown", left);
    if (left < 0) resetTryCharacter();
}

void GameController::resetTryCharacter() {
    PlayerStore& store = PlayerStore::current();
    // Buying a pilot from its banner calls this with no try-out in force: the selection stays.
    if (noTryOut(store.stringForKey("currentTryCharacterKey"))) return;
    store.setStringForKey("character selected", store.stringForKey("previousToTryCharacter").value_or(""));
    store.setStringForKey("currentTryCharacterKey", "none");
}

}  // namespace zorbly
