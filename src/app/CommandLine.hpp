#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// What the player asked for on the command line.
struct CommandLine {
    std::optional<std::pair<int, int>> size;  // --size WxH, in window units
    std::string dataFolder;                   // --data-dir; empty: the XDG one
    std::string contentFolder;                // --content; empty: found beside the program
    std::string virtualPadCommands;           // --virtual-pad; empty: none
    /// --flag NAME=VALUE, in order; they override the build-time flags of the same name.
    std::vector<std::pair<std::string, std::string>> flags;
    /// Set when the program should stop at once with `exitCode`, after printing `message`.
    std::optional<int> exitCode;
    std::string message;

    /// The flags as build-time arguments: "-NAME", "VALUE", ...
    std::vector<std::string> flagArguments() const;
};

/// A check for a number option: the text must be a finite number from `low` to `high` (whole, when
/// `whole`), else a plain message naming the range. Both programs' options go through it, so that
/// "nan", "1e300" or twenty digits are refused alike and no message prints a huge number.
std::function<std::string(const std::string&)> numberFrom(double low, double high, bool whole);
/// The number that `numberFrom` accepted, read again.
double numberIn(const std::string& text);

/// Reads the options; a bad one gives exit code 2 and a one-line message.
CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace app
