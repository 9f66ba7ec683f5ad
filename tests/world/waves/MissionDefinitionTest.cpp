/*
 * Tests how a mission runs through its slots, waits out its waves and resumes after a game over.
 * Command slots and command waves both dispatch a mark command that appends its argument to marks,
 * so that list shows what ran and in which order, while completions counts the calls of the
 * completion callback. The mission's waits are routines on the playlist, so stopping them there
 * stands for a game over, and continueMission then takes up the flow again.
 */
#include "world/waves/MissionDefinition.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/objectives/ObjectiveController.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {
namespace {

// A run with a bare playlist: waves of the command shape spawn nothing, so the mission's own flow
// (slots, waits, skips, the end of a wave and a continue) is what these tests see.
class MissionDefinitionTest : public MoverFixture {
protected:
    MissionDefinitionTest() {
        world().createObject("Streams").addComponent<DeterministicController>();
        world().createObject("Registry").addComponent<EnemyInfoController>().bootstrap();
        playlist = &world().createObject("Playlist").addComponent<PlaylistController>();
        game->playerIsActive = true;
        // The argument is what follows the tab, so the command "mark\ta" records "a".
        CommandDispatch::dispatcher().registerFunction("mark",
                                                       [this](Command& c) { marks.push_back(*c[1]); });
    }
    WaveDefinition& commandWave(const std::string& name) {
        // The playlist keeps pointers to these waves. A deque leaves its elements in place when
        // one is added at the end, whereas a vector could move them and break those pointers.
        WaveDefinition& wave = waves.emplace_back();
        wave.name = name;
        wave.shape = WaveShape::command;
        wave.commandScript = "mark\t" + name;
        playlist->waves.push_back(&wave);
        playlist->waveMap[name] = &wave;
        return wave;
    }
    static WaveList waveSlot(const std::string& name, float seconds) {
        WaveList slot;
        slot.waves = {name};
        slot.waveTime.value = seconds;
        // These waves never have enemies, so the shortcut has to be off for a wave to last its set
        // time.
        slot.shortcutWaveTimeForZeroEnemies = false;
        return slot;
    }
    static WaveList commandSlot(const std::string& mark, float wait) {
        WaveList slot;
        slot.listType = MissionWaveType::command;
        slot.command = "mark\t" + mark;
        slot.commandWaitTime = wait;
        return slot;
    }
    void play(MissionDefinition& mission) {
        // The tests fill waveGroups directly, so the count is brought into line before the mission
        // starts.
        mission.waveCount = static_cast<int>(mission.waveGroups.size());
        mission.playMission(*playlist, [this] { ++completions; });
    }
    // The playlist at game over stops the routines that host every pending step of the wave.
    void gameOver() { playlist->stopAllRoutines(); }
    // Converts to whole frames at 60 a second and drops any fraction, so 0.5 gives 30.
    void stepSeconds(float s) { step(static_cast<int>(s * 60)); }

    PlaylistController* playlist = nullptr;
    std::deque<WaveDefinition> waves;
    std::vector<std::string> marks;
    int completions = 0;
};

TEST_F(MissionDefinitionTest, SlotsPlayInOrderWithTheirWaitsAndEndsAndCountWaves) {
    commandWave("first");
    MissionDefinition mission;
    mission.waveGroups = {commandSlot("a", 0), waveSlot("first", 1), commandSlot("b", 0.5f)};
    play(mission);
    EXPECT_EQ(marks, (std::vector<std::string>{"a", "first"}));  // a wait of 0 goes on in the same frame
    stepSeconds(1.4f);  // polled every 0.25 s: the wave ends at the first poll past its time
    EXPECT_EQ(marks.back(), "b");
    EXPECT_EQ(completions, 0);
    stepSeconds(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(playlist->waveCount, 1);
    EXPECT_FLOAT_EQ(mission.missionCompletionPercent(), 1.0f / 3.0f);
}

TEST_F(MissionDefinitionTest, SlotsWithoutAWaveAreSkippedAndAnEmptyMissionCompletesAtOnce) {
    MissionDefinition mission;
    mission.waveGroups = {waveSlot("missing", 1), waveSlot("missing too", 1)};
    // No frame is stepped, so skipping both slots and calling the callback must happen inside
    // playMission.
    play(mission);
    EXPECT_EQ(completions, 1);
    MissionDefinition empty;
    play(empty);
    EXPECT_EQ(completions, 2);
}

TEST_F(MissionDefinitionTest, AContinueRestartsTheWavesEndAndGoesOnWithTheNextSlot) {
    commandWave("first");
    MissionDefinition mission;
    mission.waveGroups = {waveSlot("first", 2), commandSlot("after", 0)};
    play(mission);
    stepSeconds(1.5f);
    gameOver();
    stepSeconds(3);
    EXPECT_EQ(marks, std::vector<std::string>{"first"});  // the wave's end was cancelled
    // Only the wave's end is waited for again; its command is not repeated, so "first" appears
    // once. The full 2 s start over: 1.5 s is too short, and 2.4 s covers them and the poll that
    // follows.
    mission.continueMission(*playlist, [this] { ++completions; });
    stepSeconds(1.5f);
    EXPECT_EQ(completions, 0);  // a timed wave restarts its full time
    stepSeconds(0.9f);
    EXPECT_EQ(marks, (std::vector<std::string>{"first", "after"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(MissionDefinitionTest, AContinueBeforeAnyWaveReplaysFromTheStart) {
    commandWave("first");
    MissionDefinition mission;
    mission.waveGroups = {commandSlot("intro", 2), waveSlot("first", 1)};
    play(mission);
    gameOver();
    // The first slot was still waiting and no wave had begun, so the mission starts over and
    // "intro" runs a second time at once.
    mission.continueMission(*playlist, [this] { ++completions; });
    EXPECT_EQ(marks, (std::vector<std::string>{"intro", "intro"}));
    // Intro's 2 s and the wave's 1 s, plus up to 0.25 s until the next poll, fit within 3.5 s.
    stepSeconds(3.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(MissionDefinitionTest, AContinueAfterASlotThatChoseNoWaveStillCompletesTheMissionOnce) {
    commandWave("first");
    MissionDefinition mission;
    mission.waveGroups = {waveSlot("first", 0.5f), waveSlot("missing", 1), commandSlot("wait", 5)};
    play(mission);
    // The first wave ends by about 0.75 s, the missing slot is passed over at once, and the
    // mission is then inside the 5 s command wait. Slot 1 is thus the last index, with no wave to
    // go with it.
    stepSeconds(1);
    ASSERT_EQ(mission.lastIndexPlayed, 1);
    ASSERT_EQ(mission.lastWavePlayed, nullptr);
    gameOver();
    mission.continueMission(*playlist, [this] { ++completions; });
    // Checked without a step: the continue completes the mission inside the call instead of
    // sitting through the 5 s wait.
    EXPECT_EQ(completions, 1);
}

TEST_F(MissionDefinitionTest, AContinueDuringACommandWaitEndsTheLastWaveAgainThenRunsTheCommandAgain) {
    commandWave("first");
    MissionDefinition mission;
    mission.waveGroups = {waveSlot("first", 0.5f), commandSlot("pause", 3), commandSlot("last", 0)};
    play(mission);
    stepSeconds(1.5f);
    ASSERT_EQ(marks, (std::vector<std::string>{"first", "pause"}));
    gameOver();
    mission.continueMission(*playlist, [this] { ++completions; });
    // The wave's 0.5 s end is waited for again, which takes at most about 0.75 s with polling, and
    // then the interrupted command runs a second time with its full 3 s wait.
    stepSeconds(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"first", "pause", "pause"}));
    stepSeconds(3.2f);
    EXPECT_EQ(marks.back(), "last");
    EXPECT_EQ(completions, 1);
}

TEST_F(MissionDefinitionTest, TheCompletionCommandRunsUnlessADefeatWaveObjectiveHoldsIt) {
    MissionDefinition mission;
    mission.missionCompleteCommand = "mark\tdone";
    mission.missionFailCommand = "mark\tfailed";
    mission.missionCompleted();
    mission.missionFailed();
    EXPECT_EQ(marks, (std::vector<std::string>{"done", "failed"}));

    auto& objectives = world().createObject("Objectives").addComponent<ObjectiveController>();
    auto defeatWave = std::make_unique<Objective>();
    defeatWave->scoringType = Objective::ScoringType::DefeatWave;
    // The reference is taken before the pointer is moved away; moving a unique_ptr leaves the
    // object itself where it was.
    Objective& kept = *defeatWave;
    world().content().add("objectives/defeat", std::move(defeatWave));
    objectives.StartNewObjective(kept);
    mission.missionCompleteCommand = "mark\tBOSS_KILL_SUCCESS";
    mission.missionCompleted();
    // With a DefeatWave objective running the completion command is held back, so marks keeps the
    // two entries from before.
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(MissionDefinitionTest, TagsComeFromTheName) {
    MissionDefinition mission;
    mission.updateName("Bot_Easy_01");
    EXPECT_EQ(mission.tags, (std::vector<std::string>{"bot", "easy", "01"}));
    EXPECT_TRUE(mission.matchesTag("easy"));
    // The mission does have the tag "bot", so one match out of two is not enough: each tag asked
    // for must be present.
    EXPECT_FALSE(mission.matchesTags(std::vector<std::string>{"bot", "hard"}));
}

}  // namespace
}  // namespace zorbly
