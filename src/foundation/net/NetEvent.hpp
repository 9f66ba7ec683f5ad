#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick {

/// An IPv4 peer: the address in dotted decimal and the port.
struct EndPoint {
    std::string address;
    std::uint16_t port = 0;

    bool operator==(const EndPoint&) const = default;
};

/// An ordered list of callbacks that the socket classes raise from their I/O thread. Adding and
/// removing may happen on any thread; a raise calls a snapshot of the list, in the order of adding.
template <typename... Args>
class NetEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(Id id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }

    /// Calls every handler; a handler that throws ends the raise and the exception reaches the caller.
    void Raise(const Args&... args) const {
        for (const Handler& handler : snapshot()) handler(args...);
    }
    /// For the raises whose failures nobody hears: a handler that throws is passed over, and the
    /// others are still called. False when one threw.
    bool RaiseQuietly(const Args&... args) const noexcept {
        bool allReturned = true;
        try {
            for (const Handler& handler : snapshot()) {
                try {
                    handler(args...);
                } catch (...) {
                    allReturned = false;
                }
            }
        } catch (...) {
            return false;  // no memory for the snapshot
        }
        return allReturned;
    }

private:
    std::vector<Handler> snapshot() const {
        std::lock_guard lock(mutex_);
        std::vector<Handler> now;
        now.reserve(handlers_.size());
        for (const auto& entry : handlers_) now.push_back(entry.second);
        return now;
    }

    mutable std::mutex mutex_;
    std::vector<std::pair<Id, Handler>> handlers_;
    Id nextId_ = 1;
};

}  // namespace Tarnwick
