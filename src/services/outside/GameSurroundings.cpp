#include "services/outside/GameSurroundings.hpp"

#include "engine/scene/PerWorld.hpp"

namespace zorbly {

namespace {
GameSurroundings gameOwn() { return {}; }

struct Installed {
    GameSurroundings surroundings = gameOwn();
};
const engine::PerWorld<Installed> installed;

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
