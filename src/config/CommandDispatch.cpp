/*
 * Runs command lines from a stack of queues, the top one first. The static entry points push a
 * queue, fill it and call processCommandQueue, whose loop hands line after line to marshall, which
 * parses the line and calls the handler registered for its first token. A handler may use the same
 * entry points: the nested loop then drains the new queue and, unless stopped, the queues under it
 * before that handler gets control back. All nested calls share one stack and one line count.
 */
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
    // The name is stored in lower case because setCommand lower-cases the tokens it is looked up
    // by; registering a name again replaces its handler.
    commands_.insert_or_assign(text::lowered(name), std::move(handler));
}

bool CommandDispatch::pushCommandQueue() {
    if (!canPushCommandQueue()) return false;
    // Dropped queues stay in the vector, so one is added only when all are in use: at depth 3 with
    // 5 stored, index 3 is used again.
    if (depth_ == commandStack_.size()) commandStack_.emplace_back();
    ++depth_;
    top().next = top().count = 0;
    return true;
}

void CommandDispatch::popCommandQueue() {
    // The bottom queue stays, since top() indexes depth_ - 1 and needs a depth of at least 1.
    if (depth_ > 1) --depth_;
}

void CommandDispatch::clearQueues() {
    depth_ = 1;
    top().next = top().count = 0;
}

void CommandDispatch::addCommand(std::string_view line) {
    Queue& queue = top();
    if (queue.count < queue.lines.size())
        queue.lines[queue.count].assign(line);
    else
        queue.lines.emplace_back(line);
    ++queue.count;
}

void CommandDispatch::addCommands(std::span<const std::string> lines) {
    for (const std::string& line : lines) addCommand(line);
}

bool CommandDispatch::pushCommand(std::string_view line) {
    if (!pushCommandQueue()) {
        logTooDeep(line);
        return false;
    }
    addCommand(line);
    return true;
}

bool CommandDispatch::nextCommand(std::string& line) {
    // Leaves each exhausted queue with its counters at 0, so that the bottom one, which is not
    // dropped, fills from its first slot again instead of growing.
    while (top().next == top().count) {
        top().next = top().count = 0;
        if (depth_ == 1) return false;
        --depth_;
    }
    Queue& queue = top();
    line.assign(queue.lines[queue.next++]);
    return true;
}

void CommandDispatch::processCommandQueue() {
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
    } nesting(processing_);
    if (processing_ == 1) linesThisRun_ = 0;
    // Each nesting runs its line from a text of its own: the line's place in its queue may be
    // written over by the lines its handler queues.
    if (running_.size() < static_cast<std::size_t>(processing_)) running_.emplace_back();
    // The outer calls still hold references to their own texts here; adding to the end of a deque
    // leaves those valid, where a vector could move them.
    std::string& line = running_[static_cast<std::size_t>(processing_ - 1)];
    // Processing is tested after each line, not before the first: a stopped dispatcher still runs one.
    while (nextCommand(line)) {
        if (++linesThisRun_ > maxLinesPerRun) {
            Tarnwick::VDebug::LogError("[COMMAND] scripts ran more than " + std::to_string(maxLinesPerRun) +
                                       " lines; the rest dropped, from: " + line);
            clearQueues();
            return;
        }
        marshall(line);
        // The lines left stay queued, and a later call goes on with them.
        if (!canProcess_) return;
    }
}

void CommandDispatch::execute(std::string_view line) {
    if (dispatcher().pushCommand(line)) go();
}

void CommandDispatch::execute(std::span<const std::string> lines) {
    CommandDispatch& self = dispatcher();
    if (!self.pushCommandQueue()) return logTooDeep(lines.empty() ? "" : lines.front());
    self.addCommands(lines);
    go();
}

void CommandDispatch::splitAndExecute(std::string_view block) {
    CommandDispatch& self = dispatcher();
    if (!self.pushCommandQueue()) return logTooDeep(block.substr(0, block.find('\n')));
    for (std::size_t at = 0;;) {
        const std::size_t end = block.find('\n', at);
        // "a\nbc" gives "a" from 0 to 1, then "bc" from 2 to the end; a final line feed adds one
        // empty line.
        self.addCommand(block.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    go();
}

void CommandDispatch::run(std::string_view name) {
    // The line is copied into its queue before anything runs, so one kept text serves every call.
    thread_local std::string line;
    // Tokens are separated by TABs, so a script name with spaces stays one argument.
    line.assign("run\t").append(name);
    execute(line);
}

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
