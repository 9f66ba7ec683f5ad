#include "ui/hud/Cockpit.hpp"

#include "engine/platform/Screen.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "tools/DebugSettings.hpp"

namespace zorbly {

ENGINE_REGISTER(Cockpit);

namespace {
struct Flag {
    bool visible = false;
};
engine::PerWorld<Flag> cockpitFlag;
}  // namespace

void Cockpit::describe(engine::Type<Cockpit>& type) { type.operation<&Cockpit::bootstrap>("bootstrap"); }

bool Cockpit::visible() { return cockpitFlag->visible; }

void Cockpit::awake() {
    const engine::Screen& screen = engine::Screen::current();
    cockpitFlag->visible = screen.width > screen.height && !DebugSettings::fullWidescreenIsOn();
}

}  // namespace zorbly
