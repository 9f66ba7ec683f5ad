#pragma once
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
}
namespace zorbly {
class GameAutoplayer;
}

namespace zorbly::autoplay {

// What the autoplayer asks of the menus, the ship, the carousels and the shops, in one place.

/// False, silently, for a name that no panel has.
bool panelIsShowing(GameAutoplayer& robot, std::string_view name);
/// A showing panel's own autoplay handler acted.
bool panelHandledAutoPlay(GameAutoplayer& robot);
void setShield(GameAutoplayer& robot, float shield);
void scrollCharactersToRandomItem(GameAutoplayer& robot);
void scrollItemsToRandomItem(GameAutoplayer& robot);
void unpauseGame();
void unlockEverything();
std::vector<engine::ui::Button*> ticketShopEntryButtons();

}  // namespace zorbly::autoplay
