#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class LogKind : std::uint8_t { information, warning, error, exception };

/// One line handed to the log's subscribers. `context` names the object the line is about
/// (its path in the scene), or is empty.
struct LogEntry {
    LogKind kind = LogKind::information;
    std::string text;
    std::string context;
    std::string detail;  // a stack or cause, for exceptions
};

/// The engine's log stream: thread-safe, and every subscriber sees every line in order.
/// Subscribers run on the thread that wrote the line, under the log's lock, so they must not log.
class Log {
public:
    using Subscriber = std::function<void(const LogEntry&)>;
    using Token = std::uint64_t;

    void write(LogKind kind, std::string_view text, std::string_view context = {},
               std::string_view detail = {});
    void info(std::string_view text) { write(LogKind::information, text); }
    void warning(std::string_view text) { write(LogKind::warning, text); }
    void error(std::string_view text) { write(LogKind::error, text); }

    Token subscribe(Subscriber subscriber);
    void unsubscribe(Token token);

    /// Lines also go to standard error when this is on (the program turns it on; tests keep it off).
    void setEcho(bool on);

    /// Counts of lines written so far, for tests that demand a run without errors.
    std::size_t count(LogKind kind) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<Token, Subscriber>> subscribers_;
    Token nextToken_ = 1;
    bool echo_ = false;
    std::size_t counts_[4] = {};
};

}  // namespace engine
