/*
 * Boots the shipped scenes in a stepped world, presses developer buttons by their scene path, and
 * reads the effects from the game's controllers, stored settings and scene objects. Each test
 * calls launch() first, since it creates the world and finds the GameController the rest depends
 * on. Frames are stepped after a press because many effects come later than the click. Tests that
 * launch twice drop both the world and the game pointer between rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/PersistentStorage.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "goals/missions/DailyMissionsPanel.hpp"
#include "player/Health.hpp"
#include "player/PlayerController.hpp"
#include "services/time/CloudTime.hpp"
#include "support/Eventually.hpp"
#include "support/LoggedWorld.hpp"
#include "tools/DebugSettings.hpp"
#include "tools/debug/DebugPanels.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {
namespace {

/// The shipped game launched into the hangar of a player past the tutorial, with or without the
/// developer flag; the developer screens are pressed like any other button.
class DebugPanelTest : public ::testing::Test {
protected:
    // Boots a new install and waits until the game reports hasBooted. The developer arguments go
    // into the device before the world is made from it, and the loaders and the player store are
    // in place before the boot scene loads, since booting uses them.
    void launch(bool developer) {
        device = engine::Platform::forTests();  // a new install each time
        device.device.arguments =
            developer ? std::vector<std::string>{"-showQAPanel", "yes"} : std::vector<std::string>{};
        logged = std::make_unique<testing_support::LoggedWorld>(device);
        engine::World& launched = logged->world();
        launched.setPlaying(true);
        engine::addRenderLoaders(launched.content());
        engine::addAudioLoaders(launched.content());
        PlayerStore::install(std::make_shared<MapPlayerStore>());
        PlayerStore::current().setStringForKey("hasSeenTutorial", "YES");  // straight to the hangar
        launched.loadScene("scenes/boot");
        // The controller appears only once the scene has loaded, so it is looked up again each
        // frame and tested for null first. After 2000 frames the loop gives up and the assertion
        // below reports it.
        for (int frame = 0; frame < 2000 && !(game && game->hasBooted); ++frame) {
            launched.step();
            game = launched.findObjectOfType<GameController>();
        }
        ASSERT_TRUE(game && game->hasBooted);
        logged->step(90);
        // Opened up only after the boot, so that lines of every level written from here on can be
        // counted.
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    }
    engine::World& world() { return logged->world(); }
    /// An object under a root of the scene, active or not: "/Root/Child/...".
    engine::SceneObject& object(const std::string& path) {
        // The search starts at 1 to pass the leading slash: "/Menus/Screens/Card" splits into the
        // root "/Menus" and the rest "Screens/Card". A path with no second slash means the root
        // itself, and a path that leads nowhere throws, so the test fails with the path in its
        // message.
        const auto slash = path.find('/', 1);
        engine::SceneObject* root = world().find(path.substr(0, slash));
        engine::Transform* found =
            root && slash != std::string::npos ? root->transform().find(path.substr(slash + 1)) : nullptr;
        if (!found && root && slash == std::string::npos) return *root;
        if (!found) throw std::runtime_error("no object " + path);
        return found->sceneObject();
    }
    /// Presses a button of a developer screen as a player's click would.
    void press(const std::string& path) {
        // The panel need not be showing, since object() also finds inactive objects; tests press
        // buttons on screens they never opened.
        object("/Menus/Screens/" + path).getComponent<engine::ui::Button>()->click();
        logged->step(2);
    }
    // Counts the logged texts that contain the part, each once however often the part occurs in
    // it.
    int logCount(std::string_view part) const {
        int count = 0;
        for (const std::string& text : logged->texts())
            if (text.find(part) != std::string::npos) ++count;
        return count;
    }

    // Declared before the world made from it, so that the world is destroyed first.
    engine::Platform device = engine::Platform::forTests();
    std::unique_ptr<testing_support::LoggedWorld> logged;
    // Points into the world held by logged, so it must be cleared whenever that world is dropped.
    GameController* game = nullptr;
};

TEST_F(DebugPanelTest, TheWayInIsThereOnlyForDevelopers) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        launch(developer);
        EXPECT_EQ(object("/Menus/Screens/OptionsPanel/Card/Buttons/Developer").isActive(), developer);
        MenuController& menu = *MenuController::instance();
        // Called directly, going round the hidden button: for a player the panel itself must stay
        // closed too.
        menu.showDevOptions();
        logged->step(30);
        EXPECT_EQ(object("/Menus/Screens/DebugOptionsPanel").isActiveInHierarchy(), developer);
        // Without clearing the pointer, the boot loop of the next launch would look at the
        // controller of a world that is gone.
        logged.reset();
        game = nullptr;
    }
}

TEST_F(DebugPanelTest, CurrenciesClockAndPlaneFollowTheButtons) {
    launch(true);
    // The starting balances are read first, so the checks measure only what the buttons add.
    const int coins = EconomyController::instance()->playerWalletAmount;
    const int tickets = EconomyController::playerGoldenTickets();
    press("DebugCoinsPanel/Card/Buttons/Add/Thousand");
    press("DebugTicketsPanel/Card/Buttons/Add/Ten");
    EXPECT_EQ(EconomyController::instance()->playerWalletAmount, coins + 1000);
    EXPECT_EQ(EconomyController::playerGoldenTickets(), tickets + 10);

    press("DebugTimePanel/Card/Buttons/Day/Forward");
    press("DebugTimePanel/Card/Buttons/Minutes/Back");
    // A day forward and five minutes back: 86400 - 300 = 86100 seconds.
    EXPECT_DOUBLE_EQ(CloudTime::debugTimeOffset(), 86400 - 300);
    // Drops the lines of the two earlier presses, so the count below belongs to the Weeks button
    // alone. One press of it moves the clock four weeks, 2419200 seconds, on top of the 86100
    // already there, and writes five lines.
    logged->clearLines();
    press("DebugTimePanel/Card/Buttons/Weeks/Forward");
    EXPECT_DOUBLE_EQ(CloudTime::debugTimeOffset(), 86400 - 300 + 4 * 604800);
    EXPECT_EQ(logCount("The time is now "), 5);
    press("DebugTimePanel/Card/Buttons/Reset/Reset");
    EXPECT_DOUBLE_EQ(CloudTime::debugTimeOffset(), 0);
    MenuController::instance()->showDevTimeOptions();
    // The clock's text is read only after its panel has been open for some frames. The offset is
    // back at 0 by then, so the year shown is that of the device's own clock.
    logged->step(30);
    const std::string shown =
        object("/Menus/Screens/DebugTimePanel/Card/Buttons/Clock").getComponent<engine::ui::Text>()->text;
    EXPECT_NE(shown.find("2024"), std::string::npos) << shown;

    PlayerController& plane = *game->player;
    EXPECT_FALSE(object("/Menus/GodModeIndicator").isActive());
    press("DebugOptionsPanel/Card/Buttons/Plane/GodMode");
    EXPECT_TRUE(plane.godMode);
    EXPECT_TRUE(object("/Menus/GodModeIndicator").isActive());
    // Emptied first, so the 2 below can only come from the button.
    plane.getComponent<Health>()->shield = 0;
    press("DebugOptionsPanel/Card/Buttons/Plane/Shield");
    EXPECT_EQ(plane.getComponent<Health>()->shield, 2);

    // The first press hides the HUD, the second shows it again.
    press("DebugOptionsPanel/Card/Buttons/Looks/ToggleUI");
    EXPECT_FALSE(object("/Menus/Play").isActive());
    press("DebugOptionsPanel/Card/Buttons/Looks/ToggleUI");
    EXPECT_TRUE(object("/Menus/Play").isActive());

    // A portrait window never shows the full widescreen view, whichever is chosen.
    engine::StoredSettings& settings = *world().platform().settings;
    const auto& label = *object("/Menus/Screens/DebugOptionsPanel/Card/Buttons/Views/Widescreen/Label")
                             .getComponent<engine::ui::Text>();
    press("DebugOptionsPanel/Card/Buttons/Views/Widescreen");
    // The fallback of 1 differs from the expected 0, so this passes only if the press really
    // stored the value.
    EXPECT_EQ(settings.getInt("fullWidescreenMode", 1), 0);
    // The label names the view that the next press would switch to, not the present one.
    EXPECT_EQ(label.text, "Switch to full widescreen");
    press("DebugOptionsPanel/Card/Buttons/Views/Widescreen");
    EXPECT_EQ(settings.getInt("fullWidescreenMode", 1), 1);
}

TEST_F(DebugPanelTest, TheBareTerrainShowsForFifteenSecondsAndTheTestVideoWaitsForAnAd) {
    launch(true);
    MenuController::instance()->showDevOptions();
    logged->step(30);
    // Offline no video is ever ready, so its test button cannot be pressed.
    EXPECT_FALSE(object("/Menus/Screens/DebugOptionsPanel/Card/Buttons/Ads/VideoAd")
                     .getComponent<engine::ui::Button>()
                     ->interactable);

    engine::SceneObject& plane = game->player->sceneObject();
    press("DebugOptionsPanel/Card/Buttons/Looks/JustTerrain");
    logged->step(60);
    EXPECT_FALSE(plane.isActive());
    EXPECT_FALSE(object("/Menus/Play").isActive());
    // The developer panel has to leave as well, or it would cover the terrain.
    EXPECT_FALSE(PanelHelper::instance()->panelIsShowing("DebugOptionsPanel"));
    logged->step(13 * 60);  // 14 s in all
    EXPECT_FALSE(plane.isActive());
    // The press stepped 2 frames, then came 60 and 780: 842 in all, about 14.0 s at 60 a second.
    // Another 90 make 932 frames, about 15.5 s, past the fifteen.
    logged->step(90);
    EXPECT_TRUE(plane.isActive());
}

TEST_F(DebugPanelTest, PilotsUnlockLockAndLevelFromTheScreens) {
    launch(true);
    const auto& roster = SpecialCharacterController::instance()->orderedCharacters();
    press("DebugOptionsPanel/Card/Buttons/Unlocks/UnlockPilots");
    for (const CharacterMeta* pilot : roster) {
        // Pilots that cannot be bought, and this one by name, are left out: the test makes no
        // claim about them.
        if (!pilot->canBePurchased() || pilot->characterID == "goodguy_piggy") continue;
        EXPECT_TRUE(EconomyController::itemIsUnlocked(pilot->characterID)) << pilot->characterID;
    }

    press("DebugOptionsPanel/Card/Buttons/Gold/LockPilots");
    for (const CharacterMeta* pilot : roster) {
        const bool kept =
            pilot->characterID == "goodguy_random" || pilot->characterID == "goodguy_cat_zorbly";
        // Both sides are truth values: a pilot must read "NO" exactly when it is not one of the
        // two kept. A kept pilot may hold any other value, or none.
        EXPECT_EQ(EconomyController::playerStringForKey(pilot->characterID + "unlocked") == "NO", !kept)
            << pilot->characterID;
    }

    // A reference to the roster's own entry, so the checks below see what each button changes in
    // it.
    CharacterMeta& current =
        *SpecialCharacterController::instance()->getCharacterInfo(game->currentCharacterKey);
    press("DebugXpPanel/Card/Buttons/Add/Hundred");
    logged->step(60);  // experience is banked 0.75 s later
    // The sum is checked so that the test holds whether the experience stays in xp or has gone
    // into a level.
    EXPECT_GT(current.xp + current.level, 1);
    press("DebugXpPanel/Card/Buttons/More/Clear");
    EXPECT_EQ(current.xp, 0);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(EconomyController::playerIntForKey(current.characterID + "_xp", -1), 0);
    press("DebugXpPanel/Card/Buttons/Level/ResetLevel");
    EXPECT_EQ(current.level, 0);
    EXPECT_EQ(EconomyController::playerIntForKey(current.characterID + "_level", -1), 0);

    // The parade flies every pilot and leaves the last one current, with the camera back.
    const engine::Vector3 cameraAt = object("/Play Field/Main Camera").transform().position();
    world().findObjectOfType<DebugSettings>()->loopThroughPilots();
    // The wait grows with the roster, 0.2 s a pilot on top of 2.5 s: ten pilots would take 4.5 s,
    // or 270 frames.
    logged->step(static_cast<int>(60 * (2.5 + 0.2 * roster.size())));
    EXPECT_EQ(game->currentCharacterKey, roster.back()->characterID);
    // Compared exactly: the camera must be put back where it was, not merely close to it.
    EXPECT_EQ(object("/Play Field/Main Camera").transform().position(), cameraAt);
    EXPECT_TRUE(object("/Menus/Play/FitoutBottomButtons").isActive());
}

TEST_F(DebugPanelTest, ResetAllWipesTheSaveAndQuits) {
    launch(true);
    // A key of the test's own, which must be gone after the reset.
    EconomyController::setPlayerStringForKey("someProgress", "kept until now");
    press("DebugOptionsPanel/Card/Buttons/Last/ResetAll");
    // The quit is only requested, so the world is still there for the checks that follow.
    EXPECT_TRUE(world().quitRequested());
    EXPECT_EQ(EconomyController::instance()->playerWalletAmount, 0);
    EXPECT_EQ(EconomyController::playerStringForKey("someProgress"), std::nullopt);
    // launch() stored "YES" here. The reset leaves an explicit "NO", not a missing key as with
    // someProgress.
    EXPECT_EQ(EconomyController::playerStringForKey("hasSeenTutorial"), "NO");
    EXPECT_EQ(EconomyController::playerStringForKey("newCloudSaveSystemKey"), "NO");
}

TEST_F(DebugPanelTest, ADailyMissionIsWonOrLostFromItsDeveloperButtons) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "lose");
        launch(true);
        // The trusted clock asks the device clock's web address, answered off the main thread.
        testing_support::eventually([] { return CloudTime::IsReady(); }, testing_support::patience,
                                    [this] { logged->step(); });
        // The command's fields are separated by tabs. It is sent only once the clock is ready, and
        // its date has to be the clock's present day for todaysMission() to find the mission
        // below.
        CommandDispatch::execute(
            "dailymission\t2024-06-03\tgoodguy_cat_zorbly\tplain_terrain_table\tdaily bots quest\tKILLS30\t");
        logged->step(30);
        DailyMissionController& calendar = *world().findObjectOfType<DailyMissionController>();
        DailyMission* today = calendar.todaysMission();
        ASSERT_NE(today, nullptr);
        MenuController::instance()->showDailyMissions();
        logged->step(60);
        DailyMissionsPanel::instance()->playDisplayedMission();
        logged->step(150);
        // Compares pointers: the mission being flown must be the calendar's own entry, since its
        // isCompleted() is read at the end.
        ASSERT_EQ(calendar.currentDailyMission, today);
        ASSERT_TRUE(PanelHelper::instance()->panelIsShowing("DailyMissionDebugButtons"));

        object(win ? "/Menus/Screens/DailyMissionDebugButtons/Row/Win"
                   : "/Menus/Screens/DailyMissionDebugButtons/Row/Lose")
            .getComponent<engine::ui::Button>()
            ->click();
        // Five seconds at 60 frames a second, time for the mission to end and for the result
        // buttons to replace the developer ones.
        logged->step(300);
        EXPECT_EQ(today->isCompleted(), win);
        EXPECT_TRUE(PanelHelper::instance()->panelIsShowing(win ? "DailyMissionCompleteButtons"
                                                                : "DailyMissionFailedButtons"));
        EXPECT_FALSE(PanelHelper::instance()->panelIsShowing("DailyMissionDebugButtons"));
        // Ends this round's world, so the losing round starts from a new install in which the
        // mission has not been won.
        logged.reset();
        game = nullptr;
    }
}

}  // namespace
}  // namespace zorbly
