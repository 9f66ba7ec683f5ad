#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

// The panels that the run controller and the autoplayer ask for by name on the main loop.
const std::vector<std::string> mainLoopPanels = {"PregameLoadScreen",
                                                 "GameTouchControlPanel",
                                                 "CoinsPanel",
                                                 "TicketsPanel",
                                                 "PauseButtonPanel",
                                                 "QuestProgressBanner",
                                                 "TutorialBannerDrag",
                                                 "TutorialBannerLift",
                                                 "TutorialBannerGift",
                                                 "TutorialBannerThanks",
                                                 "ContinueBannerNoTouch",
                                                 "ContinueBannerCoins",
                                                 "TutorialInputIntroPanel",
                                                 "PinkBackdrop",
                                                 "TopScorePanel",
                                                 "FitoutTopButtons",
                                                 "FitoutMiddleButtons",
                                                 "FitoutBottomButtons",
                                                 "FingerAnimation",
                                                 "DailyRewardPanel",
                                                 "DailyRewardButtons",
                                                 "QuitConfirmationPanel",
                                                 "ScorePanel",
                                                 "BossHealthBanner",
                                                 "BouncingBallController",
                                                 "BallModeScorePanel",
                                                 "BallModeHighScorePanel",
                                                 "DevBuildPanel",
                                                 "PausedGamePanel",
                                                 "ThreeTwoOneCountdown",
                                                 "Container",
                                                 "ContinueBanner",
                                                 "ContinueBannerThermometer",
                                                 "ContinueBannerAd",
                                                 "darkDropAds",
                                                 "ContinueQuestProgressBanner",
                                                 "MysteryBoxBanner",
                                                 "GameOverMenu",
                                                 "CameraFlashPanel",
                                                 "HighScoreBanner",
                                                 "GoodScoreBanner",
                                                 "SkipDeathPhotoHighScore",
                                                 "DeathPolaroidBanner",
                                                 "Fullscreen DeathPolaroidBanner",
                                                 "EndOfGame LevelUpPanel",
                                                 "MysteryBoxUnlockBanner",
                                                 "FreeGiftMoney",
                                                 "PurpleBackdropTransparent",
                                                 "VoteYes",
                                                 "TellYourFriends",
                                                 "LatestThingPanel",
                                                 "PlayOnOtherPlatformPanel",
                                                 "OptionsPanel",
                                                 "LanguagesPanel",
                                                 "VideoOptions",
                                                 "UnappliedVideoOptionsPanel",
                                                 "KeyboardControls",
                                                 "CreditsPanel",
                                                 "DevErrorPanel"};

TEST(MenusContent, TheInterfaceLoadsWithEveryPanelOfTheMainLoop) {
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    engine::addRenderLoaders(world.content());  // the shops' pictures
    engine::SceneObject& menus = world.instantiate(world.content().templateAt("ui/menus"));
    auto* panels = menus.getComponent<PanelHelper>();
    ASSERT_NE(panels, nullptr);
    panels->bootstrap();
    for (const std::string& name : mainLoopPanels) EXPECT_NE(panels->panelWithName(name), nullptr) << name;
    EXPECT_GT(panels->myPanels.size(), 150u);
    for (const auto& panel : panels->myPanels) EXPECT_FALSE(panel->sceneObject().isActive());
}

}  // namespace
}  // namespace zorbly::testing
