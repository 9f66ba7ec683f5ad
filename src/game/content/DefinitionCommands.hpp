#pragma once

namespace zorbly {

class Command;
class CommandDispatch;

/// The configuration commands that report status lines and define the score tiers; the content
/// commands' registrar adds them beside the loot, dice and difficulty commands.
class DefinitionCommands {
public:
    static void registerCommands(CommandDispatch& dispatch);

    /// "systemStatus <system> <status>".
    static void systemStatus(Command& command);
    /// "showStatus <text key>": shows the localised text on the status banner.
    static void showStatus(Command& command);
};

}  // namespace zorbly
