#include "config/CommandDispatch.hpp"

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

namespace {
engine::PerWorld<CommandDispatch> shared;

/// " (in script "x", file:line)" for a line of the configuration text, else nothing.
std::string placeOf(std::string_view line) {
    const auto* configuration = engine::World::current().findObjectOfType<ConfigurationController>();
    const std::optional<std::string> place = configuration ? configuration->placeOfLine(line) : std::nullopt;
    return place ? " (in " + *place + ")" : std::string();
}

void logTooDeep(std::string_view line) {
    Tarnwick::VDebug::LogError("[COMMAND] scripts nested too deep, dropped: " + std::string(line));
}
}  // namespace

CommandDispatch& CommandDispatch::dispatcher() { return shared.get(); }

void CommandDispatch::registerFunction(std::string_view name, Handler handler) {
    if (EnvironmentController::boolForKey("debug command registers"))
        Tarnwick::VDebug::Log("command registered: " + std::string(name));
    commands_.insert_or_assign(text::lowered(name), std::move(handler));
}

bool CommandDispatch::pushCommandQueue() {
    if (!canPushCommandQueue()) return false;
    commandStack_.emplace_back();
    return true;
}

void CommandDispatch::popCommandQueue() {
    if (commandStack_.size() > 1) commandStack_.pop_back();
}

void CommandDispatch::addCommands(std::span<const std::string> lines) {
    commandStack_.back().insert(commandStack_.back().end(), lines.begin(), lines.end());
}

bool CommandDispatch::pushCommand(std::string line) {
    if (!pushCommandQueue()) {
        logTooDeep(line);
        return false;
    }
    addCommand(std::move(line));
    return true;
}

std::optional<std::string> CommandDispatch::nextCommand() {
    while (commandStack_.back().empty()) {
        if (commandStack_.size() == 1) return std::nullopt;
        commandStack_.pop_back();
    }
    std::string line = std::move(commandStack_.back().front());
    commandStack_.back().pop_front();
    return line;
}

void CommandDispatch::processCommandQueue() {
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
    } nesting(processing_);
    if (processing_ == 1) linesThisRun_ = 0;
    // Processing is tested after each line, not before the first: a stopped dispatcher still runs one.
    while (auto line = nextCommand()) {
        if (++linesThisRun_ > maxLinesPerRun) {
            Tarnwick::VDebug::LogError("[COMMAND] scripts ran more than " + std::to_string(maxLinesPerRun) +
                                       " lines; the rest dropped, from: " + *line);
            commandStack_.assign(1, {});
            return;
        }
        marshall(*line);
        if (!canProcess_) return;
    }
}

void CommandDispatch::execute(std::string_view line) {
    if (dispatcher().pushCommand(std::string(line))) go();
}

void CommandDispatch::execute(std::span<const std::string> lines) {
    CommandDispatch& self = dispatcher();
    if (!self.pushCommandQueue()) return logTooDeep(lines.empty() ? "" : lines.front());
    self.addCommands(lines);
    go();
}

void CommandDispatch::splitAndExecute(std::string_view block) { execute(text::split(block, "\n")); }

void CommandDispatch::run(std::string_view name) { execute("run\t" + std::string(name)); }

void CommandDispatch::marshall(std::string_view line) {
    if (line.empty()) return;
    theCommand_.setCommand(line);
    if (!executeCommand(theCommand_)) {
        Tarnwick::VDebug::Log("<color=red>Unknown Command: " + std::string(line) + " </color>" +
                              placeOf(line));
    } else if (!theCommand_.success) {
        Tarnwick::VDebug::Log("<color=yello>Command Failed: " + theCommand_.error + " </color>");
    }
}

bool CommandDispatch::executeCommand(Command& command) {
    auto found = commands_.find(command.commandName());
    if (found == commands_.end()) return false;
    // A handler may register or clear commands while it runs, so it runs from a copy.
    Handler handler = found->second;
    handler(command);
    return true;
}

}  // namespace zorbly
