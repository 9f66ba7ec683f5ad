/*
 * Hands SharedCommands one callback that registers the loot table, randomness and difficulty
 * commands, in that order, on the dispatcher passed to it.
 */
#include "game/ContentCommands.hpp"

#include "config/CommandDispatch.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "game/deterministic/Randomness.hpp"
#include "game/playlist/DifficultyController.hpp"

namespace zorbly {

void installContentCommands() {
    SharedCommands::setContentCommands([](CommandDispatch& dispatch) {
        LootDropTableController::registerCommands(dispatch);
        Randomness::registerCommands(dispatch);
        DifficultyController::registerCommands(dispatch);
    });
}

}  // namespace zorbly
