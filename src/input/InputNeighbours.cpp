#include "input/InputNeighbours.hpp"

#include "game/GameController.hpp"

namespace zorbly::input {

// Neither the attract mode nor a scrolling navigation panel is in the game yet.
void stopAttractMode() {}
bool scrollPanelActive() { return false; }

}  // namespace zorbly::input

namespace zorbly::input {

bool runIsActive() {
    const GameController* game = GameController::instance();
    return game && game->isInGameMode();
}

float playFieldHeight() { return GameController::playFieldHeight; }

// Until the ship is in the game, it hears nothing.
void findPlayer(TouchEventCollector&) {}
void shipTouchDown(TouchEventCollector&) {}
void shipTouchUp(TouchEventCollector&) {}
void shipMoveTo(TouchEventCollector&, engine::Vector3, engine::Vector3) {}
bool flightCursorIsOn() { return false; }
engine::Vector2 flightCursorScreenPoint() { return {}; }

}  // namespace zorbly::input
