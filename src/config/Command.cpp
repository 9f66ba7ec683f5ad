/*
 * Splits a tab-separated line into a command name and its arguments, and fills "${name}"
 * placeholders in single tokens. setCommand keeps the raw line and a lowercase token list made
 * from it; the argument getters read that list, and recapitalize rebuilds it with the original
 * case. Expansion is separate: lexToken works on the token it is given and takes values from the
 * environment and from a lookup installed by setPlayerValues.
 */
#include "config/Command.hpp"

#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/scene/PerWorld.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
engine::PerWorld<Command::PlayerValues> playerValues;

/// The names between "{" and "}", in order, repeats included.
std::vector<std::string> referencedNames(std::string_view token) {
    std::vector<std::string> names;
    std::string name;
    bool collecting = false;
    for (char c : token) {
        if (c == '}' && !name.empty()) names.push_back(std::exchange(name, {}));
        // The "$" is not checked here, so a plain "{x}" is collected too; lexToken then finds no
        // "${x}" to replace and leaves it as it is.
        if (c == '{' || c == '}')
            collecting = c == '{';
        else if (collecting)
            name += c;
    }
    return names;
}
}  // namespace

void Command::lexInto(std::string_view line, bool lowercaseEverything, std::vector<std::string>& tokens) {
    // Written over the tokens already there, so that a command read again and again reuses their storage.
    std::size_t count = 0;
    for (std::size_t at = 0; at <= line.size();) {
        std::size_t end = std::min(line.find('\t', at), line.size());
        // Empty fields are dropped, so two tabs in a row act as one and argument positions count
        // only the fields that hold text.
        if (end > at) {
            if (count == tokens.size()) tokens.emplace_back();
            std::string& token = tokens[count++];
            token.assign(line.substr(at, end - at));
            if (lowercaseEverything)
                for (char& c : token) c = text::lower(c);
        }
        at = end + 1;
    }
    // Cuts off tokens left from a longer earlier line.
    tokens.resize(count);
}

std::vector<std::string> Command::lexLineTSV(std::string_view line, bool lowercaseEverything) {
    std::vector<std::string> tokens;
    lexInto(line, lowercaseEverything, tokens);
    return tokens;
}

void Command::setCommand(std::string_view line) {
    success = true;
    rawCommand.assign(line);
    error.clear();
    lexInto(rawCommand, true, argList);
}

// Positions stay the same, but changes made directly to argList are lost, since it is read again
// from rawCommand.
void Command::recapitalize() { lexInto(rawCommand, false, argList); }

std::string_view Command::commandName() const {
    return argList.empty() ? "NOP" : std::string_view(argList[0]);
}

void Command::setError(std::string_view text) {
    // Stays false until the next setCommand, which also clears the error text.
    success = false;
    error.assign(text).append(" :: ").append(rawCommand);
}

const std::string* Command::operator[](int index) const {
    return index >= 0 && index < argCount() ? &argList[static_cast<std::size_t>(index)] : nullptr;
}

std::string Command::textForArg(int index) const {
    const std::string* token = (*this)[index];
    return token ? *token : std::string();
}

int Command::intForArg(int index) const {
    const std::string* token = (*this)[index];
    // An absent argument gives missingInt, whereas floatForArg gives 0, which a caller cannot tell
    // from a written 0.
    return token ? Tarnwick::MathfExtensions::parseInt(*token) : missingInt;
}

float Command::floatForArg(int index) const {
    const std::string* token = (*this)[index];
    return token ? Tarnwick::MathfExtensions::parseFloat(*token) : 0.0f;
}

const std::string* Command::argForFlag(std::string_view flag) const {
    int at = indexForArg(flag, argList);
    // Without the test, a missing flag's -1 would become index 0 and return the command name. A
    // flag that is the last token has no value and gives null.
    return at < 0 ? nullptr : (*this)[at + 1];
}

int Command::indexForArg(std::string_view arg, const std::vector<std::string>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == arg) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> Command::slicedArgList(int start) const {
    std::vector<std::string> slice;
    for (int i = std::max(start, 0); i < argCount(); ++i) slice.emplace_back(text::trim(argList[i]));
    return slice;
}

std::string Command::joinedArgs(int start) const { return joinArgs(slicedArgList(start)); }

std::string Command::joinArgs(const std::vector<std::string>& list) { return text::join(list, "\t"); }

std::string Command::lexToken(std::string_view token) {
    if (!text::contains(token, "${")) return std::string(token);
    std::string expanded(token);
    // Names come from the original token, so one that appears only inside an inserted value is not
    // looked up.
    for (const std::string& name : referencedNames(token))
        expanded = text::replaceAll(expanded, "${" + name + "}", replacementFor(name));
    return std::string(text::trim(expanded));
}

std::string Command::replacementFor(std::string_view name) {
    if (name == "br") return "\n";
    // The environment is asked first and hides a player value of the same name. A name found in
    // neither place yields a visible message within the text, and the command's success is not
    // changed.
    if (auto value = EnvironmentController::stringForKey(name)) return std::string(*value);
    if (*playerValues)
        if (auto value = (*playerValues)(name)) return *std::move(value);
    return "cannot find value for " + std::string(name);
}

void Command::setPlayerValues(PlayerValues lookup) { *playerValues = std::move(lookup); }

}  // namespace zorbly
