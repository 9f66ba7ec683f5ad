/*
 * Passes the autoplayer's requests on to the panels, menus, ship and character carousel, testing
 * each of those pointers first so that a scene without one of them turns the request into a no-op
 * or a false.
 */
#include "game/autoplay/AutoplayNeighbours.hpp"

#include "characters/CharacterSelectionController.hpp"
#include "economy/player/EconomyController.hpp"
#include "game/autoplay/GameAutoplayer.hpp"
#include "player/Health.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly::autoplay {

bool panelIsShowing(GameAutoplayer& robot, std::string_view name) {
    return robot.panels && robot.panels->panelIsShowing(name);
}

bool panelHandledAutoPlay(GameAutoplayer& robot) { return robot.panels && robot.panels->handleAutoPlay(); }

void unpauseGame() {
    if (MenuController* menus = MenuController::instance()) menus->unpauseGame();
}

// Until the slot-item carousel and the ticket shop are in the game, the robot leaves them alone.
void setShield(GameAutoplayer& robot, float shield) {
    if (!robot.playerHealth) return;
    // The maximum moves with the value, so a shield of 0 also lowers the maximum to 0. The maximum
    // is a whole number: 1.5 would give a maximum of 1.
    robot.playerHealth->maxShield = static_cast<int>(shield);
    robot.playerHealth->shield = shield;
}
void scrollCharactersToRandomItem(GameAutoplayer& robot) {
    if (robot.characters) robot.characters->moveToRandomItem();
}
void scrollItemsToRandomItem(GameAutoplayer&) {}
void unlockEverything() { EconomyController::unlockEverything(); }
std::vector<engine::ui::Button*> ticketShopEntryButtons() { return {}; }

}  // namespace zorbly::autoplay
