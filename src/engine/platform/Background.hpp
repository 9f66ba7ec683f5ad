#pragma once
#include <functional>
#include <memory>

namespace engine {

/// Runs work off the main thread. Results come back through the world's main-thread queue.
class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(std::function<void()> work) = 0;
};

/// A small thread pool for the program.
std::shared_ptr<Executor> makeThreadPool(int threads);
/// Runs the work inside `post`: tests, so that background work is deterministic.
std::shared_ptr<Executor> makeInlineExecutor();

/// Opens a web address in the user's browser; the address is passed as one argument, never
/// through a shell. Returns false when no opener could be started.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const std::string& address) = 0;
};
std::shared_ptr<LinkOpener> makeDesktopLinkOpener();

}  // namespace engine
