#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// Where game code reports developer status lines and per-system states; this game shows none,
/// so every report is accepted and dropped.
class DebugStatusController : public engine::Component {
public:
    int maxLines = 20;

    static void describe(engine::Type<DebugStatusController>& type);
    static DebugStatusController* instance();

    static void pushConsoleLine(std::string_view) {}
    static void pushConsoleHead(std::string_view) {}
    static void pushConsoleMisc(std::string_view) {}
    static void setConsoleEnemies(const std::vector<std::string>&) {}
    static void setStatusForSystem(std::string_view, std::string_view) {}
    void bootstrapDidComplete() {}
};

/// Shows every exception logged on the main thread on the menu's developer error panel.
class DevExceptionHandler {
public:
    /// Once per world; later calls do nothing.
    static void setupExceptionHandling();
    static void handleException(std::string_view condition, std::string_view stackTrace, bool isException);
};

/// Colour tags around console texts.
class ConsoleText {
public:
    static std::string grey(std::string_view text) { return wrap("<color=grey>", text); }
    static std::string pink(std::string_view text) { return wrap("<color=#FF66FF>", text); }
    static std::string magenta(std::string_view text) { return wrap("<color=magenta>", text); }
    static std::string white(std::string_view text) { return wrap("<color=white>", text); }
    static std::string blue(std::string_view text) { return wrap("<color=#66CCFF>", text); }
    static std::string green(std::string_view text) { return wrap("<color=green>", text); }
    static std::string yellow(std::string_view text) { return wrap("<color=yellow>", text); }
    static std::string red(std::string_view text) { return wrap("<color=red>", text); }

private:
    static std::string wrap(std::string_view open, std::string_view text) {
        return std::string(open).append(text).append("</color>");
    }
};

}  // namespace zorbly
