/*
 * Moves a run into and out of its pause by swapping panels and changing the sound volume. Pausing
 * lowers the volume with turnDownVolumeForAd, and both ways out shown here, resuming and ending
 * the run, raise it with turnUpVolumeAfterAd, so these calls must stay paired. Ending the run also
 * posts a notification and sends the player's object a message.
 */
#include "ui/menus/MenuController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;

void MenuController::describePause(engine::Type<MenuController>& type) {
    type.operation<&MenuController::pauseGame>("pauseGame")
        .operation<&MenuController::unpauseGame>("unpauseGame")
        .operation<&MenuController::endGameFromPause>("endGameFromPause")
        .operation<&MenuController::exitButtonWasPressed>("exitButtonWasPressed");
}

void MenuController::pauseGame() {
    GameController* game = GameController::instance();
    // Outside game mode, or without a GameController, nothing happens: no notification goes out
    // and the panels and volume stay as they are.
    if (!game || !game->isInGameMode()) return;
    NotificationServer::instance().postNotification("PauseGameNotification");
    hidePanelWithName("PauseButtonPanel");
    showPanelWithName("PausedGamePanel", 0);
    if (auto* sound = SoundController::instance()) sound->turnDownVolumeForAd();
}

void MenuController::unpauseGame() {
    showPanelWithName("ThreeTwoOneCountdown", 0);
    showPanelWithName("PauseButtonPanel", 4);
    hidePanelWithName("PausedGamePanel");
    if (auto* sound = SoundController::instance()) sound->turnUpVolumeAfterAd();
}

// The run ends unpaused and with its sound back, so that a paid continue resumes a live game.
void MenuController::endGameFromPause() {
    hidePanelWithName("PausedGamePanel");
    hidePanelWithName("Container");
    NotificationServer::instance().postNotification("UnpauseGameNotification");
    if (auto* sound = SoundController::instance()) sound->turnUpVolumeAfterAd();
    // Without a PlayerController in the world the message is skipped; the panels, notification and
    // volume have been dealt with by then.
    if (auto* player = world().findObjectOfType<PlayerController>())
        player->sceneObject().sendMessage("makeYourPeace");
}

void MenuController::exitButtonWasPressed() { showPanelWithName("QuitConfirmationPanel", 0.01f); }

}  // namespace zorbly
