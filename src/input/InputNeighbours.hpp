#pragma once

namespace zorbly::input {

// What the input classes ask of the menus, in one place.

/// The current navigation panel scrolls with the scroll stick itself.
bool scrollPanelActive();

}  // namespace zorbly::input

#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace zorbly {
class TouchEventCollector;
}

namespace zorbly::input {

// What the touch collector asks of the run and the ship.

/// A run is in play.
bool runIsActive();
/// The height of the play plane in the world.
float playFieldHeight();
/// Fills the collector's `player` with the scene's player when unset.
void findPlayer(TouchEventCollector& collector);
void shipTouchDown(TouchEventCollector& collector);
void shipTouchUp(TouchEventCollector& collector);
void shipMoveTo(TouchEventCollector& collector, engine::Vector3 world, engine::Vector3 viewport);
/// The desktop flight cursor stands in for the mouse.
bool flightCursorIsOn();
engine::Vector2 flightCursorScreenPoint();

}  // namespace zorbly::input
