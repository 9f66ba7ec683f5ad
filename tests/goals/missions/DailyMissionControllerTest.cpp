/*
 * Feeds daily mission lines to a calendar filled by hand and checks what is filed under each date.
 * The fixture registers the commands, then defines the two pilots and the one terrain table that
 * lines may name. Modifiers count as active only while currentDailyMission is set, and the player
 * hooks answer from that same state. Saved values go through the installed store, which the
 * segments test fills before the segments start.
 */
#include <gtest/gtest.h>

#include "characters/SpecialCharacterController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigTest.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "player/PlayerHooks.hpp"
#include "services/segments/SegmentController.hpp"

namespace zorbly {
namespace {

/// A calendar over the shipped objectives and modifiers, with two pilots and one terrain table.
class DailyMissionControllerTest : public testing::ConfigTest {
protected:
    // The store is installed before any component is made, so that whatever reads saved values
    // from the start reads this one.
    DailyMissionControllerTest() {
        PlayerStore::install(store);
        world.createObject("Streams").addComponent<DeterministicController>();
        roster = &world.createObject("Roster").addComponent<SpecialCharacterController>();
        engine::SceneObject& object = world.createObject("Calendar");
        // The object stays inactive while its lists are filled and is switched on afterwards, so
        // the calendar starts with its objectives, modifiers and packs in place.
        object.setActive(false);
        calendar = &object.addComponent<DailyMissionController>();
        engine::Content& content = world.content();
        for (const char* name : {"kills30", "score500", "coins25"})
            calendar->allObjectives.emplace_back(
                &content.asset<Objective>(std::string("goals/objectives/") + name));
        for (const char* name : {"GunNone", "ShieldStartWith", "BoostSidekicksOnly",
                                 "BoostStartWithSidekickAny", "BoostBosomBuddies", "DifficultyAcceleration"})
            calendar->allModifiers.emplace_back(
                &content.asset<GameModifier>(std::string("goals/modifiers/") + name));
        // A pack is a name for several modifiers. A line may use it like a modifier, and the first
        // test sees this one turn into two.
        calendar->allModifierPacks.emplace_back(
            &content.asset<GameModifierPack>("goals/modifiers/SidekickParty"));
        object.setActive(true);
        // The commands have to be known to the dispatcher before the lines below use them.
        CommandDispatch& dispatch = CommandDispatch::dispatcher();
        roster->registerCommands(dispatch);
        LootDropTableController::registerCommands(dispatch);
        DailyMissionController::registerCommands(dispatch);
        // These are all the pilots and tables there are. A replacement for an unknown pilot must
        // therefore be one of two, and one for an unknown table can only be green_terrain_table.
        CommandDispatch::execute(std::vector<std::string>{
            "enablecharacter\tpilot_a\toriginalpack\tunlocked\tgreen_terrain_table\tship\t2\t0\tnone\t0",
            "enablecharacter\tpilot_b\toriginalpack\tunlocked\tgreen_terrain_table\tship\t2\t0\tnone\t0",
            "lootEntry\tgreen_terrain_table\tmeadow\t1"});
    }
    // The date text must parse, as the result is used without a check. Null means that no mission
    // is filed for that date.
    DailyMission* on(const char* date) { return calendar->missionForDate(*engine::DateTime::parse(date)); }

    std::shared_ptr<MapPlayerStore> store = std::make_shared<MapPlayerStore>();
    SpecialCharacterController* roster = nullptr;
    DailyMissionController* calendar = nullptr;
};

TEST_F(DailyMissionControllerTest, ALineFilesAMissionUnderItsDateWithItsModifiersInTheirAssetsSpelling) {
    // Case and the blanks after commas vary on purpose: KILLS30 has to find the asset kills30, and
    // shieldSTARTwith has to find ShieldStartWith.
    CommandDispatch::execute(
        "dailymission\t2027-03-04\tpilot_b\tgreen_terrain_table\tdaily bots quest\tKILLS30\t"
        "gunnone, shieldSTARTwith,SidekickParty");
    DailyMission* mission = on("2027-03-04");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->pilotID, "pilot_b");
    EXPECT_EQ(mission->terrainID, "green_terrain_table");
    EXPECT_EQ(mission->quest, "daily bots quest");
    ASSERT_TRUE(mission->objective);
    EXPECT_EQ(mission->objective->name(), "kills30");
    // The pack is replaced by its two modifiers in its place in the list. Each name is followed by
    // a comma and a blank, the last one too.
    EXPECT_EQ(mission->modifiersString(),
              "GunNone, ShieldStartWith, BoostStartWithSidekickAny, BoostBosomBuddies, ");
    // Month and day go into the keys without leading zeros, 2027-3-4 for 2027-03-04. Saved
    // progress is found under these texts, so a change of format would lose it.
    EXPECT_EQ(mission->completedStateKey(), "dailymissioncompleted-2027-3-4");
    EXPECT_EQ(mission->unlockedStateKey(), "dailymissionunlocked-2027-3-4");
    EXPECT_EQ(mission->cumulativeScoreKey(), "DailyMissionCumulativeScore2027-3-4-kills30");
    EXPECT_EQ(missionAnalyticsDate(mission->date), "04/03/27");

    // Outside the mission nothing is active; in it, exactly the asset names are.
    EXPECT_FALSE(calendar->ModifierIsActive("GunNone"));
    EXPECT_EQ(calendar->activeModifiersString(), "");
    // Setting the current mission is enough to make its modifiers active; no run has to be
    // started.
    calendar->currentDailyMission = mission;
    EXPECT_TRUE(calendar->ModifierIsActive("GunNone"));
    EXPECT_TRUE(PlayerHooks::modifier("BoostBosomBuddies"));
    // Only the line is read without regard to case. A query must use the asset's exact name, so
    // "gunnone" is not active.
    EXPECT_FALSE(calendar->ModifierIsActive("gunnone"));
    EXPECT_TRUE(PlayerHooks::dailyMission());
    // Ending clears the current mission and keeps it as the last one, which is still there to be
    // asked for afterwards.
    calendar->EndCurrentDailyMission();
    EXPECT_FALSE(PlayerHooks::dailyMission());
    EXPECT_EQ(calendar->lastDailyMission, mission);
}

TEST_F(DailyMissionControllerTest, BadLinesAreLoggedAndASecondMissionForADateIsRefused) {
    // Four lines fail or hold on their own: a month 13, an unknown objective, a good line, and a
    // second mission for the good line's date. The first mission stays and the second is refused.
    CommandDispatch::execute(
        std::vector<std::string>{"dailymission\t2027-13-40\tpilot_a\tgreen_terrain_table\tq\tkills30",
                                 "dailymission\t2027-03-05\tpilot_a\tgreen_terrain_table\tq\tnosuchgoal",
                                 "dailymission\t2027-03-06\tpilot_a\tgreen_terrain_table\tfirst\tkills30",
                                 "dailymission\t2027-03-06\tpilot_b\tgreen_terrain_table\tsecond\tcoins25"});
    EXPECT_EQ(countLogged("Could not parse daily mission date: 2027-13-40"), 1);
    EXPECT_EQ(countLogged("Could not parse daily mission objective: nosuchgoal"), 1);
    EXPECT_EQ(countLogged("Could not add daily mission; exception: "), 1);
    EXPECT_EQ(on("2027-03-05"), nullptr);
    ASSERT_NE(on("2027-03-06"), nullptr);
    EXPECT_EQ(on("2027-03-06")->quest, "first");
    EXPECT_EQ(calendar->dailyMissionsByDate.size(), 1u);
}

// An unknown pilot or table does not reject the line. A replacement is drawn, and the draw depends
// on the date, so the same date gives the same pilot again.
TEST_F(DailyMissionControllerTest, AnUnknownPilotOrTerrainIsReplacedByTheSameDrawForTheSameDate) {
    CommandDispatch::execute(std::vector<std::string>{
        "dailymission\t2027-05-01\tnobody\tno_such_table\tq\tkills30",
        "dailymission\t2027-05-02\tgoodguy_random\tgreen_terrain_table\tq\tkills30"});
    for (const char* date : {"2027-05-01", "2027-05-02"}) {
        DailyMission* mission = on(date);
        ASSERT_NE(mission, nullptr) << date;
        EXPECT_TRUE(mission->pilotID == "pilot_a" || mission->pilotID == "pilot_b") << mission->pilotID;
        EXPECT_EQ(mission->terrainID, "green_terrain_table");
    }
    const std::string first = on("2027-05-01")->pilotID;
    // A date that has a mission refuses another, so the calendar is emptied before the same line
    // is read a second time.
    calendar->dailyMissionsByDate.clear();
    CommandDispatch::execute("dailymission\t2027-05-01\tnobody\tno_such_table\tq\tkills30");
    EXPECT_EQ(on("2027-05-01")->pilotID, first);
}

TEST_F(DailyMissionControllerTest, TheTicketBonusIsTheDifficultysAwardAboveEasyAndNeverBelowNothing) {
    // The bonus is the award of the difficulty less the award of Easy: 6 - 2 gives 4. With the
    // Hard award at 1 it would be 1 - 2 = -1, which is held at 0.
    EnvironmentController::addEnvironmentValueForKey("2", "goldenTicketsToAward_Easy");
    EnvironmentController::addEnvironmentValueForKey("6", "goldenTicketsToAward_Hard");
    EXPECT_EQ(DailyMissionController::ticketBonusForDifficultyLevel(), 4);  // no difficulty controller: Hard
    EnvironmentController::addEnvironmentValueForKey("1", "goldenTicketsToAward_Hard");
    EXPECT_EQ(DailyMissionController::ticketBonusForDifficultyLevel(), 0);
}

TEST_F(DailyMissionControllerTest, TheSegmentsReadPastMissionsFromSavedValues) {
    EXPECT_FALSE(DailyMissionController::hasPlayedDailyMission());
    // Both values are stored as text, as a save holds them, and are in place before bootstrap()
    // reads them. The count comes back as the number 3.
    store->setStringForKey(DailyMissionController::playedKey, "true");
    store->setStringForKey(DailyMissionController::completedCountKey, "3");
    SegmentController& segments = world.createObject("Segments").addComponent<SegmentController>();
    segments.bootstrap();
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::dailyMissionsPlayer));
    EXPECT_EQ(segments.dailyMissionsCompleted, 3);
}

}  // namespace
}  // namespace zorbly
