#pragma once
#include <string>
#include <string_view>

namespace Tarnwick {

/// Development aids that bypass the log level: a text buffer flushed to the console in one line,
/// and direct console lines. All do nothing while switched off.
class DebugExtensions {
public:
    static bool active();
    static void setActive(bool on);
    static const std::string& streamLog();

    static void BeginBuffer();
    /// Appends `s` and a line feed.
    static void LogBuffer(std::string_view s);
    /// Logs the buffer without emptying it.
    static void EndBuffer();
    static void Log(std::string_view s);
    static void LogWarning(std::string_view s);
    static void LogError(std::string_view s);
};

}  // namespace Tarnwick
