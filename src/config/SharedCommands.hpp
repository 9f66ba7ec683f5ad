#pragma once
#include <functional>
#include <string_view>

namespace zorbly {

class Command;
class CommandDispatch;

/// The commands of the configuration language itself: script calls, conditionals, expressions,
/// environment writers and notifications.
class SharedCommands {
public:
    /// Registers the language's commands, then the content commands that the game installs.
    static void registerSharedCommands();
    /// The game's content commands (loot tables, missions, difficulty levels, ...), registered
    /// right after the language's own.
    static void setContentCommands(std::function<void(CommandDispatch&)> registrar);

    static bool checkArgCount(Command& command, int minArgs);
    /// "yes" is 1, "no" 0, any other name its environment integer, 0 or less counting as 0.
    static int evaluateString(std::string_view raw);
    static void clearEnvCache(Command& command);

    static void runScript(Command& command);
    static void addCommand(Command& command);
    static void evaluate(Command& command);
    static void setArgs(Command& command);
    static void setExternalURL(Command& command);
    /// `setEnv` and its kin: token 1 the key, token 2 the value.
    static void setEnv(Command& command);
    static void tallCharacter(Command& command);
    static void secretCharacter(Command& command);
    static void postNotification(Command& command);
    static void echo(Command& command);
    static void ifElseBranch(Command& command);
};

}  // namespace zorbly
