#include "foundation/net/IoThread.hpp"

#include <asio.hpp>
#include <atomic>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace Tarnwick {

struct IoThread::Loop {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{asio::make_work_guard(io)};
    std::mutex startMutex;  // the thread records itself before anyone asks whether they are on it
    std::atomic<std::thread::id> id;
    std::thread thread;
    std::once_flag finished;
};

IoThread::IoThread() : loop_(std::make_shared<Loop>()) {
    std::lock_guard starting(loop_->startMutex);
    loop_->thread = std::thread([loop = loop_] {
        {
            std::lock_guard started(loop->startMutex);
            loop->id = std::this_thread::get_id();
        }
        loop->io.run();
    });
}

IoThread::~IoThread() { finish(); }

asio::io_context& IoThread::context() { return loop_->io; }

bool IoThread::onThread() const {
    std::lock_guard started(loop_->startMutex);
    return loop_->id.load() == std::this_thread::get_id();
}

void IoThread::runAndWait(const std::function<void()>& step) {
    if (onThread()) {
        step();
        return;
    }
    // The thread may run the step, and then a completion that destroys this object's owner, before
    // the post below has finished waking it: the loop stays alive until the post has returned.
    const std::shared_ptr<Loop> loop = loop_;
    std::promise<void> done;
    asio::post(loop->io, [&] {
        try {
            step();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    done.get_future().get();
}

void IoThread::finish() {
    std::call_once(loop_->finished, [this] {
        asio::post(loop_->io, [loop = loop_] { loop->work.reset(); });
        // On its own thread it cannot wait for itself: it ends once the running completion returns.
        if (onThread()) {
            loop_->thread.detach();
        } else {
            loop_->thread.join();
        }
    });
}

}  // namespace Tarnwick
