/*
 * Builds the input snapshot the plane reads, from the installed reader or, when there is none,
 * from the scene's controller support. current() stores nothing between calls.
 */
#include "player/PlayerInput.hpp"

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "input/ControllerSupportManager.hpp"

namespace zorbly {

namespace {

const engine::PerWorld<PlayerInput::Reader> reader;

// The controller support's actions, when the scene has it.
PlayerInput fromControllerSupport() {
    PlayerInput input;
    // If the scene has no manager, the untouched defaults go back: no fire edges, no hold, and
    // mouseOrTouch as the last input.
    if (!engine::World::current().findObjectOfType<ControllerSupportManager>()) return input;
    auto manager = ControllerSupportManager::instance();
    if (!manager) return input;
    input.firePressed = manager->fireWasPressed();
    input.fireReleased = manager->fireWasReleased();
    input.fireHeld = manager->fireIsPressed();
    // The number is cast unchanged, so the manager must number its input types as Kind does; a 2
    // becomes controller and sets controllerInUse below.
    input.lastInputType = static_cast<PlayerInput::Kind>(manager->LastInputType);
    input.controllerInUse = input.lastInputType == PlayerInput::Kind::controller;
    input.lastFlyWasDiscrete = manager->lastFlyWasDiscrete;
    if (auto* actions = manager->PlayerActions()) input.fly = actions->Fly.value();
    return input;
}

}  // namespace

// Installing an empty Reader brings the controller support back, because current() tests the
// reader before calling it.
void PlayerInput::install(Reader read) { *reader = std::move(read); }

PlayerInput PlayerInput::current() {
    PlayerInput::Reader& read = *reader;
    return read ? read() : fromControllerSupport();
}

}  // namespace zorbly
