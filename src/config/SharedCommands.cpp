/*
 * Gives scripts their basic commands by registering handlers with the world's dispatcher under the
 * names that script lines use. A handler checks its token count, then mostly either writes
 * environment values or queues further lines for the dispatcher to run. Token 0 is the command's
 * name, so a minimum of 2 promises that token 1 is there, while later tokens may be null.
 * Conditions and computed values go through one evaluator, which reads names from the same
 * environment that the writers fill. A content registrar has to be set before registration, which
 * is when it is called.
 */
#include "config/SharedCommands.hpp"

#include <array>
#include <string>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LogicEvaluator.hpp"
#include "engine/scene/PerWorld.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly {

namespace {
struct Shared {
    LogicEvaluator evaluator;
    // Empty until setContentCommands() is called; registration tests for that, since calling an
    // empty std::function throws.
    std::function<void(CommandDispatch&)> contentCommands;
};
// One evaluator and one registrar for each world, so worlds do not share them.
engine::PerWorld<Shared> shared;

constexpr std::string_view tooDeep = "scripts nested too deep";

// A null value, such as a token that the line left out, is passed on as none and not as an empty
// text.
void store(std::string_view key, const std::string* value) {
    EnvironmentController::addEnvironmentValueForKey(
        value ? std::optional<std::string>(*value) : std::nullopt, key);
}

/// Commands that write token 2 under a fixed prefix and token 1.
struct PrefixedWriter {
    std::string_view name;
    std::string_view prefix;
};
// The prefixes end in a space because token 1 is joined straight on: "sethealth" with tokens
// "boss" and "50" stores 50 under "enemy health boss".
constexpr std::array<PrefixedWriter, 6> prefixedWriters{{
    {"sethealth", "enemy health "},
    {"setdamage", "bullet damage "},
    {"setinterval", "bullet interval "},
    {"setdelay", "bullet delay "},
    {"setvolume", "sound volume "},
    {"setsound", "sound key "},
}};
// All of these names share setEnv(), which stores token 2 as text whatever type the name suggests.
constexpr std::array<std::string_view, 7> environmentWriters{
    "setEnv", "setGlobal", "setconfig", "setconfigStringArray", "setConfigIntArray", "setConfigFloatArray",
    "setDate"};

/// Pushes a queue of lines that run next, as a call.
void call(Command& command, std::span<const std::string> lines) {
    CommandDispatch& dispatch = CommandDispatch::dispatcher();
    // Without a queue of their own the lines must not be added, as they would land among the
    // caller's.
    if (!dispatch.pushCommandQueue()) return command.setError(tooDeep);
    dispatch.addCommands(lines);
}
}  // namespace

void SharedCommands::registerSharedCommands() {
    const std::pair<std::string_view, void (*)(Command&)> commands[] = {
        {"run", runScript},
        {"addCommand", addCommand},
        {"evaluate", evaluate},
        {"setArgs", setArgs},
        {"setExternalURL", setExternalURL},
        {"tallCharacter", tallCharacter},
        {"secretCharacter", secretCharacter},
        {"postNotification", postNotification},
        {"echo", echo},
        {"if", ifElseBranch},
    };
    CommandDispatch& dispatch = CommandDispatch::dispatcher();
    for (const auto& [name, handler] : commands) dispatch.registerFunction(name, handler);
    for (std::string_view name : environmentWriters) dispatch.registerFunction(name, setEnv);
    for (const PrefixedWriter& writer : prefixedWriters)
        dispatch.registerFunction(writer.name, [prefix = writer.prefix](Command& command) {
            if (checkArgCount(command, 2)) store(std::string(prefix) + *command[1], command[2]);
        });
    // Runs last, when every shared name is already registered.
    if (shared->contentCommands) shared->contentCommands(dispatch);
}

void SharedCommands::setContentCommands(std::function<void(CommandDispatch&)> registrar) {
    shared->contentCommands = std::move(registrar);
}

bool SharedCommands::checkArgCount(Command& command, int minArgs) {
    if (command.argCount() >= minArgs) return true;
    command.setError("syntax error");
    return false;
}

int SharedCommands::evaluateString(std::string_view raw) {
    return shared->evaluator.evaluateString(raw, [](std::string_view name) {
        if (name == "yes") return 1;
        if (name == "no") return 0;
        int value = EnvironmentController::intForKey(name);
        // Names count as zero or more: a stored -3 reads as 0, and a stored 4 as 4.
        return value > 0 ? value : 0;
    });
}

void SharedCommands::clearEnvCache(Command&) { EnvironmentController::instance().clearCache(); }

void SharedCommands::runScript(Command& command) {
    if (!checkArgCount(command, 2)) return;
    ConfigurationController* configuration = ConfigurationController::instance();
    // Read before anything else runs: the record is shared with every nested line. The lines are
    // copied into their queue as they are queued, and nothing runs until the queue is complete.
    const ConfigurationController::Script script =
        configuration ? configuration->scriptWithName(*command[1]) : nullptr;
    CommandDispatch& dispatch = CommandDispatch::dispatcher();
    // The queue is pushed before any line is added, so that the arguments and the script land in
    // it together. An unknown script still gets its queue, holding at most the setArgs line.
    if (!dispatch.pushCommandQueue()) return command.setError(tooDeep);
    if (command.argCount() > 2) {
        thread_local std::string arguments;
        arguments.assign("setArgs\t").append(command.joinedArgs(2));
        // Goes in ahead of the script's lines, which can then read their arguments as argv0, argv1
        // and so on.
        dispatch.addCommand(arguments);
    }
    if (script) dispatch.addCommands(*script);
}

void SharedCommands::addCommand(Command& command) {
    if (!checkArgCount(command, 2)) return;
    // Pushes no queue, unlike "run" and "if": the line joins the queue that the dispatcher is
    // already filling.
    CommandDispatch::dispatcher().addCommand(command.joinedArgs(1));
}

void SharedCommands::evaluate(Command& command) {
    if (!checkArgCount(command, 3)) return;
    std::string key = *command[2];
    EnvironmentController::addEnvironmentValueForKey(std::to_string(evaluateString(*command[1])), key);
}

void SharedCommands::setArgs(Command& command) {
    // Stops at the first missing token. Tokens "a" and "b" become argv0 and argv1; higher argv
    // values from an earlier call keep what they held.
    for (int n = 0; command[n + 1]; ++n) store("argv" + std::to_string(n), command[n + 1]);
}

void SharedCommands::setExternalURL(Command& command) {
    if (!checkArgCount(command, 3)) return;
    // Tokens 3, 4 and 5 hold the phone stores' values; every other edition takes token 2.
    auto edition = static_cast<int>(EnvironmentController::marketplace());
    bool phoneStore = edition <= static_cast<int>(EnvironmentMarketplace::amazon);
    // A phone edition numbered 1 takes token 4. Only tokens 1 and 2 are checked for, so a phone
    // store whose token is missing stores none.
    store(*command[1], command[phoneStore ? 3 + edition : 2]);
}

void SharedCommands::setEnv(Command& command) {
    if (!checkArgCount(command, 2)) return;
    store(*command[1], command[2]);
}

void SharedCommands::tallCharacter(Command& command) {
    if (!checkArgCount(command, 2)) return;
    std::string id = *command[1];
    store(id + " logo position", command[2]);
    store(id + " fitout offset", command[3]);
}

void SharedCommands::secretCharacter(Command& command) {
    if (!checkArgCount(command, 2)) return;
    EnvironmentController::addEnvironmentValueForKey("yes", *command[1] + " is secret");
}

void SharedCommands::postNotification(Command& command) {
    if (!checkArgCount(command, 2)) return;
    const std::string* text = command[2];
    // Without token 2 the notification is still posted, with an empty value.
    Tarnwick::NotificationServer::instance().postNotification(*command[1],
                                                              text ? engine::Value(*text) : engine::Value());
}

// Does nothing, but its name is registered, so script lines that use it find a handler.
void SharedCommands::echo(Command&) {}

void SharedCommands::ifElseBranch(Command& command) {
    // Checked first because the search below starts at token 2, past the command's name and the
    // condition.
    if (command.argCount() <= 2) return command.setError("syntax error");
    std::vector<std::string> branch;
    bool holds = evaluateString(*command[1]) != 0;
    // The first "else" ends the true branch, even one that belongs to an "if" nested inside that
    // branch.
    auto elseAt = std::find(command.argList.begin() + 2, command.argList.end(), "else");
    if (holds) {
        for (auto token = command.argList.begin() + 2; token != elseAt; ++token)
            if (*token != "then") branch.push_back(*token);
    } else if (elseAt != command.argList.end()) {
        // Takes everything after the first "else", so chains work: "if 0 then a else if 1 then b"
        // has its "else" at token 4, and tokens 5 on give "if 1 then b", which runs as a line of
        // its own.
        branch = command.slicedArgList(static_cast<int>(elseAt - command.argList.begin()) + 1);
    }
    // The branch is joined back into one line and queued as a call. A false condition without
    // "else" leaves it empty, and no queue is pushed.
    if (!branch.empty()) call(command, std::array{Command::joinArgs(branch)});
}

}  // namespace zorbly
