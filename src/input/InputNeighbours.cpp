#include "input/InputNeighbours.hpp"

namespace zorbly::input {

// Neither the attract mode nor a scrolling navigation panel is in the game yet.
void stopAttractMode() {}
bool scrollPanelActive() { return false; }

}  // namespace zorbly::input

namespace zorbly::input {

// Until the run controller and the ship are in the game, no run is active and the ship hears nothing.
bool runIsActive() { return false; }
float playFieldHeight() { return 1; }
void findPlayer(TouchEventCollector&) {}
void shipTouchDown(TouchEventCollector&) {}
void shipTouchUp(TouchEventCollector&) {}
void shipMoveTo(TouchEventCollector&, engine::Vector3, engine::Vector3) {}
bool flightCursorIsOn() { return false; }
engine::Vector2 flightCursorScreenPoint() { return {}; }

}  // namespace zorbly::input
