/*
 * Gives the menus their link to the scene's controller support, looked up afresh on each call;
 * actionPressed and navigatingWithKeys both answer false when none is found.
 */
#include "ui/navigation/InputLink.hpp"

#include "engine/input/Action.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

ControllerSupportManager* controllerSupport() {
    return engine::World::current().findObjectOfType<ControllerSupportManager>();
}

bool navigatingWithKeys() {
    const ControllerSupportManager* controls = controllerSupport();
    if (!controls || engine::World::current().platform().device.isMobile) return false;
    return controls->LastInputType != ControllerSupportManager::InputType::MouseOrTouch;
}

// The caller's pick function chooses the action, and it runs only once PlayerActions has returned
// a non-null set.
bool actionPressed(engine::Action& (*pick)(ControllerSupportManager::InputModuleActions&)) {
    ControllerSupportManager* controls = controllerSupport();
    auto* actions = controls ? controls->PlayerActions() : nullptr;
    return actions && pick(*actions).wasPressed();
}

}  // namespace zorbly
