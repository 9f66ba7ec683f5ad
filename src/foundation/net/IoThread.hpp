#pragma once
#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace Tarnwick {

/// The thread that runs a socket object's completions. It runs until `finish`; the object's state
/// owns it, and its completions keep that state alive.
class IoThread {
public:
    IoThread();
    /// Finishes, when `finish` was not called.
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    asio::io_context& context();
    bool onThread() const;
    /// Runs `step` on the thread and waits for it; on the thread itself it runs it at once. An
    /// exception of the step reaches the caller.
    void runAndWait(const std::function<void()>& step);
    /// Lets the thread end once no operation is pending, and waits for it unless called from it.
    void finish();

private:
    struct Loop;
    std::shared_ptr<Loop> loop_;
};

}  // namespace Tarnwick
