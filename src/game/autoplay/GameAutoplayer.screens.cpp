#include <string>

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
bool exhibition() { return ConfigurationController::DazMode(); }
}  // namespace

bool GameAutoplayer::handleHeadSpam() {
    if (panelIsShowing("FitoutMiddleButtons")) {
        Tarnwick::AnimationHelper::playAfterDelay(*this, 2, [this] { pressButtonWithName("PilotButton"); });
        return true;
    }
    if (!panelIsShowing("CharacterSelectBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found characters... ");
    if (chance() < 0.2f) autoplay::scrollCharactersToRandomItem(*this);
    pressButtonWithName("PlayButton");
    return true;
}

bool GameAutoplayer::handleScreen() {
    using Handler = bool (GameAutoplayer::*)();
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
    for (Handler handler : handlers)
        if ((this->*handler)()) return true;
    return false;
}

bool GameAutoplayer::handleLoadScreen() {
    if (!panelIsShowing("PregameLoadScreen")) return false;
    VDebug::Log("[AUTOPLAYER] Found Pre Game Load...");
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
    if (!panelIsShowing("ContinueBanner")) return false;
    VDebug::Log("[AUTOPLAYER] Found Continue!");
    pressRandomButton();
    return true;
}

bool GameAutoplayer::handleContinueNoTouchScreen() {
    if (!panelIsShowing("ContinueBannerNoTouch")) return false;
    VDebug::Log("[AUTOPLAYER] Found ContinueBannerNoTouch!");
    pressRandomButton();
    return true;
}

bool GameAutoplayer::handleFitoutScreen() {
    if (!panelIsShowing("FitoutMiddleButtons")) return false;
    VDebug::Log("[AUTOPLAYER] Found fitout... wait; then start game");
    Tarnwick::AnimationHelper::playAfterDelay(*this, 2, [this] {
        const std::string name = LootDropTableController::instance().dropLoot("autoplay_fitout_button_table");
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
    if (!panelIsShowing("MoreGamesPanel") && chance() < 0.5f)
        pressRandomButton();
    else
        pressButtonWithName("backbutton");
    return true;
}

bool GameAutoplayer::handleItemsMenu() {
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
    if (!panelIsShowing("CharacterDetailButtons")) return false;
    VDebug::Log("[AUTOPLAYER] Found CharacterDetailButtons... ");
    pressRandomButton();
    return true;
}

bool GameAutoplayer::handleUnlockMenu() {
    if (!panelIsShowing("UnlockDisplayButtons")) return false;
    VDebug::Log("[AUTOPLAYER] Found UnlockDisplayButtons... ");
    pressButtonWithName(chance() < 0.65f ? "PlayButton" : "nameButton");
    return true;
}

bool GameAutoplayer::handleCharacterMenu() {
    if (!panelIsShowing("CharacterSelectBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found characters... ");
    autoplay::scrollCharactersToRandomItem(*this);
    if (chance() < 0.1f) autoplay::scrollCharactersToRandomItem(*this);
    if (chance() < 0.2f && !exhibition())
        pressRandomButton();
    else if (chance() < 0.4f && !exhibition())
        pressButtonWithName("nameButton");
    else
        pressButtonWithName("PlayButton");
    return true;
}

bool GameAutoplayer::handleInfoPanelShop() {
    if (!panelIsShowing("InfoPanelBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found Info panel...");
    pressRandomButton();
    return true;
}

bool GameAutoplayer::handleCreditsMenu() {
    if (!panelIsShowing("CreditsBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found Credits... ");
    pressButtonWithName("backbutton");
    return true;
}

bool GameAutoplayer::handleOtherPrizeMenu() {
    if (!panelIsShowing("PrizeBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found PrizeMachine... ");
    if (chance() < 0.25f)
        pressRandomButton();
    else
        pressButtonWithName("BuyPrize");
    return true;
}

bool GameAutoplayer::handleBoostMenu() {
    if (!panelIsShowing("ItemSelectFromBoostBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found boosts... ");
    pressRandomButton();
    return true;
}

bool GameAutoplayer::handlePrizeMenu() {
    if (!panelIsShowing("WinAPrizeBackButton") && !panelIsShowing("WinAPrizeBackButtonToFitout"))
        return false;
    VDebug::Log("[AUTOPLAYER] Found PrizeMachine... ");
    if (chance() < 0.25f)
        pressRandomButton();
    else
        pressButtonWithName("BuyPrize");
    return true;
}

bool GameAutoplayer::handlePauseScreen() {
    if (!panelIsShowing("PausedGamePanel")) return false;
    VDebug::Log("[AUTOPLAYER] Found Paused Game!");
    autoplay::unpauseGame();
    waitAndCheck(1);
    return true;
}

bool GameAutoplayer::handleGameOverMenu() {
    if (!panelIsShowing("GameOverMenu")) return false;
    VDebug::Log("[AUTOPLAYER] Found gameover... ");
    if (chance() < 0.5f && !exhibition())
        pressRandomButton();
    else
        pressButtonWithName("Restart");
    return true;
}

bool GameAutoplayer::handleCoinShop() {
    if (!panelIsShowing("CoinShopTitle")) return false;
    VDebug::Log("[AUTOPLAYER] Found Coin shop...");
    if (chance() < 0.4f)
        pressRandomButton();
    else
        pressButtonWithName("CoinShopBack");
    return true;
}

bool GameAutoplayer::handleLanguageMenu() {
    if (!panelIsShowing("LanguageBackButton")) return false;
    VDebug::Log("[AUTOPLAYER] Found languages... ");
    pressButtonWithName("LanguageBack");
    return true;
}

bool GameAutoplayer::handleFreeGiftMenu() {
    if (!panelIsShowing("FreeGiftButtons")) return false;
    VDebug::Log("[AUTOPLAYER] Found free gift... ");
    pressRandomButton();
    return true;
}

bool GameAutoplayer::handleDeathPhotos() {
    if (!panelIsShowing("SkipDeathPhoto") && !panelIsShowing("SkipDeathPhotoHighScore")) return false;
    VDebug::Log("[AUTOPLAYER] Found death photos... ");
    pressButtonWithName("skip");
    return true;
}

bool GameAutoplayer::handleCharacterCreditsPanel() {
    if (!panelIsShowing("CharacterCreditsPanel")) return false;
    VDebug::Log("[AUTOPLAYER] Found CharacterCreditsPanel...");
    pressButtonWithName("creditsCloseButton");
    return true;
}

bool GameAutoplayer::handleGoldenTicketShop() {
    if (!panelIsShowing("GoldenTicketShop")) return false;
    const auto entries = autoplay::ticketShopEntryButtons();
    if (chance() < 0.5f || entries.empty()) {
        pressButtonWithName("TicketShopBackButton");
    } else {
        const int pick = engine::World::current().random().range(0, static_cast<int>(entries.size()));
        pressButton(*entries[static_cast<std::size_t>(pick)], 1);
    }
    return true;
}

bool GameAutoplayer::handleTutorialIntroPanel() {
    if (!panelIsShowing("TutorialInputIntroPanel")) return false;
    VDebug::Log("[AUTOPLAYER] Found TutorialInputIntroPanel...");
    pressButtonWithName("dismiss button");
    return true;
}

bool GameAutoplayer::handleIntensityOrFireModePanel() {
    if (!panelIsShowing("DifficultyPanel") && !panelIsShowing("FireModePanel")) return false;
    VDebug::Log("[AUTOPLAYER] Found difficulty or fire mode panel...");
    pressRandomButton();
    return true;
}

// Not in the chain of screens.
bool GameAutoplayer::handleShareScreen() {
    if (!panelIsShowing("DeathPolaroidBanner")) return false;
    VDebug::Log("[AUTOPLAYER] Found DeathPolaroidBanner... ");
    pressRandomButton();
    return true;
}

}  // namespace zorbly
