#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/Command.hpp"
#include "config/TextHelpers.hpp"

namespace zorbly {

/// Runs command lines: a registry of command names to handlers and a stack of line queues, so a
/// handler can call a script (push a queue) that runs before the rest of its own.
class CommandDispatch {
public:
    using Handler = std::function<void(Command&)>;
    /// Queues on the stack at most; a script that calls itself stops here with an error.
    static constexpr std::size_t maxQueueDepth = 100;
    /// Lines one call of `processCommandQueue` (with the calls nested in it) runs at most: scripts
    /// that call themselves more than once would otherwise run 2^100 lines within the depth. The
    /// rest is dropped with an error. A world that runs many small texts (the fuzzer) lowers it.
    std::size_t maxLinesPerRun = 100'000;

    static CommandDispatch& dispatcher();

    void registerFunction(std::string_view name, Handler handler);
    void clearCommandRegistry() { commands_.clear(); }
    bool isRegistered(std::string_view name) const { return commands_.contains(name); }

    /// False, and nothing pushed, when the stack is full.
    bool pushCommandQueue();
    void popCommandQueue();
    bool canPushCommandQueue() const { return commandStack_.size() < maxQueueDepth; }
    std::size_t queueDepth() const { return commandStack_.size(); }
    void addCommand(std::string line) { commandStack_.back().push_back(std::move(line)); }
    void addCommands(std::span<const std::string> lines);
    bool pushCommand(std::string line);
    std::optional<std::string> nextCommand();
    void processCommandQueue();

    static void go() { dispatcher().processCommandQueue(); }
    static void execute(std::string_view line);
    static void execute(std::span<const std::string> lines);
    /// Splits at every line feed; empty lines are ignored when they run.
    static void splitAndExecute(std::string_view block);
    /// Runs the configuration script of that name.
    static void run(std::string_view name);

    void marshall(std::string_view line);
    bool executeCommand(Command& command);
    void stopProcessing() { canProcess_ = false; }
    void startProcessing() { canProcess_ = true; }
    bool canProcess() const { return canProcess_; }

private:
    std::vector<std::deque<std::string>> commandStack_ = std::vector<std::deque<std::string>>(1);
    bool canProcess_ = true;
    int processing_ = 0;            // calls of processCommandQueue under way, nested ones included
    std::size_t linesThisRun_ = 0;  // lines run since the outermost of them began
    std::unordered_map<std::string, Handler, text::ExactHash, std::equal_to<>> commands_;
    Command theCommand_;
};

}  // namespace zorbly
