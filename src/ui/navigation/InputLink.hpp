#pragma once
#include "input/ControllerSupportManager.hpp"

namespace zorbly {

/// The scene's controller support, found without complaint when the scene has none (the menus
/// then hear no navigation input).
ControllerSupportManager* controllerSupport();

/// Whether a keyboard or gamepad was used last, on a machine that is not a phone.
bool navigatingWithKeys();

/// This frame's press of one of the game's actions; false without controller support.
bool actionPressed(engine::Action& (*pick)(ControllerSupportManager::InputModuleActions&));

}  // namespace zorbly
