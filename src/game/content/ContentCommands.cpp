/*
 * Adds the content commands to a configuration dispatch and handles two of them here. install()
 * hands registerCommands to SharedCommands; when that function is called with a dispatch, it adds
 * its own handlers and then lets the dice, loot, difficulty and mission classes add theirs. A
 * handler reads its arguments by position, where a missing one comes back as a null pointer.
 */
#include "game/content/ContentCommands.hpp"

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/LocalizationController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/deterministic/Randomness.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "services/segments/SegmentController.hpp"
#include "tools/debug/DebugStatusController.hpp"
#include "tools/exhibition/ExhibitionPanels.hpp"

namespace zorbly {

// Passes the function itself and does not call it, so no command is added to a dispatch at this
// point.
void ContentCommands::install() { SharedCommands::setContentCommands(registerCommands); }

void ContentCommands::registerCommands(CommandDispatch& dispatch) {
    dispatch.registerFunction("systemStatus", systemStatus);
    dispatch.registerFunction("showStatus", showStatus);
    Randomness::registerCommands(dispatch);
    LootDropTableController::registerCommands(dispatch);
    DifficultyController::registerCommands(dispatch);
    DailyMissionController::registerCommands(dispatch);
    dispatch.registerFunction("setScoreSegmentTiers", SegmentController::setScoreSegmentTiers);
    dispatch.registerFunction("merchadinfo", MerchAdPanel::AddAdInfo);
}

void ContentCommands::systemStatus(Command& command) {
    const std::string* system = command[1];
    const std::string* status = command[2];
    // A missing argument becomes an empty string instead of an error: "systemStatus loot" sets the
    // status of "loot" to "".
    DebugStatusController::setStatusForSystem(system ? *system : "", status ? *status : "");
}

void ContentCommands::showStatus(Command& command) {
    const std::string* key = command[1];
    // The key is dereferenced below, so a command without one has to stop here with an error and
    // no banner.
    if (!key) return command.setError("syntax error");
    Tarnwick::NotificationServer::instance().postNotification("ShowStatusBannerNotification",
                                                              LocalizationController::stringForKey(*key));
}

}  // namespace zorbly
