#include "game/autoplay/AutoplayNeighbours.hpp"

namespace zorbly::autoplay {

// Until the panels, the ship's health, the carousels and the shops are in the game, no panel shows
// and the robot only drags.
bool panelIsShowing(GameAutoplayer&, std::string_view) { return false; }
bool panelHandledAutoPlay(GameAutoplayer&) { return false; }
void setShield(GameAutoplayer&, float) {}
void scrollCharactersToRandomItem(GameAutoplayer&) {}
void scrollItemsToRandomItem(GameAutoplayer&) {}
void unpauseGame() {}
void unlockEverything() {}
std::vector<engine::ui::Button*> ticketShopEntryButtons() { return {}; }

}  // namespace zorbly::autoplay
