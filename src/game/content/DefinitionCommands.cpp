/*
 * Registers the two status commands and the score tier command, and handles the status ones by
 * passing their arguments on to the debug status and to the notification server. ContentCommands
 * registers the same three names with handlers of its own, so a change to a name or to its
 * behaviour concerns both classes.
 */
#include "game/content/DefinitionCommands.hpp"

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/LocalizationController.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "services/segments/SegmentController.hpp"
#include "tools/debug/DebugStatusController.hpp"

namespace zorbly {

void DefinitionCommands::registerCommands(CommandDispatch& dispatch) {
    dispatch.registerFunction("systemStatus", systemStatus);
    dispatch.registerFunction("showStatus", showStatus);
    dispatch.registerFunction("setScoreSegmentTiers", SegmentController::setScoreSegmentTiers);
}

void DefinitionCommands::systemStatus(Command& command) {
    const std::string* system = command[1];
    const std::string* status = command[2];
    // Either argument may be absent and is then passed on as an empty string.
    DebugStatusController::setStatusForSystem(system ? *system : "", status ? *status : "");
}

void DefinitionCommands::showStatus(Command& command) {
    const std::string* key = command[1];
    // Without a key there is no text to look up, so the command reports an error and posts
    // nothing.
    if (!key) return command.setError("syntax error");
    Tarnwick::NotificationServer::instance().postNotification("ShowStatusBannerNotification",
                                                              LocalizationController::stringForKey(*key));
}

}  // namespace zorbly
