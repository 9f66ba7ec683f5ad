/*
 * Joins pushed values into one player text and reads them back through a single cursor. The typed
 * reads share that cursor, so they must come in the order the values were pushed. Pushes stay in
 * memory until save, and load drops the ones not saved and rewinds the cursor.
 */
#include "economy/state/GameStateList.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

using Tarnwick::MathfExtensions;

GameStateList::GameStateList(std::string key) : stateKey_(std::move(key)) { load(); }

void GameStateList::load() {
    reset();
    const std::optional<std::string> text = EconomyController::playerStringForKey(stateKey_);
    // Empty text means no values; the split below would make one empty value of it.
    if (!text || text->empty()) return;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text->find(separator, start);
        // For the last piece comma is npos, and substr cuts the overlong count at the end of the
        // text. "a,,b" gives a, an empty value and b.
        gameState_.push_back(text->substr(start, comma - start));
        if (comma == std::string::npos) return;
        start = comma + separator.size();
    }
}

void GameStateList::reset() {
    gameState_.clear();
    readIndex_ = 0;
}

void GameStateList::pushState(std::string_view stateObject) { gameState_.emplace_back(stateObject); }
void GameStateList::pushState(int stateObject) { gameState_.push_back(std::to_string(stateObject)); }
void GameStateList::pushState(float stateObject) {
    gameState_.push_back(engine::text::formatFloat(stateObject));
}
void GameStateList::pushState(double stateObject) {
    gameState_.push_back(engine::text::formatDouble(stateObject));
}
void GameStateList::pushState(bool stateObject) { gameState_.push_back(stateObject ? "True" : "False"); }

void GameStateList::save() const {
    std::string text;
    for (std::size_t i = 0; i < gameState_.size(); ++i) text.append(i ? separator : "").append(gameState_[i]);
    EconomyController::setPlayerStringForKey(stateKey_, text);
}

void GameStateList::removeFromState() const { EconomyController::removeKey(stateKey_); }

const std::string* GameStateList::next() {
    const int at = readIndex_++;
    // The pointer leads into gameState_, so a push, load or reset can invalidate it; the readers
    // use it at once.
    return at < stateCount() ? &gameState_[static_cast<std::size_t>(at)] : nullptr;
}

int GameStateList::nextInt(int defaultValue) {
    const std::string* value = next();
    return value ? MathfExtensions::parseInt(*value) : defaultValue;
}

float GameStateList::nextFloat(float defaultValue) {
    const std::string* value = next();
    return value ? MathfExtensions::parseFloat(*value) : defaultValue;
}

double GameStateList::nextDouble(double defaultValue) {
    const std::string* value = next();
    return value ? MathfExtensions::parseDouble(*value) : defaultValue;
}

bool GameStateList::nextBool(bool defaultValue) {
    const std::string* value = next();
    return value ? MathfExtensions::parseBool(*value) : defaultValue;
}

std::string GameStateList::nextString(std::string defaultValue) {
    const std::string* value = next();
    return value ? *value : defaultValue;
}

engine::DateTime GameStateList::nextDate(engine::DateTime defaultValue) {
    const std::string* value = next();
    if (!value) return defaultValue;
    const std::optional<engine::DateTime> date = engine::DateTime::parse(*value);
    if (date) return *date;
    // Text that is no date counts as missing, but it has been consumed, so the following reads
    // stay aligned.
    Tarnwick::VDebug::LogWarning("Could not parse Time format: " + *value);
    return defaultValue;
}

}  // namespace zorbly
