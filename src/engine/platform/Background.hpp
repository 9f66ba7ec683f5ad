#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Log;

/// Runs work off the main thread. Results come back through the world's main-thread queue.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(std::function<void()> work) = 0;
};

/// A small thread pool for the program. Work still queued when the pool is destroyed runs before
/// the destructor returns. A failure thrown by work is written to `log` (when given) as an exception.
std::shared_ptr<Executor> makeThreadPool(int threads, std::shared_ptr<Log> log = nullptr);
/// Runs the work inside `post`: tests, so that background work is deterministic. A failure thrown
/// by the work reaches the caller of `post`.
std::shared_ptr<Executor> makeInlineExecutor();

/// Opens a web address in the user's browser; the address is passed as one argument, never
/// through a shell. Returns false when no opener could be started.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const std::string& address) = 0;
};

/// Starts a program with these arguments (argv[0] is looked up on PATH) without waiting for it;
/// false when it could not be started. The child is reaped when it ends.
using SpawnProgram = std::function<bool(const std::vector<std::string>& argv)>;
bool spawnProgram(const std::vector<std::string>& argv);

/// Opens links with "xdg-open". An empty address, or one that starts with '-' (which the opener
/// would read as an option), is refused. Tests hand in their own `spawn` to see the arguments.
std::shared_ptr<LinkOpener> makeDesktopLinkOpener(SpawnProgram spawn = spawnProgram);

}  // namespace engine
