/*
 * Answers whatever menu or panel is on show by pressing a button, scrolling a list or waiting.
 * handleScreen tries the handlers in a fixed order; each looks for its panel by name and returns
 * false to pass the turn on, or acts and returns true to end the search. Plain screens go through
 * answerScreen, while the rest mix in their own draws, delays or shop checks. The two prize
 * machine handlers share the leavingPrizeMachine flag, which carries a refused draw over to a
 * later look. handleHeadSpam is a narrower routine outside that chain, with its own answers for
 * two of the same screens.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "config/ConfigurationController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/autoplay/AutoplayNeighbours.hpp"
#include "game/autoplay/GameAutoplayer.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
// While this is on, the item, character and game over menus make no random presses and stick to
// the button that leads back into play. The other handlers do not ask for it.
bool exhibition() { return ConfigurationController::DazMode(); }
}  // namespace

// Returns true as soon as one of the panels shows, whatever comes of the press, so true means the
// screen was recognised and not that a button was found. The parameter hides the member also
// called panels; the lambda reaches the member only through panelIsShowing. With a randomChance of
// 0.25, a draw of 0.1 presses at random and a draw of 0.6 presses the named button.
bool GameAutoplayer::answerScreen(std::initializer_list<std::string_view> panels, std::string_view log,
                                  float randomChance, std::string_view button) {
    // An empty list counts as nothing showing, so it also ends here.
    if (std::none_of(panels.begin(), panels.end(), [this](std::string_view p) { return panelIsShowing(p); }))
        return false;
    VDebug::Log(log);
    // A chance of 1 presses at random without a draw; 0 presses the named button without one.
    if (randomChance >= alwaysRandom || (randomChance > 0 && chance() < randomChance))
        pressRandomButton();
    else
        pressButtonWithName(button);
    return true;
}

// Looks for the same panels as handleFitoutScreen and handleCharacterMenu but with fixed buttons:
// no loot table and no random press. Any other screen gives false and is left to the caller.
bool GameAutoplayer::handleHeadSpam() {
    if (panelIsShowing("FitoutMiddleButtons")) {
        // The press comes two seconds later, yet true is returned at once, so the screen counts as
        // handled while the press is still pending.
        Tarnwick::AnimationHelper::playAfterDelay(*this, 2, [this] { pressButtonWithName("PilotButton"); });
        return true;
    }
    if (!panelIsShowing("CharacterSelectBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found characters... ");
    // Only the scroll is left to chance; PlayButton is pressed either way.
    if (chance() < 0.2f) autoplay::scrollCharactersToRandomItem(*this);
    pressButtonWithName("PlayButton");
    return true;
}

bool GameAutoplayer::handleScreen() {
    using Handler = bool (GameAutoplayer::*)();
    // The order is the priority when several panels show together. CharacterDetailButtons is
    // tested before CharacterSelectBackButton, for instance, so with both up the detail screen
    // gets the answer. A new handler does nothing until it is listed here, and its place decides
    // which screens it can hide.
    static constexpr Handler handlers[] = {&GameAutoplayer::handleLoadScreen,
                                           &GameAutoplayer::handleFakeAdScreen,
                                           &GameAutoplayer::handleContinueScreen,
                                           &GameAutoplayer::handleContinueNoTouchScreen,
                                           &GameAutoplayer::handleFitoutScreen,
                                           &GameAutoplayer::handleOptionsMenu,
                                           &GameAutoplayer::handleItemsMenu,
                                           &GameAutoplayer::handleDetailScreen,
                                           &GameAutoplayer::handleUnlockMenu,
                                           &GameAutoplayer::handleCharacterMenu,
                                           &GameAutoplayer::handleInfoPanelShop,
                                           &GameAutoplayer::handleCreditsMenu,
                                           &GameAutoplayer::handleOtherPrizeMenu,
                                           &GameAutoplayer::handleBoostMenu,
                                           &GameAutoplayer::handlePrizeMenu,
                                           &GameAutoplayer::handlePauseScreen,
                                           &GameAutoplayer::handleGameOverMenu,
                                           &GameAutoplayer::handleCoinShop,
                                           &GameAutoplayer::handleLanguageMenu,
                                           &GameAutoplayer::handleFreeGiftMenu,
                                           &GameAutoplayer::handleDeathPhotos,
                                           &GameAutoplayer::handleCharacterCreditsPanel,
                                           &GameAutoplayer::handleGoldenTicketShop,
                                           &GameAutoplayer::handleTutorialIntroPanel,
                                           &GameAutoplayer::handleIntensityOrFireModePanel};
    // Stops at the first handler that acts, so one look leads to one answer. False means that no
    // listed screen was recognised.
    for (Handler handler : handlers)
        if ((this->*handler)()) return true;
    return false;
}

bool GameAutoplayer::handleLoadScreen() {
    if (!panelIsShowing("PregameLoadScreen")) return false;
    VDebug::Log("[AUTOPLAYER] Found Pre Game Load...");
    // No button is pressed here, so the handler asks for the next look itself; the fake ad and
    // pause handlers do the same.
    waitAndCheck(1.75f);
    return true;
}

bool GameAutoplayer::handleFakeAdScreen() {
    if (!panelIsShowing("fakeAdPanel")) return false;
    VDebug::Log("[AUTOPLAYER] Found Fake Ad, just wait a bit");
    waitAndCheck(1);
    return true;
}

bool GameAutoplayer::handleContinueScreen() {
    return answerScreen({"ContinueBanner"}, "[AUTOPLAYER] Found Continue!", alwaysRandom, "");
}

bool GameAutoplayer::handleContinueNoTouchScreen() {
    return answerScreen({"ContinueBannerNoTouch"}, "[AUTOPLAYER] Found ContinueBannerNoTouch!", alwaysRandom,
                        "");
}

bool GameAutoplayer::handleFitoutScreen() {
    if (!panelIsShowing("FitoutMiddleButtons")) return false;
    VDebug::Log("[AUTOPLAYER] Found fitout... wait; then start game");
    // The loot table is drawn when the delay ends, not when the screen is found. Its entries are
    // button names, except startgame, which calls startGameplay instead of pressing anything.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 2, [this] {
        const std::string name(LootDropTableController::instance().dropLoot("autoplay_fitout_button_table"));
        if (name == "startgame")
            startGameplay();
        else
            pressButtonWithName(name);
    });
    return true;
}

bool GameAutoplayer::handleOptionsMenu() {
    if (!panelIsShowing("OptionsBackButton") && !panelIsShowing("OptionsBackButtonToFitout")) return false;
    VDebug::Log("[AUTOPLAYER] Found options... ");
    // With MoreGamesPanel up there is no draw at all and the robot goes straight back. Otherwise
    // about half the looks press at random.
    if (!panelIsShowing("MoreGamesPanel") && chance() < 0.5f)
        pressRandomButton();
    else
        pressButtonWithName("backbutton");
    return true;
}

bool GameAutoplayer::handleItemsMenu() {
    // Both names must show. With only one of them the look passes on to the later handlers.
    if (!panelIsShowing("ItemSelectBackButton") || !panelIsShowing("ItemSelectPanelName")) return false;
    VDebug::Log("[AUTOPLAYER] Found items... ");
    autoplay::scrollItemsToRandomItem(*this);
    if (exhibition())
        pressButtonWithName("PlayButton");
    else
        pressRandomButton();
    return true;
}

bool GameAutoplayer::handleDetailScreen() {
    return answerScreen({"CharacterDetailButtons"}, "[AUTOPLAYER] Found CharacterDetailButtons... ",
                        alwaysRandom, "");
}

bool GameAutoplayer::handleUnlockMenu() {
    if (!panelIsShowing("UnlockDisplayButtons")) return false;
    VDebug::Log("[AUTOPLAYER] Found UnlockDisplayButtons... ");
    // One draw settles it: 0.3 gives PlayButton, 0.8 gives nameButton.
    pressButtonWithName(chance() < 0.65f ? "PlayButton" : "nameButton");
    return true;
}

bool GameAutoplayer::handleCharacterMenu() {
    if (!panelIsShowing("CharacterSelectBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found characters... ");
    autoplay::scrollCharactersToRandomItem(*this);
    // A second scroll on top of the first, for about one look in ten.
    if (chance() < 0.1f) autoplay::scrollCharactersToRandomItem(*this);
    // Each condition makes its own draw, so the second share applies to what the first left over.
    // With even draws from 0 to 1 that is 20% random, 0.8 x 0.4 = 32% nameButton and the remaining
    // 48% PlayButton. In exhibition mode the draws are still made, but PlayButton is the result
    // every time.
    if (chance() < 0.2f && !exhibition())
        pressRandomButton();
    else if (chance() < 0.4f && !exhibition())
        pressButtonWithName("nameButton");
    else
        pressButtonWithName("PlayButton");
    return true;
}

bool GameAutoplayer::handleInfoPanelShop() {
    return answerScreen({"InfoPanelBackButton"}, "[AUTOPLAYER] Found Info panel...", alwaysRandom, "");
}

bool GameAutoplayer::handleCreditsMenu() {
    return answerScreen({"CreditsBackButton"}, "[AUTOPLAYER] Found Credits... ", 0, "backbutton");
}

bool GameAutoplayer::handleOtherPrizeMenu() {
    // The panel test must come first, because leaveUnaffordablePrize presses buttons and clears
    // its flag, which is meant to happen at the machine only.
    if (panelIsShowing("PrizeBackButton") && leaveUnaffordablePrize()) return true;
    return answerScreen({"PrizeBackButton"}, "[AUTOPLAYER] Found PrizeMachine... ", 0.25f, "BuyPrize");
}

// A draw it cannot pay for sends the robot away from the machine: pressing for it again and again
// kept it there for many minutes.
bool GameAutoplayer::leaveUnaffordablePrize() {
    // Leaving takes two looks. The first finds the refusal panel, sets the flag and presses OK;
    // the next, with that panel gone, clears the flag and presses Back. If the refusal still
    // shows, OK is pressed again and the flag stays set.
    if (panelIsShowing("NotEnoughCoinsPanel") || panelIsShowing("NotEnoughTicketsPanel")) {
        VDebug::Log("[AUTOPLAYER] Found PrizeMachine... not enough to draw, leaving");
        leavingPrizeMachine = true;
        pressButtonWithName("OK");
        return true;
    }
    if (!leavingPrizeMachine) return false;
    // Cleared before going back, so a later visit to either prize machine starts with a normal
    // draw.
    leavingPrizeMachine = false;
    pressButtonWithName("Back");
    return true;
}

bool GameAutoplayer::handleBoostMenu() {
    return answerScreen({"ItemSelectFromBoostBackButton"}, "[AUTOPLAYER] Found boosts... ", alwaysRandom, "");
}

bool GameAutoplayer::handlePrizeMenu() {
    // The parentheses matter: either back button marks the machine, and only then may the refusal
    // be dealt with.
    if ((panelIsShowing("WinAPrizeBackButton") || panelIsShowing("WinAPrizeBackButtonToFitout")) &&
        leaveUnaffordablePrize())
        return true;
    return answerScreen({"WinAPrizeBackButton", "WinAPrizeBackButtonToFitout"},
                        "[AUTOPLAYER] Found PrizeMachine... ", 0.25f, "BuyPrize");
}

bool GameAutoplayer::handlePauseScreen() {
    if (!panelIsShowing("PausedGamePanel")) return false;
    VDebug::Log("[AUTOPLAYER] Found Paused Game!");
    // Unpause first, then wait a second before looking again, so the next look does not come
    // straight after the change.
    autoplay::unpauseGame();
    waitAndCheck(1);
    return true;
}

bool GameAutoplayer::handleGameOverMenu() {
    if (!panelIsShowing("GameOverMenu")) return false;
    VDebug::Log("[AUTOPLAYER] Found gameover... ");
    // Half the looks restart directly, and in exhibition mode all of them do.
    if (chance() < 0.5f && !exhibition())
        pressRandomButton();
    else
        pressButtonWithName("Restart");
    return true;
}

bool GameAutoplayer::handleCoinShop() {
    return answerScreen({"CoinShopTitle"}, "[AUTOPLAYER] Found Coin shop...", 0.4f, "CoinShopBack");
}

bool GameAutoplayer::handleLanguageMenu() {
    return answerScreen({"LanguageBackButton"}, "[AUTOPLAYER] Found languages... ", 0, "LanguageBack");
}

bool GameAutoplayer::handleFreeGiftMenu() {
    return answerScreen({"FreeGiftButtons"}, "[AUTOPLAYER] Found free gift... ", alwaysRandom, "");
}

bool GameAutoplayer::handleDeathPhotos() {
    return answerScreen({"SkipDeathPhoto", "SkipDeathPhotoHighScore"}, "[AUTOPLAYER] Found death photos... ",
                        0, "skip");
}

bool GameAutoplayer::handleCharacterCreditsPanel() {
    return answerScreen({"CharacterCreditsPanel"}, "[AUTOPLAYER] Found CharacterCreditsPanel...", 0,
                        "creditsCloseButton");
}

bool GameAutoplayer::handleGoldenTicketShop() {
    if (!panelIsShowing("GoldenTicketShop")) return false;
    const auto entries = autoplay::ticketShopEntryButtons();
    // The empty test keeps the pick below from running on a list without entries; such a shop is
    // left by its back button.
    if (chance() < 0.5f || entries.empty()) {
        pressButtonWithName("TicketShopBackButton");
    } else {
        // The index has to stay below the size, so this relies on range leaving out its upper
        // bound: three entries give 0, 1 or 2.
        const int pick = engine::World::current().random().range(0, static_cast<int>(entries.size()));
        pressButton(*entries[static_cast<std::size_t>(pick)], 1);
    }
    return true;
}

bool GameAutoplayer::handleTutorialIntroPanel() {
    return answerScreen({"TutorialInputIntroPanel"}, "[AUTOPLAYER] Found TutorialInputIntroPanel...", 0,
                        "dismiss button");
}

bool GameAutoplayer::handleIntensityOrFireModePanel() {
    return answerScreen({"DifficultyPanel", "FireModePanel"},
                        "[AUTOPLAYER] Found difficulty or fire mode panel...", alwaysRandom, "");
}

// Not in the chain of screens.
bool GameAutoplayer::handleShareScreen() {
    // Calling this directly is the only way it runs, since handleScreen does not list it.
    return answerScreen({"DeathPolaroidBanner"}, "[AUTOPLAYER] Found DeathPolaroidBanner... ", alwaysRandom,
                        "");
}

}  // namespace zorbly
