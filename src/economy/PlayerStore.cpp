/*
 * Keeps every value as text and converts on the way in and out, so a concrete store supplies only
 * text access. Reads parse the text from textForKey() anew at each call, and number writes go
 * through setStringForKey().
 */
#include "economy/PlayerStore.hpp"

#include "engine/scene/PerWorld.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
const engine::PerWorld<std::shared_ptr<PlayerStore>> installed;
}

float PlayerStore::floatForKey(std::string_view key, float fallback) const {
    const std::string* text = textForKey(key);
    return text ? Tarnwick::MathfExtensions::parseFloat(*text) : fallback;
}

void PlayerStore::setFloatForKey(std::string_view key, float value) {
    setStringForKey(key, engine::text::formatFloat(value));
}

bool PlayerStore::boolForKey(std::string_view key) const {
    const std::string* text = textForKey(key);
    return text && Tarnwick::MathfExtensions::parseBool(*text);
}

PlayerStore& PlayerStore::current() {
    // The first call in a world creates the in-memory store. A later install() replaces it without
    // copying its values over, so fetch the reference again rather than keep it.
    std::shared_ptr<PlayerStore>& store = *installed;
    if (!store) store = std::make_shared<MapPlayerStore>();
    return *store;
}

void PlayerStore::install(std::shared_ptr<PlayerStore> store) { *installed = std::move(store); }

std::optional<std::string> MapPlayerStore::stringForKey(std::string_view key) const {
    const std::string* text = textForKey(key);
    return text ? std::optional(*text) : std::nullopt;
}

const std::string* MapPlayerStore::textForKey(std::string_view key) const {
    // Each call on this thread overwrites the buffer, but the returned pointer aims at the map's
    // own value and so survives further lookups.
    thread_local std::string lowered;  // the key, lowered into kept room
    Tarnwick::AsciiCase::lowerInto(lowered, key);
    const auto found = values_.find(lowered);
    return found == values_.end() ? nullptr : &found->second;
}

void MapPlayerStore::setStringForKey(std::string_view key, std::string value) {
    values_[Tarnwick::AsciiCase::lowered(key)] = std::move(value);
}

}  // namespace zorbly
