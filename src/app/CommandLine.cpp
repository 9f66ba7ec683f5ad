/*
 * Turns argv into a CommandLine that main either runs or answers with a message and an exit code.
 * CLI11 does the parsing, and checkSize and checkFlag refuse badly formed values while it runs.
 * Afterwards add() splits the accepted texts into numbers and name-value pairs, relying on those
 * checks. numberFrom and numberIn pair up in the same way for numeric options: the first vets a
 * text, the second converts it.
 */
#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace app {

namespace {
constexpr int largestSide = 16384;

std::optional<int> side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops where the number does, so the end must also be the text's end: "960x2"
    // reads 960 and is refused. An empty text and a leading plus sign give an error.
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > largestSide)
        return std::nullopt;
    return value;
}

std::string checkSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos || !side(text.substr(0, x)) || !side(text.substr(x + 1)))
        return "expected WIDTHxHEIGHT, such as 540x960";
    return {};
}

std::string checkFlag(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return "expected NAME=VALUE";
    return {};
}

void add(CommandLine& line, const std::string& size, const std::vector<std::string>& flags) {
    if (!size.empty()) {
        const auto x = size.find('x');
        // checkSize has let this text through, so both sides hold a value; without that check the
        // dereferences would be undefined.
        line.size = {*side(size.substr(0, x)), *side(size.substr(x + 1))};
    }
    for (const std::string& flag : flags) {
        // The first equals sign splits the flag: A=b=c gives the name A and the value b=c, and A=
        // gives an empty value.
        const auto equals = flag.find('=');
        line.flags.emplace_back(flag.substr(0, equals), flag.substr(equals + 1));
    }
}

/// CLI11 reports over several lines; the player gets the first, and where to look for more.
std::string oneLine(const CLI::Error& error) {
    std::string text = error.what();
    text = text.substr(0, text.find('\n'));
    return "zorbly: " + text + " (see zorbly --help)";
}
}  // namespace

std::function<std::string(const std::string&)> numberFrom(double low, double high, bool whole) {
    return [low, high, whole](const std::string& text) -> std::string {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also reads "nan" and "inf", which isfinite turns away. With `whole` set, 3.0
        // passes and 3.5 does not.
        const bool fits = error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) &&
                          value >= low && value <= high && (!whole || std::floor(value) == value);
        if (fits) return {};
        return fmt::format("expected {} from {} to {}, not \"{}\"", whole ? "a whole number" : "a number",
                           low, high, text.size() > 12 ? text.substr(0, 12) + "..." : text);
    };
}

double numberIn(const std::string& text) {
    double value = 0;
    // A text that does not parse leaves the 0 in place, so this cannot tell a bad text from a
    // zero.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::vector<std::string> CommandLine::flagArguments() const {
    std::vector<std::string> arguments;
    for (const auto& [name, value] : flags) {
        arguments.push_back("-" + name);
        arguments.push_back(value);
    }
    return arguments;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    std::string size;
    std::vector<std::string> flags;
    CLI::App parser("Zorbly: a vertical arcade shooter.", "zorbly");
    parser.set_version_flag("--version", std::string("zorbly ") + ZORBLY_VERSION);
    parser.add_option("--size", size, "window size in units, such as 540x960")->check(checkSize);
    parser.add_option("--data-dir", line.dataFolder, "folder for saves and settings");
    parser.add_option("--content", line.contentFolder, "folder of the game's content");
    parser.add_option("--virtual-pad", line.virtualPadCommands,
                      "for developers: plug in a pad worked by the lines of this file, such as a named pipe "
                      "(tap a, press dpdown, release dpdown, axis leftx -1, wait 30)");
    parser.add_option("--flag", flags, "override a build-time flag, NAME=VALUE (repeatable)")
        ->check(checkFlag)
        ->take_all();
    try {
        parser.parse(argc, argv);
        // Reached only after a successful parse: help, version and errors leave parse() by an
        // exception.
        add(line, size, flags);
    } catch (const CLI::CallForVersion& version) {
        // CLI11 derives CallForVersion from Success, and Success from ParseError, so the handlers
        // must run from narrowest to widest; otherwise --version would print the help.
        line.exitCode = 0;
        line.message = version.what();
    } catch (const CLI::Success&) {
        line.exitCode = 0;
        line.message = parser.help();
    } catch (const CLI::ParseError& error) {
        line.exitCode = 2;
        line.message = oneLine(error);
    }
    return line;
}

}  // namespace app
