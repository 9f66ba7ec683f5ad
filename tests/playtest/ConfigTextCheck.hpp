#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace playtest {

/// Reads every command line of the configuration text of a booted game as its commands' readers
/// would: the command is one the game knows, it has as many values as its reader takes, and each is
/// of the kind the reader wants (a number, a whole number, yes or no, a date, a range) or names
/// something that exists (an enemy, a loot table, a pilot, a template, a script). The game itself
/// takes such lines leniently; here each fault is one line, "file:line: message".
struct ConfigurationFault {
    std::string text;  // "file:line: message"
    std::string line;  // the line as written
    /// The name the fault is about when it is a name that exists nowhere (an enemy, a loot table,
    /// a pilot, a template, a script): the game's own checks complain of it again, in their words.
    std::string unknownName;

    /// Whether a line of the game's own log or validation only says this fault again.
    bool isRestatedBy(const std::string& other) const;
};
std::vector<ConfigurationFault> checkConfigurationText(engine::World& world);

}  // namespace playtest
