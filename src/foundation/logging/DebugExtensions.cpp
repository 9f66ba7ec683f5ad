/*
 * Holds one switch and one text buffer per world, and passes text on to the engine console while
 * the switch is on. The switch is read at each call, so turning it off between BeginBuffer and
 * EndBuffer leaves the gathered text in place and unlogged.
 */
#include "foundation/logging/DebugExtensions.hpp"

#include "engine/scene/PerWorld.hpp"
#include "foundation/logging/EngineConsole.hpp"

namespace Tarnwick {
namespace {

struct State {
    bool active = true;
    std::string streamLog;
};

const engine::PerWorld<State> state;

}  // namespace

bool DebugExtensions::active() { return state->active; }
void DebugExtensions::setActive(bool on) { state->active = on; }
const std::string& DebugExtensions::streamLog() { return state->streamLog; }

void DebugExtensions::BeginBuffer() {
    if (active()) state->streamLog.clear();
}

void DebugExtensions::LogBuffer(std::string_view s) {
    if (active()) state->streamLog.append(s).append("\n");
}

void DebugExtensions::EndBuffer() {
    // The text still ends in the line feed of the last LogBuffer call.
    if (active()) EngineConsole::info(state->streamLog);
}

void DebugExtensions::Log(std::string_view s) {
    if (active()) EngineConsole::info(s);
}

void DebugExtensions::LogWarning(std::string_view s) {
    if (active()) EngineConsole::warning(s);
}

void DebugExtensions::LogError(std::string_view s) {
    if (active()) EngineConsole::error(s);
}

}  // namespace Tarnwick
