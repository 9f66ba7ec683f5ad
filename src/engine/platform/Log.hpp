#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogKind : std::uint8_t { information, warning, error, exception };

/// "information", "warning", "error" or "exception".
std::string_view logKindName(LogKind kind);

/// One line handed to the log's subscribers. `context` names the object the line is about
/// (its path in the scene), or is empty.
struct LogEntry {
    LogKind kind = LogKind::information;
    std::string text;
    std::string context;
    std::string detail;  // a stack or cause, for exceptions
};

/// The engine's log stream: thread-safe, and every subscriber sees every line in the order the
/// lines were written. Subscribers run on the thread that wrote the line, one line at a time. A
/// subscriber may write to the log or unsubscribe: its line is delivered once the current one has
/// reached every subscriber.
class Log {
public:
    using Subscriber = std::function<void(const LogEntry&)>;
    using Token = std::uint64_t;

    void write(LogKind kind, std::string_view text, std::string_view context = {},
               std::string_view detail = {});
    void info(std::string_view text) { write(LogKind::information, text); }
    void warning(std::string_view text) { write(LogKind::warning, text); }
    void error(std::string_view text) { write(LogKind::error, text); }
    void exception(std::string_view text, std::string_view context, std::string_view detail = {}) {
        write(LogKind::exception, text, context, detail);
    }

    Token subscribe(Subscriber subscriber);
    void unsubscribe(Token token);

    /// Lines also go to standard error when this is on (the program turns it on; tests keep it off).
    void setEcho(bool on);

    /// Counts of lines written so far, for tests that demand a run without errors.
    std::size_t count(LogKind kind) const;

private:
    using Subscribers = std::vector<std::pair<Token, Subscriber>>;
    void deliverQueued();
    void deliver(const LogEntry& entry);
    bool isSubscribed(Token token) const;

    // Recursive, so that a subscriber which logs queues its line instead of deadlocking.
    mutable std::recursive_mutex mutex_;
    std::shared_ptr<const Subscribers> subscribers_ = std::make_shared<Subscribers>();
    std::deque<LogEntry> queued_;
    bool delivering_ = false;
    Token nextToken_ = 1;
    bool echo_ = false;
    std::array<std::size_t, 4> counts_ = {};
};

}  // namespace engine
