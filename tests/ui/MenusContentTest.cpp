/*
 * Loads the real "ui/menus" template into a logged world and checks it without a player. One test
 * looks up panels by name and demands a clean error log; the others switch language through the
 * scene's LocalizationController and read what the screens then show. In each test the PanelHelper
 * is bootstrapped before screens are shown, and a frame is stepped between showing a screen and
 * reading it. The language tests share one fixture and walk through several languages in a single
 * world, so they also cover changing from one language to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LocalizationController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "goals/missions/DailyMissionsPanel.hpp"
#include "input/ControllerSupportManager.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/menus/KeyboardControlsPanel.hpp"
#include "ui/menus/VideoOptions.hpp"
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

// A panel renamed or dropped from the template would otherwise come to light only when the main
// loop asked for it by name, so the names are held here as a list and checked in one go.
TEST(MenusContent, TheInterfaceLoadsWithEveryPanelOfTheMainLoop) {
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    engine::addRenderLoaders(world.content());  // the shops' pictures
    engine::SceneObject& menus = world.instantiate(world.content().templateAt("ui/menus"));
    auto* panels = menus.getComponent<PanelHelper>();
    // Fatal, because each check that follows goes through this pointer.
    ASSERT_NE(panels, nullptr);
    panels->bootstrap();
    // EXPECT rather than ASSERT lets one run report every missing panel, and the streamed name
    // tells which one it was.
    for (const std::string& name : mainLoopPanels) EXPECT_NE(panels->panelWithName(name), nullptr) << name;
    // A floor, not an exact count: adding panels keeps the test passing, while losing a large part
    // of the interface fails it even if the names listed above survive.
    EXPECT_GT(panels->myPanels.size(), 150u);
    // Bootstrapping must leave the whole interface put away; a panel still active here would be on
    // screen before anything had asked for it.
    for (const auto& panel : panels->myPanels) EXPECT_FALSE(panel->sceneObject().isActive());
    // A scene manager on a panel is found while its panel waits: the mission page asks for the
    // mission list before the list was ever shown.
    EXPECT_NE(DailyMissionsPanel::instance().get(), nullptr);
    // Checked last so that it covers loading, bootstrapping and the lookups. Comparing with an
    // empty list, instead of asking whether the list is empty, makes a failure print the logged
    // errors.
    EXPECT_EQ(logged.texts(engine::LogKind::error), std::vector<std::string>{});
}

/// The interface beside the scene's language tables, and the input manager whose keys it names.
class MenusInLanguages : public ::testing::Test {
protected:
    // A constructor cannot use the fatal ASSERT macros, so a missing controller only leaves the
    // pointer null here and each test asserts it first. The menus are not created here: each test
    // instantiates them itself, after the language controller exists.
    MenusInLanguages() {
        engine::addRenderLoaders(world.content());
        engine::SceneObject& core = world.instantiate(world.content().templateAt("game/core"));
        languages = core.getComponentInChildren<LocalizationController>(true);
        world.createObject("Input").addComponent<ControllerSupportManager>();
    }
    // Must stay declared before the reference below, which is initialised from it; members are
    // initialised in order of declaration.
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    LocalizationController* languages = nullptr;
};

// The kit's words are keys of the language tables: a screen that comes up after the player chose
// a language speaks it, right to left included.
TEST_F(MenusInLanguages, TheKitsWordsComeUpInTheChosenLanguage) {
    ASSERT_NE(languages, nullptr);
    engine::SceneObject& menus = world.instantiate(world.content().templateAt("ui/menus"));
    engine::Transform* pause = menus.transform().find("Screens/PausedGamePanel");
    ASSERT_NE(pause, nullptr);
    engine::Transform* resume = pause->find("Card/Buttons/Resume/Label");
    engine::Transform* title = pause->find("Card/Title");
    // Both labels are dereferenced in every round of the loop, so a changed path in the template
    // has to stop the test here.
    ASSERT_TRUE(resume && title);
    menus.getComponent<PanelHelper>()->bootstrap();
    logged.step();
    struct Case {
        Language language;
        const char* resume;
        const char* title;
    };
    // English comes last, after a right-to-left language, so the test also shows that the words
    // come back from Arabic and are not merely right on a fresh start.
    for (const Case& c :
         {Case{Language::Spanish, "SEGUIR", "EN PAUSA"}, Case{Language::Japanese, "再開", "一時停止"},
          Case{Language::Arabic, "استئناف", "متوقفة مؤقتًا"}, Case{Language::English, "RESUME", "PAUSED"}}) {
        // The language changes while the screen is inactive. The labels therefore have to pick up
        // their words when the screen is activated, which is what the frame after it gives them
        // time to do.
        languages->userRequestLanguageChange(c.language);
        pause->sceneObject().setActive(true);
        logged.step();
        EXPECT_EQ(resume->sceneObject().getComponent<engine::ui::Text>()->text, c.resume);
        EXPECT_EQ(title->sceneObject().getComponent<engine::ui::Text>()->text, c.title);
        // Put away again so that the next language also meets a screen that comes up anew.
        pause->sceneObject().setActive(false);
    }
}

// What code writes on a screen, key names and the video settings' lines, is the chosen language's
// too, and so are the cockpit's captions.
TEST_F(MenusInLanguages, TheWordsThatCodeWritesComeUpInTheChosenLanguage) {
    ASSERT_NE(languages, nullptr);
    engine::SceneObject& menus = world.instantiate(world.content().templateAt("ui/menus"));
    menus.getComponent<PanelHelper>()->bootstrap();
    engine::Transform* keys = menus.transform().find("Screens/KeyboardControls");
    engine::Transform* video = menus.transform().find("Screens/VideoOptions");
    engine::Transform* kills = menus.transform().find("Cockpit/Display/Left/Kills/Label");
    ASSERT_TRUE(keys && video && kills);
    auto* keyPanel = keys->sceneObject().getComponent<KeyboardControlsPanel>();
    auto* videoPanel = video->sceneObject().getComponent<VideoOptions>();
    // The lambda below reads through all of these pointers, so a reference left unset in the
    // template ends the test here instead of crashing it.
    ASSERT_TRUE(keyPanel && videoPanel && keyPanel->upKey && keyPanel->fireKey && videoPanel->vSyncText);
    kills->sceneObject().setActive(true);
    // An object counts as shown only when all its ancestors are active too, so the walk goes from
    // the label's parent up to the root, where parent() gives null.
    for (engine::Transform* up = kills->parent(); up; up = up->parent()) up->sceneObject().setActive(true);
    logged.step();
    // Switches the language, makes each of the three places write its words again, and returns
    // them in a fixed order: up key, fire key, vSync line, kills caption. The expected lists below
    // rely on that order.
    const auto shown = [&](Language language) {
        languages->userRequestLanguageChange(language);
        kills->sceneObject().setActive(false);  // a caption takes its words as it is shown
        kills->sceneObject().setActive(true);
        logged.step();
        // Called directly, so the key names are written without sliding the panel in and waiting
        // for it to arrive.
        keyPanel->panelWillMoveIn();
        // The same setting in every language, so that the lines differ by language alone and not
        // by on or off.
        videoPanel->SetVsync(true);
        return std::vector<std::string>{keyPanel->upKey->text, keyPanel->fireKey->text,
                                        videoPanel->vSyncText->text,
                                        kills->sceneObject().getComponent<engine::ui::Text>()->text};
    };
    const std::vector<std::string> english{"Up arrow", "Space", "vSync is on", "KILLS"};
    EXPECT_EQ(shown(Language::Spanish),
              (std::vector<std::string>{"Flecha arriba", "Espacio", "Sincronía vertical: sí", "DERRIBOS"}));
    // For these two languages the test asks only that no entry is still the English one. The
    // streamed index tells which: 0 is the up key, 3 the kills caption.
    for (Language language : {Language::Japanese, Language::Arabic}) {
        const std::vector<std::string> words = shown(language);
        for (std::size_t i = 0; i < words.size(); ++i) EXPECT_NE(words[i], english[i]) << i;
    }
    // Also backs the loop above: if the English list no longer matched the real words, its
    // inequalities would hold without proving anything.
    EXPECT_EQ(shown(Language::English), english);
}

// A right-to-left language reads a row from the right: the how-to-fly lines start with their
// picture on the right and the daily reward's week starts on the right.
TEST_F(MenusInLanguages, ARightToLeftLanguageTurnsRowsRound) {
    ASSERT_NE(languages, nullptr);
    engine::SceneObject& menus = world.instantiate(world.content().templateAt("ui/menus"));
    menus.getComponent<PanelHelper>()->bootstrap();
    engine::Transform* howTo = menus.transform().find("Screens/TutorialInputIntroPanel");
    engine::Transform* reward = menus.transform().find("Screens/DailyRewardPanel");
    ASSERT_TRUE(howTo && reward);
    // A path that is not found counts as 0. If both ends of a row were missing, 0 < 0 would be
    // false and the English expectation, which wants true, would fail.
    const auto x = [](engine::Transform& root, const char* path) {
        engine::Transform* found = root.find(path);
        return found ? found->sceneObject().getComponent<engine::ui::RectTransform>()->anchoredPosition().x
                     : 0.0f;
    };
    // Returns one flag for each row, true when it reads from the left: first the how-to-fly line,
    // judged by its icon against its words, then the week, judged by day 1 against day 7. Both
    // pairs are siblings, so their positions can be compared directly.
    const auto shownIn = [&](Language language) {
        languages->userRequestLanguageChange(language);
        for (engine::Transform* panel : {howTo, reward}) panel->sceneObject().setActive(true);
        logged.step();
        const std::vector<bool> leftToRight{
            x(*howTo, "Card/Buttons/Keys/Icon") < x(*howTo, "Card/Buttons/Keys/Words"),
            x(*reward, "Card/Buttons/Week/Day1") < x(*reward, "Card/Buttons/Week/Day7")};
        // Hidden again so that the next language is met by panels that are shown afresh.
        for (engine::Transform* panel : {howTo, reward}) panel->sceneObject().setActive(false);
        return leftToRight;
    };
    EXPECT_EQ(shownIn(Language::English), (std::vector<bool>{true, true}));
    EXPECT_EQ(shownIn(Language::Arabic), (std::vector<bool>{false, false}));
    // Has to stay between the Arabic and the Japanese call: it reads the alignment that the Arabic
    // showing left behind.
    const engine::Transform* words = howTo->find("Card/Buttons/Keys/Words");
    EXPECT_EQ(words->sceneObject().getComponent<engine::ui::Text>()->alignment,
              engine::ui::TextAnchor::middleRight);
    // A left-to-right language after Arabic must turn the rows back, so a mirroring that sticks
    // fails here.
    EXPECT_EQ(shownIn(Language::Japanese), (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace zorbly::testing
