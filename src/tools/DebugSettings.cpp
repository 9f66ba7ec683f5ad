#include "tools/DebugSettings.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly {

namespace {

constexpr const char* modeKey = "fullWidescreenMode";
constexpr const char* resetKey = "haveresetwidescreenmode01";

engine::StoredSettings& settings() { return *engine::World::current().platform().settings; }

bool fullWidescreenChosen() { return settings().getInt(modeKey, 1) == 1; }

// Installs from before the full-widescreen view start in it once.
void resetModeOnce() {
    if (settings().hasKey(resetKey)) return;
    settings().setInt(resetKey, 1);
    settings().setInt(modeKey, 1);
}

}  // namespace

bool DebugSettings::fullWidescreenIsOn() {
    resetModeOnce();
    const engine::Screen& screen = engine::Screen::current();
    return screen.width > screen.height && EnvironmentController::isPCversion() && fullWidescreenChosen();
}

bool DebugSettings::fullWidescreenSafeCheck() {
    if (engine::World::current().platform().device.isMobile) return false;
    return fullWidescreenChosen();
}

void DebugSettings::toggleFullWidescreen() {
    settings().setInt(modeKey, (settings().getInt(modeKey, 1) + 1) % 2);
    Tarnwick::NotificationServer::instance().postNotification("CameraPositionWasChanged");
}

}  // namespace zorbly
