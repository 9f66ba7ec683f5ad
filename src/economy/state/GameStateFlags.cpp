/*
 * Single flags are read and written through mask, and changes end in save, which does nothing
 * without a key.
 */
#include "economy/state/GameStateFlags.hpp"

#include "economy/player/EconomyController.hpp"

namespace zorbly {

GameStateFlags::GameStateFlags(std::int32_t rawValue) : flagInt_(rawValue) {}

// stateKey_ is declared before flagInt_, so it is set first and the lookup can read it; key itself
// is already moved from.
GameStateFlags::GameStateFlags(std::string key)
    : stateKey_(std::move(key)), flagInt_(EconomyController::playerIntForKey(*stateKey_, 0)) {}

std::uint32_t GameStateFlags::mask(int indexNumber) {
    // Shifting by a negative count or by 32 and more is undefined, hence the check; index 3 gives
    // 8.
    return indexNumber >= 0 && indexNumber < 32 ? 1u << indexNumber : 0u;
}

bool GameStateFlags::flagIsSet(int indexNumber) const {
    return (static_cast<std::uint32_t>(flagInt_) & mask(indexNumber)) != 0;
}

void GameStateFlags::setFlag(int indexNumber, bool stateValue) {
    const std::uint32_t bits = static_cast<std::uint32_t>(flagInt_);
    flagInt_ = static_cast<std::int32_t>(stateValue ? bits | mask(indexNumber) : bits & ~mask(indexNumber));
    save();
}

void GameStateFlags::clear(std::int32_t value) {
    flagInt_ = value;
    save();
}

void GameStateFlags::save() const {
    if (stateKey_) EconomyController::setPlayerIntForKey(*stateKey_, flagInt_);
}

void GameStateFlags::removeFromState() const {
    if (stateKey_) EconomyController::removeKey(*stateKey_);
}

}  // namespace zorbly
