/*
 * Answers the input classes' questions about the run, the ship and the flight cursor, and passes
 * touches on to the ship. Each function copes with a missing game, player or cursor by returning a
 * neutral value or doing nothing, so callers need no tests of their own.
 */
#include "input/InputNeighbours.hpp"

#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/FlightCursor.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"

namespace zorbly::input {

// No scrolling navigation panel is in the game yet.
bool scrollPanelActive() { return false; }

}  // namespace zorbly::input

namespace zorbly::input {

bool runIsActive() {
    const GameController* game = GameController::instance();
    // Without a game controller no run counts as active.
    return game && game->isInGameMode();
}

float playFieldHeight() { return GameController::playFieldHeight; }

void findPlayer(TouchEventCollector& collector) {
    // A player that is already set is kept; the scene is searched only when the field is empty.
    if (!collector.player) collector.player = engine::World::current().findObjectOfType<PlayerController>();
}

namespace {
MovementTouchControl* flightOf(TouchEventCollector& collector) {
    // Null when there is no player or it has no flight control, and the ship calls below then do
    // nothing.
    return collector.player ? collector.player->playerMovement.get() : nullptr;
}
}  // namespace

void shipTouchDown(TouchEventCollector& collector) {
    if (MovementTouchControl* flight = flightOf(collector)) flight->touchDown();
}

void shipTouchUp(TouchEventCollector& collector) {
    if (MovementTouchControl* flight = flightOf(collector)) flight->touchUp();
}

void shipMoveTo(TouchEventCollector& collector, engine::Vector3 world, engine::Vector3 viewport) {
    if (MovementTouchControl* flight = flightOf(collector)) flight->moveToPosition(world, viewport);
}

bool flightCursorIsOn() { return FlightCursor::useForMousePos(); }

engine::Vector2 flightCursorScreenPoint() {
    const FlightCursor* cursor = FlightCursor::instance();
    // Without a cursor this gives the zero vector, which cannot be told apart from a real point at
    // the origin, so ask flightCursorIsOn first.
    return cursor ? cursor->positionAsScreenPoint() : engine::Vector2{};
}

}  // namespace zorbly::input
