/*
 * Picks the random stream for a key, draws indices from it, and writes string lists as text.
 */
#include "world/waves/WaveStreams.hpp"

#include "engine/scene/PerWorld.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/deterministic/PRNG.hpp"

namespace zorbly {

namespace {
// Only a scene without the controller (a bare test world) draws from here.
struct Fallback {
    PRNG stream{1, "fallback"};
};
const engine::PerWorld<Fallback> fallback;
}  // namespace

PRNG& streamForKey(std::string_view key) {
    DeterministicController* streams = DeterministicController::instance();
    return streams ? streams->RandomForKey(key) : fallback->stream;
}

// An empty range returns before the stream is touched, so it uses up no draw and later results
// stay the same.
int drawIndex(std::string_view key, int count) { return count > 0 ? streamForKey(key).Range(0, count) : 0; }

std::string listForm(const std::vector<std::string>& items) {
    std::string text = "[";
    // Quotes inside an item are not escaped; an empty list gives "[]".
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ",\"" : "\"") + items[i] + "\"";
    return text + "]";
}

}  // namespace zorbly
