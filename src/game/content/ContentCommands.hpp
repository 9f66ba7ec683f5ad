#pragma once

namespace zorbly {

class Command;
class CommandDispatch;

/// The configuration commands that define content through other parts of the game: status
/// lines, random values, loot tables, difficulty levels and score tiers.
class ContentCommands {
public:
    /// Has the configuration language register these with its own commands, in this world.
    static void install();
    static void registerCommands(CommandDispatch& dispatch);

    /// "systemStatus <system> <status>".
    static void systemStatus(Command& command);
    /// "showStatus <text key>": shows the localised text on the status banner.
    static void showStatus(Command& command);
};

}  // namespace zorbly
