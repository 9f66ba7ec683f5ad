/*
 * Runs posted work either on a fixed set of threads or at once in the caller, and starts other
 * programs, which is how links get opened. Posting queues the work under a mutex and wakes one
 * thread; each thread takes the front item and runs it with the mutex released, so work may itself
 * post more. Destroying the pool sets a flag, lets the threads drain the queue and joins them.
 */
#include "engine/platform/Background.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/Log.hpp"

// POSIX leaves declaring it to the program; some headers declare it too.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace engine {

namespace {

/// A fixed set of threads taking work from one queue in the order it was posted.
class ThreadPool final : public Executor {
public:
    // A count of 0 or less still makes one thread, as otherwise posted work would never run.
    ThreadPool(int threads, std::shared_ptr<Log> log) : log_(std::move(log)) {
        for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { serve(); });
    }

    ~ThreadPool() override {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex, so that it cannot fall between a thread's check of the
            // condition and its going to sleep; that thread would miss the wake-up and the join
            // would hang.
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_) thread.join();
    }

    void post(std::function<void()> work) override {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        wake_.notify_one();
    }

private:
    void serve() {
        while (auto work = next()) run(*work);
    }

    // Empty once the pool is stopping and the queue has run dry.
    std::optional<std::function<void()>> next() {
        std::unique_lock lock(mutex_);
        // The condition is checked before sleeping and after each wake-up, which covers work
        // posted earlier and wake-ups without cause.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return std::nullopt;
        auto work = std::move(queue_.front());
        queue_.pop_front();
        return work;
    }

    // An exception that left a thread's function would end the whole program, so everything is
    // caught here.
    void run(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& failure) {
            if (log_) log_->exception(failure.what(), "background work");
        } catch (...) {
            if (log_) log_->exception("unknown failure", "background work");
        }
    }

    std::shared_ptr<Log> log_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last, so that everything above exists when they start
};

class InlineExecutor final : public Executor {
public:
    void post(std::function<void()> work) override { work(); }
};

class DesktopLinkOpener final : public LinkOpener {
public:
    explicit DesktopLinkOpener(SpawnProgram spawn) : spawn_(std::move(spawn)) {}

    // True means only that the opener was started, not that a page was shown.
    bool open(const std::string& address) override {
        if (address.empty() || address.front() == '-') return false;
        return spawn_({"xdg-open", address});
    }

private:
    SpawnProgram spawn_;
};

}  // namespace

std::shared_ptr<Executor> makeThreadPool(int threads, std::shared_ptr<Log> log) {
    return std::make_shared<ThreadPool>(threads, std::move(log));
}

std::shared_ptr<Executor> makeInlineExecutor() { return std::make_shared<InlineExecutor>(); }

bool spawnProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> pointers;
    for (const auto& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
    // The argument array must end in a null pointer. The other pointers borrow from `argv`, which
    // outlives the call.
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return false;
    // Until someone waits for it, an ended child remains as a zombie. The waiting blocks, so it
    // gets a detached thread of its own.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::shared_ptr<LinkOpener> makeDesktopLinkOpener(SpawnProgram spawn) {
    return std::make_shared<DesktopLinkOpener>(std::move(spawn));
}

}  // namespace engine
