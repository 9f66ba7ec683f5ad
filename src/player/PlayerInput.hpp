#pragma once
#include <functional>

#include "engine/values/Vector2.hpp"

namespace zorbly {

/// What the plane reads of the keyboard and gamepad in a frame: the fire action's edges and hold
/// (the reversed fire mode already applied), the fly action and the kind of the last input.
struct PlayerInput {
    enum class Kind { mouseOrTouch = 0, keyboard = 1, controller = 2 };

    bool firePressed = false;
    bool fireReleased = false;
    bool fireHeld = false;
    Kind lastInputType = Kind::mouseOrTouch;
    bool controllerInUse = false;
    engine::Vector2 fly;
    bool lastFlyWasDiscrete = false;

    using Reader = std::function<PlayerInput()>;
    /// The controller support installs its reader; until then nothing is pressed.
    static void install(Reader reader);
    static PlayerInput current();
};

}  // namespace zorbly
