#pragma once
#include <string>
#include <vector>

#include "LayoutFaults.hpp"
#include "PlaytestOptions.hpp"

namespace playtest {

/// A screen of the walk: how the game gets there from the hangar, as content calls
/// ("/Menus:MenuController.showOptions", "/Player:Health.takeHit 10" with a number), buttons
/// pressed ("press /Menus/Play/Top/Options"), frames waited ("wait 240"), the run's score set
/// ("score 250"), the plane made proof against what flies at it ("untouchable") and again
/// not ("touchable"), and the trophies given the states of a save played a while ("played
/// trophies").
struct WalkedScreen {
    std::string name;
    std::vector<std::string> steps;
    bool fromScreenBefore = false;  // the steps go on from the screen before, not from the hangar
};
/// Every screen the walk shows, and every combination of panels the game shows together.
const std::vector<WalkedScreen>& walkedScreens();
/// The window shapes of the walk.
const std::vector<ScreenShape>& layoutShapes();

/// Runs every screen check on a laid-out screen.
std::vector<LayoutFault> checkScreen(const LaidOutScreen& screen);

/// What the walk found: the faults no exception excuses, and the errors the game logged.
struct LayoutFindings {
    std::vector<LayoutFault> faults;
    std::vector<std::string> errors;
    int screensLaidOut = 0;  // screens and panels, times languages, times shapes
    bool passed() const { return faults.empty() && errors.empty(); }
};
/// Shows every screen of the walk and every panel alone, in every language and shape (only the
/// language and the size the options give, when they give them), and checks each.
LayoutFindings findLayoutFaults(const PlaytestOptions& options);
/// The same, printed; 0 when nothing is wrong.
int checkLayout(const PlaytestOptions& options);

}  // namespace playtest
