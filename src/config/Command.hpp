#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

/// One line of the command language: its TAB-separated tokens (empty ones dropped), typed reads of
/// them, and the slot in which a handler reports that the line failed.
class Command {
public:
    std::string rawCommand;
    std::vector<std::string> argList;  // token 0 is the command name
    bool success = false;
    std::string error;

    /// Splits at every TAB and drops the empty pieces; nothing is trimmed or unquoted.
    static std::vector<std::string> lexLineTSV(std::string_view line, bool lowercaseEverything);

    /// Takes a new line: lower-cased tokens, success, no error.
    void setCommand(std::string_view line);
    /// The same tokens in the line's own letter case.
    void recapitalize();
    /// Token 0, or "NOP" for a line without tokens.
    std::string_view commandName() const;
    void setError(std::string_view text);
    const std::string& toString() const { return rawCommand; }

    int argCount() const { return static_cast<int>(argList.size()); }
    /// The token at `index`, or none past the end.
    const std::string* operator[](int index) const;
    /// The token at `index`, or the empty text past the end.
    std::string textForArg(int index) const;
    /// -99999 for a missing token, so handlers can tell it from 0; 0 for one that is not a number.
    int intForArg(int index) const;
    float floatForArg(int index) const;
    /// The token after the first one equal to `flag`, or none.
    const std::string* argForFlag(std::string_view flag) const;
    static int indexForArg(std::string_view arg, const std::vector<std::string>& list);
    /// The tokens from `start` on, each trimmed.
    std::vector<std::string> slicedArgList(int start) const;
    std::string joinedArgs(int start) const;
    /// As `joinedArgs`; an empty slice gives the empty text.
    std::string subCommand(int start) const { return joinedArgs(start); }
    static std::string joinArgs(const std::vector<std::string>& list);

    /// The token with every "${name}" replaced by `replacementFor` (name), trimmed.
    static std::string lexToken(std::string_view token);
    static std::string replacementFor(std::string_view name);
    /// Where `replacementFor` looks after the environment: the player's values, which the game installs.
    using PlayerValues = std::function<std::optional<std::string>(std::string_view name)>;
    static void setPlayerValues(PlayerValues lookup);

    static constexpr int missingInt = -99999;

private:
    static void lexInto(std::string_view line, bool lowercaseEverything, std::vector<std::string>& tokens);
};

}  // namespace zorbly
