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
    bool canPushCommandQueue() const { return depth_ < maxQueueDepth; }
    std::size_t queueDepth() const { return depth_; }
    void addCommand(std::string_view line);
    void addCommands(std::span<const std::string> lines);
    bool pushCommand(std::string_view line);
    /// Takes the next line to run into `line`, dropping the queues it empties; false when there
    /// is none.
    bool nextCommand(std::string& line);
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
    // A queue of the stack: its lines from `next` to `count` are still to run. The queues above
    // the top and the texts of lines that have run are kept for the lines queued next, so that a
    // script run again queues its lines without allocating.
    struct Queue {
        std::vector<std::string> lines;
        std::size_t next = 0;
        std::size_t count = 0;
    };
    Queue& top() { return commandStack_[depth_ - 1]; }
    void clearQueues();

    std::vector<Queue> commandStack_ = std::vector<Queue>(1);
    std::size_t depth_ = 1;            // queues on the stack, the first always among them
    std::deque<std::string> running_;  // the line each nesting of processCommandQueue runs
    bool canProcess_ = true;
    int processing_ = 0;            // calls of processCommandQueue under way, nested ones included
    std::size_t linesThisRun_ = 0;  // lines run since the outermost of them began
    std::unordered_map<std::string, Handler, text::ExactHash, std::equal_to<>> commands_;
    Command theCommand_;
};

}  // namespace zorbly
