/*
 * Plays daily missions through the booted game, from the missions screen to the payment and the
 * result screen. Launch boots the game past its tutorial and, unless told otherwise, waits for the
 * network clock, because the screen offers no mission until the day is known. It then adds the
 * test's own mission line to the shipped calendar. Tests press play through the panel, post kills
 * or step frames, and read the calendar, the objectives and the economy; some launch again on the
 * same save, others start from an empty one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "characters/CharacterSelectionController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/LocalizationController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "goals/missions/DailyMissionsPanel.hpp"
#include "goals/missions/DailyMissionsProgressController.hpp"
#include "player/PlayerController.hpp"
#include "player/pickups/AutoDroppers.hpp"
#include "services/time/CloudTime.hpp"
#include "support/Eventually.hpp"
#include "support/HeldWebClient.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "world/objectives/ObjectiveController.hpp"
#include "world/objectives/ObjectiveGoal.hpp"
#include "world/objectives/ObjectiveScoreUI.hpp"
#include "world/waves/MissionHooks.hpp"

namespace zorbly {
namespace {

using Tarnwick::NotificationServer;

// The test clock's day, and a mission for it that asks for 30 kills under two rules.
constexpr const char* missionLine =
    "dailymission\t2024-06-03\tgoodguy_cat_zorbly\tplain_terrain_table\tdaily_bots_quest\tKILLS30\t"
    "shieldstartwith, BoostSidekicksOnly";

/// The shipped game, launched on a save that lives across launches, past its tutorial.
struct Launch {
    // Declared before `world`, which is a reference into it and is initialised after it.
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    GameController* game = nullptr;
    DailyMissionController* calendar = nullptr;

    // `waitForClock` is false for a launch whose web client holds back its answers: waiting for
    // the clock would then use up all the patience. `mission` is read within the constructor only,
    // so a pointer into a temporary string will do.
    Launch(const engine::Platform& device, const std::shared_ptr<PlayerStore>& save, bool waitForClock = true,
           const char* mission = missionLine)
        : logged(device) {
        world.setPlaying(true);
        engine::addRenderLoaders(world.content());
        engine::addAudioLoaders(world.content());
        PlayerStore::install(save);
        // Written to the save before the scene loads, so that the boot finds the tutorial already
        // seen.
        PlayerStore::current().setStringForKey("hasSeenTutorial", "YES");
        world.loadScene("scenes/boot");
        // Ends at the boot or after 2000 frames, whichever comes first, and a test has to check
        // which it was.
        for (int frame = 0; frame < 2000 && !(game && game->hasBooted); ++frame) {
            world.step();
            game = world.findObjectOfType<GameController>();
            // With no character selection in the world there is nothing there to announce that the
            // heads are built, so the test announces it, on every frame until the boot is over.
            if (game && game->gameIsLoaded && !world.findObjectOfType<CharacterSelectionController>())
                NotificationServer::instance().postNotification("spaceOutCharacterHeadBuildingDidComplete");
        }
        // The wait after this goes by condition and not by a count of frames, since the clock's
        // answer comes from another thread at its own pace. The world is stepped meanwhile, so
        // that the answer can be taken in.
        calendar = world.findObjectOfType<DailyMissionController>();
        // The trusted clock asks the device clock's web address, answered off the main thread.
        if (waitForClock)
            testing_support::eventually([] { return CloudTime::IsReady(); }, testing_support::patience,
                                        [this] { world.step(); });
        // Runs after the shipped calendar has loaded. A date takes one mission only, so the line
        // has to name a date which that calendar leaves free.
        CommandDispatch::execute(mission);
        steps(30);
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    bool showing(std::string_view panel) const { return PanelHelper::instance()->panelIsShowing(panel); }
    std::string errors() const {
        std::string out;
        for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
            for (const std::string& line : logged.texts(kind)) out += line + "\n";
        return out;
    }
    /// Opens the daily missions from the hangar and presses play on today's.
    void chooseTodaysMission() {
        // Goes the way a player goes, so the clock must be ready: without a mission on display,
        // pressing play does nothing.
        MenuController::instance()->showDailyMissions();
        steps(60);
        DailyMissionsPanel::instance()->playDisplayedMission();
        steps(150);  // the flight into play and the mission's start delay
    }
    // Posts one kill and steps one frame, again and again, so the kills arrive spread over frames
    // and not all at once.
    void shootDown(int enemies) {
        for (int i = 0; i < enemies; ++i) {
            NotificationServer::instance().postNotification("EnemyWasDestroyedNotification");
            world.step();
        }
    }
};

class DailyMissionGameTest : public ::testing::Test {
protected:
    // A test may change the clock or the web client before it launches, as the device is passed to
    // Launch only then.
    engine::Platform device = engine::Platform::forTests();
    std::shared_ptr<MapPlayerStore> save = std::make_shared<MapPlayerStore>();
};

// The first launch wins the mission, ends the run and starts a replay. The second, on the same
// save, wins the same mission again and must be paid nothing.
TEST_F(DailyMissionGameTest, AMissionIsChosenWonAndPaidOnceAcrossLaunches) {
    int ticketsAfterWin = 0;
    {
        Launch first(device, save);
        ASSERT_TRUE(first.game && first.game->hasBooted) << first.errors();
        ASSERT_NE(first.calendar, nullptr);
        EXPECT_GT(first.calendar->dailyMissionsByDate.size(), 1000u);  // the shipped calendar
        ASSERT_TRUE(CloudTime::IsReady());
        // The same mission object is followed through the whole launch: chosen, completed, kept as
        // the last one and replayed.
        DailyMission* today = first.calendar->todaysMission();
        ASSERT_NE(today, nullptr) << first.errors();
        ASSERT_EQ(today->modifiers.size(), 2u);
        EXPECT_EQ(today->modifiers[0]->name(), "ShieldStartWith");  // the asset's spelling
        EXPECT_FALSE(today->isCompleted());

        first.chooseTodaysMission();
        ASSERT_EQ(first.calendar->currentDailyMission, today) << first.errors();
        EXPECT_TRUE(first.game->playerIsActive);
        EXPECT_TRUE(first.calendar->ModifierIsActive("BoostSidekicksOnly"));
        EXPECT_FALSE(first.calendar->ModifierIsActive("boostsidekicksonly"));
        EXPECT_EQ(first.calendar->activeModifiersString(), "ShieldStartWith, BoostSidekicksOnly, ");
        // The rate is 1.5 while the mission runs. It is checked again after the end, where it has
        // to be back at 1, so that ordinary runs are not changed by it.
        EXPECT_FLOAT_EQ(first.world.findObjectOfType<PowerupAutoDropper>()->rateMultiplier, 1.5f);
        EXPECT_TRUE(first.showing("ObjectiveScorePanel"));
        const PlaylistController* playlist = first.world.findObjectOfType<PlaylistController>();
        ASSERT_TRUE(playlist && playlist->currentQuest);
        // The line writes the quest as daily_bots_quest and the quest's own name has blanks, so
        // the two spellings have to be matched.
        EXPECT_EQ(playlist->currentQuest->name, "daily bots quest");  // the mission's own quest

        const int before = EconomyController::playerGoldenTickets();
        first.shootDown(30);
        // Completed and paid with the thirtieth kill itself, before the run is over.
        EXPECT_TRUE(today->isCompleted());
        ticketsAfterWin = EconomyController::playerGoldenTickets();
        EXPECT_EQ(ticketsAfterWin - before, today->goldenTickets());
        // Without this the check above would also pass for a mission worth nothing.
        EXPECT_GT(today->goldenTickets(), 0);
        first.shootDown(5);  // still in the run: no second payment
        // No call ends the run here: within these frames the won mission has to wind itself up and
        // bring its result screen.
        first.steps(180);
        EXPECT_EQ(first.calendar->currentDailyMission, nullptr);
        EXPECT_EQ(first.calendar->lastDailyMission, today);
        EXPECT_FLOAT_EQ(first.world.findObjectOfType<PowerupAutoDropper>()->rateMultiplier, 1);
        EXPECT_TRUE(first.showing("DailyMissionCompleteButtons"));
        EXPECT_TRUE(first.showing("DailyMissionProgressBanner"));
        const DailyMissionsProgressController* progress = DailyMissionsProgressController::instance().get();
        ASSERT_NE(progress, nullptr);
        // 35 enemies were shot, but the score was taken at the thirtieth, so the five later ones
        // do not show.
        EXPECT_EQ(progress->grabbedScore, 30);  // taken as the objective was met
        EXPECT_EQ(progress->progressLabel->text, "COMPLETED");
        EXPECT_EQ(EconomyController::playerGoldenTickets(), ticketsAfterWin);
        EXPECT_EQ(DailyMissionController::completedDailyMissionCount(), 1);

        // By now currentDailyMission is null, so the replay has to start from the mission kept as
        // the last one.
        first.game->replayMission();  // the result screen's replay: the last mission again
        first.steps(150);
        EXPECT_EQ(first.calendar->currentDailyMission, today);
        EXPECT_TRUE(first.game->playerIsActive);
        EXPECT_EQ(first.errors(), "");
    }
    Launch second(device, save);
    ASSERT_TRUE(second.game && second.game->hasBooted) << second.errors();
    DailyMission* today = second.calendar->todaysMission();
    ASSERT_NE(today, nullptr);
    // The mission object is a new one, filed by this launch's own line, so its completed state can
    // only have come from the save.
    EXPECT_TRUE(today->isCompleted());
    EXPECT_TRUE(DailyMissionController::hasPlayedDailyMission());
    EXPECT_EQ(EconomyController::playerGoldenTickets(), ticketsAfterWin);
    second.chooseTodaysMission();  // played again, and won again: nothing more is paid
    ASSERT_EQ(second.calendar->currentDailyMission, today);
    second.shootDown(30);
    second.steps(180);
    EXPECT_EQ(EconomyController::playerGoldenTickets(), ticketsAfterWin);
    EXPECT_EQ(DailyMissionController::completedDailyMissionCount(), 1);
}

TEST_F(DailyMissionGameTest, WithoutTheNetworkClockTheScreenSaysSoAndOffersNoMission) {
    // Keeps each request open until the test finishes it, which lets the test decide when the
    // clock gets its answer.
    auto web = std::make_shared<testing_support::HeldWebClient>();
    Launch offline(testing_support::withWeb(web), save, false);
    ASSERT_TRUE(offline.game && offline.game->hasBooted) << offline.errors();
    ASSERT_FALSE(CloudTime::IsReady());
    MenuController::instance()->showDailyMissions();
    offline.steps(60);
    EXPECT_TRUE(offline.showing("DailyMissionsOfflinePopup"));
    DailyMissionsPanel& panel = *DailyMissionsPanel::instance();
    EXPECT_EQ(panel.displayedMission(), nullptr);
    EXPECT_FALSE(panel.playButton->interactable);
    EXPECT_EQ(panel.defaultSelectable(), panel.previousButton.get());  // what a gamepad lands on
    // Play is pressed past the disabled button, straight on the panel. With nothing on display it
    // must not start a run.
    panel.playDisplayedMission();
    offline.steps(120);
    EXPECT_EQ(offline.calendar->currentDailyMission, nullptr);

    // The clock's answer comes: the next look shows the day's mission.
    MenuController::instance()->hideDailyMissionsOfflinePopup();
    // Requests already done are passed over and each open one is answered with status 200 and the
    // test clock's start time as plain seconds.
    for (const auto& request : web->requests)
        if (!request->done)
            request->finish(
                testing_support::reply(200, std::to_string(engine::Platform::testStartUnixSeconds)));
    offline.steps(60);
    ASSERT_TRUE(CloudTime::IsReady());
    // The panel has to be opened anew, as it looks for the day's mission when it is shown. `panel`
    // is still the same object.
    MenuController::instance()->showDailyMissions();
    offline.steps(60);
    EXPECT_NE(panel.displayedMission(), nullptr);
    EXPECT_TRUE(panel.playButton->interactable);
    EXPECT_EQ(panel.defaultSelectable(), panel.playButton.get());
    EXPECT_FALSE(offline.showing("DailyMissionsOfflinePopup"));
}

TEST_F(DailyMissionGameTest, TheDayOfTheMissionReadsInTheWordsAndOrderOfTheLanguage) {
    Launch launch(device, save);
    ASSERT_TRUE(launch.game && launch.game->hasBooted) << launch.errors();
    auto* languages = launch.world.findObjectOfType<LocalizationController>();
    ASSERT_NE(languages, nullptr);
    // The date is the same each time, and more than the words changes: Spanish puts DE between day
    // and month, and Japanese starts with the month and ends with the weekday.
    for (const auto& [language, day] :
         {std::pair{Language::English, "MONDAY 3 JUNE"}, std::pair{Language::Spanish, "LUNES 3 DE JUNIO"},
          std::pair{Language::Japanese, "6月3日 月曜日"}}) {
        languages->userRequestLanguageChange(language);
        MenuController::instance()->showDailyMissions();
        launch.steps(60);
        EXPECT_EQ(DailyMissionsPanel::instance()->dateLabel->text, day);
        // Closed after every language, so that the next turn opens the panel afresh and builds its
        // date text in the new one.
        MenuController::instance()->hideDailyMissions();
        launch.steps(30);
    }
}

// The day's mission is the player's day, as the daily reward and the play-day calendar are: the
// panel turns to the next day's at the player's midnight, not at UTC's.
TEST_F(DailyMissionGameTest, TheDaysMissionTurnsAtThePlayersMidnight) {
    // Ten hours behind UTC: the test clock's 09:00 UTC on Monday 3 June is 23:00 on Sunday there.
    device.manualClock = std::make_shared<engine::ManualClock>(
        engine::DateTime::fromUnixSeconds(engine::Platform::testStartUnixSeconds),
        engine::TimeSpan::fromHours(-10));
    // The device clock and the web client have to use the same manual clock. Otherwise the
    // network's time would stay where it was when the test moves the device's.
    device.clock = device.manualClock;
    device.web = engine::makeOfflineWebClient(device.clock);
    // Launched with Sunday's mission; Monday's is added below, so both days have one and the quest
    // shown tells which day was taken.
    Launch launch(
        device, save, true,
        "dailymission\t2024-06-02\tgoodguy_cat_zorbly\tplain_terrain_table\tdaily_food_quest\tcoins25");
    ASSERT_TRUE(launch.game && launch.game->hasBooted) << launch.errors();
    CommandDispatch::execute(missionLine);
    // Opens the screen, reads the date and the quest on it, and closes it again, so that each call
    // sees a fresh look. It gives "none" for the quest if no mission is on display.
    const auto shown = [&launch] {
        MenuController::instance()->showDailyMissions();
        launch.steps(60);
        const DailyMissionsPanel& panel = *DailyMissionsPanel::instance();
        const DailyMission* mission = panel.displayedMission();
        std::string text =
            panel.dateLabel->text + ": " + (mission ? mission->quest.str() : std::string("none"));
        MenuController::instance()->hideDailyMissions();
        launch.steps(30);
        return text;
    };
    EXPECT_EQ(shown(), "SUNDAY 2 JUNE: daily_food_quest");
    ASSERT_NE(launch.calendar->todaysMission(), nullptr);
    EXPECT_EQ(launch.calendar->todaysMission()->date.day(), 2);
    // 2024 is a leap year: January to May have 31 + 29 + 31 + 30 + 31 = 152 days, so 2 June is day
    // 154. A day counted in UTC would be 155.
    EXPECT_TRUE(PlayerStore::current().boolForKey("registered_2024_154"));  // the play day: 2 June

    // In UTC this goes from 09:00 to 11:00 on the same Monday, so only a day reckoned in the
    // player's own time turns here.
    device.manualClock->advance(2 * 3600);  // 01:00 on Monday there
    EXPECT_EQ(shown(), "MONDAY 3 JUNE: daily_bots_quest");
    EXPECT_EQ(launch.calendar->todaysMission()->date.day(), 3);
}

/// The waves a daily mission plays in its first minute, after `warmUp` frames of an ordinary run.
std::vector<std::string> wavesOfTodaysMission(const engine::Platform& device, int warmUp) {
    // Uses an empty save of its own, so that the two calls differ in the warm-up alone.
    Launch launch(device, std::make_shared<MapPlayerStore>());
    std::vector<std::string> waves;
    if (warmUp > 0) {
        // Starts an ordinary run, which draws from the random streams, and then goes back to the
        // hangar. If any of this leaked into the mission, the waves would differ.
        NotificationServer::instance().postNotification("FirstPlayerInputNotification");
        launch.steps(warmUp);
        launch.game->showFitOutScreen(false);
        launch.steps(60);
    }
    // Installed after the warm-up, so that waves of the ordinary run are not recorded. It also
    // makes the calendar's step to the next wave, which the mission's streams depend on.
    missionHooks::install([&waves, &launch](std::string_view wave) {
        waves.emplace_back(wave);
        launch.calendar->SetPRNGsForNextWave();
    });
    launch.chooseTodaysMission();
    // 1000 seconds are far more than the 3600 frames, one minute, stepped below, so the list of
    // waves is never cut short by a crash.
    launch.game->player->unbreakableForSeconds(1000);  // whatever comes, the run goes on
    launch.steps(3600);
    // The hook refers to `waves` and `launch`, which end with this function, so it has to be
    // removed before the return.
    missionHooks::install(nullptr);
    return waves;
}

TEST_F(DailyMissionGameTest, ADatePlaysTheSameWavesWhateverWasPlayedBefore) {
    const std::vector<std::string> fresh = wavesOfTodaysMission(device, 0);
    // Two empty lists would be equal as well, so at least two waves must have come before the
    // comparison means anything.
    ASSERT_GE(fresh.size(), 2u) << ::testing::PrintToString(fresh);
    EXPECT_EQ(wavesOfTodaysMission(device, 600), fresh);
}

TEST_F(DailyMissionGameTest, ADateReplaysTheSameStreamsAndOrdinaryRunsDoNot) {
    Launch launch(device, save);
    ASSERT_TRUE(launch.calendar);
    DeterministicController* streams = launch.world.findObjectOfType<DeterministicController>();
    const engine::DateTime day = *engine::DateTime::parse("2024-06-03");
    // Takes one number from each stream, in the order of the keys. Taking them moves the streams
    // on, so equal results mean that the streams were set back in between.
    const auto draws = [&] {
        std::vector<float> out;
        for (std::string_view key : DailyMissionController::randomKeysToInitialize)
            out.push_back(streams->RandomForKey(key).value());
        return out;
    };
    // The mission is made current by hand, without a run, so nothing but the test draws from the
    // streams.
    launch.calendar->currentDailyMission = launch.calendar->missionForDate(day);
    launch.calendar->InitialisePRNGsForDate(day);
    const std::vector<float> dated = draws();
    launch.calendar->InitialisePRNGsForDate(day);
    EXPECT_EQ(draws(), dated);
    EXPECT_EQ(launch.calendar->missionNumber, 0);
    launch.calendar->SetPRNGsForNextWave();
    // Waves are numbered from 0, so the first step after the streams are set gives 0 and not 1.
    EXPECT_EQ(launch.calendar->waveNumber, 0);
    launch.calendar->EndCurrentDailyMission();
    // The end of the mission lets go of the date's streams: the same draws must now differ, or
    // ordinary runs would repeat the day's.
    EXPECT_NE(draws(), dated);
    launch.calendar->EndCurrentDailyMission();  // a second end with no mission is harmless
    launch.calendar->SetPRNGsForNextWave();     // and outside a mission counts nothing
    EXPECT_EQ(launch.calendar->waveNumber, 0);
}

// The shipped goal objects in play: a star that reaches the plane counts, the escorted balloon
// scores its seconds, and the ball comes in for a bouncing mission.
TEST_F(DailyMissionGameTest, TheShippedGoalObjectsScoreInPlay) {
    // Everything but the objective, which each launch below adds as the last field. The modifiers
    // field is left out, so no rule is active.
    const std::string line =
        "dailymission\t2024-06-03\tgoodguy_cat_zorbly\tplain_terrain_table\tdaily_bots_quest\t";
    {
        // The joined string is a temporary that lives until the constructor has returned, which is
        // long enough because the line is executed there.
        Launch stars(device, save, true, (line + "stars10").c_str());
        stars.chooseTodaysMission();
        stars.game->player->godMode = true;  // the star has to find the plane still flying
        ObjectiveController& objectives = *ObjectiveController::instance();
        ASSERT_EQ(objectives.currentObjective->name(), "stars10") << stars.errors();
        const auto* label = stars.world.findObjectOfType<ObjectiveScoreUI>();
        ASSERT_TRUE(label && label->scoreLabel);
        EXPECT_EQ(label->scoreLabel->text, "0/10");  // the count under the run score
        ObjectiveGoal* goal = nullptr;
        // At most 900 frames, 15 seconds at 60 frames a second. Stepping one at a time stops the
        // search on the frame in which the star appears, before it can fly off.
        for (int frame = 0; frame < 15 * 60 && !goal; ++frame) {
            stars.steps(1);
            goal = stars.world.findObjectOfType<ObjectiveGoal>();
        }
        ASSERT_NE(goal, nullptr) << "a star within the longest spawn time " << stars.errors();
        // Puts the star on the plane, so that the touch does not depend on how either of them
        // flies; a few frames then let it register.
        goal->transform().setPosition(stars.game->player->transform().position());
        stars.steps(5);
        EXPECT_EQ(objectives.objectiveCurrentScore, 1);
        EXPECT_EQ(label->scoreLabel->text, "1/10");
        EXPECT_EQ(stars.errors(), "");
    }
    {
        // A new save for this mission and the next, so that neither starts from what the stars
        // launch stored for the same date.
        Launch escort(device, std::make_shared<MapPlayerStore>(), true, (line + "escort60").c_str());
        escort.chooseTodaysMission();
        escort.game->player->godMode = true;
        // 240 frames are 4 seconds, worth 4 points at one a second. The frames stepped after
        // pressing play may have scored already, so the check asks for at least 4.
        escort.steps(4 * 60);
        ASSERT_NE(escort.world.findObjectOfType<ObjectiveEscorted>(), nullptr) << escort.errors();
        EXPECT_GE(ObjectiveController::instance()->objectiveCurrentScore, 4);  // a point a second
        EXPECT_EQ(escort.errors(), "");
    }
    Launch bounces(device, std::make_shared<MapPlayerStore>(), true, (line + "bounces20").c_str());
    bounces.chooseTodaysMission();
    // Time for the ball to come in; being there is all that is asked of it, and no bounce is
    // counted.
    bounces.steps(60);
    EXPECT_TRUE(bounces.showing("BouncingBallController")) << bounces.errors();
    EXPECT_EQ(bounces.errors(), "");
}

}  // namespace
}  // namespace zorbly
