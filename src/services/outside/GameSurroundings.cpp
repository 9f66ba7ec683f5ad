/*
 * Connects the services to the game's panels, ad timer and sound through replaceable functions
 * kept per world. The static calls look up the current world's set each time, so a function
 * replaced through current() takes effect from the next call on. The default functions likewise
 * look up their controller when they run, and the actions do nothing while there is none.
 */
#include "services/outside/GameSurroundings.hpp"

#include <string>

#include "engine/scene/PerWorld.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"

namespace zorbly {

namespace {
GameSurroundings gameOwn() {
    GameSurroundings own;
    own.showPanelWithName = [](std::string_view panel) {
        if (GameController* game = GameController::instance()) game->showPanelWithName(panel, 0);
    };
    own.hidePanelWithName = [](std::string_view panel) {
        if (GameController* game = GameController::instance()) game->hidePanelWithName(std::string(panel));
    };
    own.startAdTimer = [] {
        if (GameController* game = GameController::instance()) game->startAdTimer();
    };
    // With no game controller this answers false, unlike an empty slot, for which internet()
    // answers true.
    own.internetIsAvailable = [] {
        const GameController* game = GameController::instance();
        return game && game->internetIsAvailable;
    };
    own.turnDownVolumeForAd = [] {
        if (SoundController* sound = SoundController::instance()) sound->turnDownVolumeForAd();
    };
    own.turnUpVolumeAfterAd = [] {
        if (SoundController* sound = SoundController::instance()) sound->turnUpVolumeAfterAd();
    };
    return own;
}

// Gives a world's entry gameOwn() as its starting value; a plain GameSurroundings would start with
// its slots empty.
struct Installed {
    GameSurroundings surroundings = gameOwn();
};
const engine::PerWorld<Installed> installed;

// Calling an empty std::function throws std::bad_function_call, hence the test first.
void call(const std::function<void()>& action) {
    if (action) action();
}
}  // namespace

GameSurroundings& GameSurroundings::current() { return installed->surroundings; }

void GameSurroundings::showPanel(std::string_view panel) {
    if (current().showPanelWithName) current().showPanelWithName(panel);
}

void GameSurroundings::hidePanel(std::string_view panel) {
    if (current().hidePanelWithName) current().hidePanelWithName(panel);
}

void GameSurroundings::adTimer() { call(current().startAdTimer); }
bool GameSurroundings::internet() {
    return !current().internetIsAvailable || current().internetIsAvailable();
}
void GameSurroundings::duckSound() { call(current().turnDownVolumeForAd); }
void GameSurroundings::restoreSound() { call(current().turnUpVolumeAfterAd); }

}  // namespace zorbly
