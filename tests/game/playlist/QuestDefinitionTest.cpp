/*
 * Plays small quests built in code, first by calling QuestDefinition directly and then through a
 * PlaylistController, and checks what they post and count. Most quests here have only command
 * steps or no steps, so they give no mission and no enemy is needed. The fixture counts
 * notifications by name, and the tests compare those counts with the playlist's own counters.
 * Tests that steer the playlist by notifications call bootstrap before posting them.
 */
#include "game/playlist/QuestDefinition.hpp"

#include <gtest/gtest.h>

#include "engine/assets/Content.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "support/WorldFixture.hpp"
#include "world/enemies/EnemySpawnPoint.hpp"

namespace zorbly {
namespace {

// The playlist starts bare, with no playbook and no main quest; a test that needs them adds its
// own.
class Quests : public testing_support::WorldFixture {
protected:
    Quests() {
        playlist = &world().createObject("Playlist").addComponent<PlaylistController>();
        count("QuestCompleted");
        count("QuestDidEnd");
        count("Ping");
        step();
    }
    // Adds one to posts[name] at each post. A name that was never posted reads as 0, because the
    // map creates the entry on first use.
    void count(const std::string& name) {
        Tarnwick::NotificationServer::instance().addObserver(playlist->objectRef(), name,
                                                             [this, name] { ++posts[name]; });
    }
    // Builds a command step; the default "Ping" is one of the names the fixture counts.
    static MissionList command(QuestCommandBlockType type, std::string notification = "Ping") {
        MissionList step;
        step.isCommand = true;
        step.commandType = type;
        step.notification = std::move(notification);
        return step;
    }
    // Gives the quest to the world's content, which owns it from then on. The reference is taken
    // before the move because made is empty afterwards, while the holder itself stays where it is.
    // The name becomes the asset name by which quests are looked up.
    QuestDefinitionHolder& holder(QuestDefinition quest, const std::string& name) {
        auto made = std::make_unique<QuestDefinitionHolder>();
        made->content = std::move(quest);
        QuestDefinitionHolder& kept = *made;
        world().content().add("playbook/" + name, std::move(made));
        return kept;
    }
    PlaylistController* playlist = nullptr;
    std::map<std::string, int> posts;
};

TEST_F(Quests, CommandStepsRunOncePerPassAndEachRepeatCountsAQuest) {
    QuestDefinition quest;
    quest.missionLists = {command(QuestCommandBlockType::postNotification)};
    quest.missionCount = 1;
    quest.repeatCount = 3;
    quest.restart();
    // With no mission to return, this one call runs all three passes: three pings, and a completed
    // quest after the first and second pass.
    EXPECT_EQ(quest.nextMission(*playlist), nullptr);
    EXPECT_EQ(posts["Ping"], 3);
    EXPECT_EQ(posts["QuestCompleted"], 2);  // the last pass's comes from the playlist's quest end
    EXPECT_EQ(playlist->questCount, 2);
}

// Without steps there is no pass to repeat, so the ten repeats post and count nothing.
TEST_F(Quests, AQuestWithoutStepsIsOverAtOnce) {
    QuestDefinition quest;  // missionCount 0, repeatCount 10
    quest.restart();
    EXPECT_EQ(quest.nextMission(*playlist), nullptr);
    EXPECT_EQ(posts["QuestCompleted"], 0);
    EXPECT_EQ(playlist->questCount, 0);
}

TEST_F(Quests, CompletionRunsFromTheFirstMissionOfAPassToItsLast) {
    QuestDefinition quest;
    MissionList chooser;
    chooser.repeatCount = 3;
    // Two choosers of three missions each make six; the command between them adds none.
    // missionCount is left at 0 here, so the total comes from the steps themselves.
    quest.missionLists = {chooser, command(QuestCommandBlockType::postNotification), chooser};
    quest.restart();
    // Mission numbers start at 1, so the first of six gives 0 and the sixth gives 1.
    quest.RepeatMIndex(1);
    EXPECT_FLOAT_EQ(quest.completionPercent(), 0);
    quest.RepeatMIndex(6);
    EXPECT_FLOAT_EQ(quest.completionPercent(), 1);
    EXPECT_EQ(quest.totalMissionCount, 6);
    EXPECT_EQ(quest.currentTheme, QuestTheme::bots);  // the only theme allowed by default
}

// The name is cut at underscores and put in lower case. Matching several tags ignores their order,
// but matching does not ignore case, so "Main" fails against "main".
TEST_F(Quests, NamesGiveTagsAndTheStepListFollowsItsCount) {
    QuestDefinition quest;
    quest.updateName("Main_Animals_Easy");
    EXPECT_EQ(quest.tags, (std::vector<std::string>{"main", "animals", "easy"}));
    EXPECT_TRUE(quest.matchesTags(std::vector<std::string>{"animals", "main"}));
    EXPECT_FALSE(quest.matchesTag("Main"));
    quest.adjustMissionCount(3);
    EXPECT_EQ(quest.missionLists.size(), 3u);
    // A negative count is held at 0 and empties the list.
    quest.adjustMissionCount(-2);
    EXPECT_TRUE(quest.missionLists.empty());
    EXPECT_EQ(quest.missionCount, 0);
}

TEST_F(Quests, StepDescriptionsNameHowTheyPick) {
    MissionList step;
    step.tags = {"start", "000"};
    EXPECT_EQ(step.description(), " type:tags[\"start\",\"000\"]");
    // The tags are still set, but the description shows only what the list type uses. The table's
    // name follows the type with no separator.
    step.listType = MultiListType::chunkedLootTable;
    step.lootTable = "main_chunks";
    EXPECT_EQ(step.description(), " type:chunkedLootTablemain_chunks");
}

// A playbook whose quests give no mission would start quest after quest for ever.
TEST_F(Quests, ThePlaylistGivesUpAfterAHundredQuestsWithoutAMission) {
    playlist->mainQuest = engine::Ref<QuestDefinitionHolder>(&holder(QuestDefinition{}, "empty"));
    playlist->startMainPlaylist();
    // Each empty quest ends at once and the next one starts within the same call, until the limit
    // stops it. The start sets questCount to 1 and each end adds one, so a limit of 100 leaves
    // 101.
    EXPECT_EQ(posts["QuestDidEnd"], PlaylistController::maxEmptyQuestsInARow);
    EXPECT_EQ(playlist->questCount, 1 + PlaylistController::maxEmptyQuestsInARow);
    // A few more frames show that the playlist has really stopped and does not try again later.
    step(3);
    EXPECT_EQ(posts["QuestDidEnd"], PlaylistController::maxEmptyQuestsInARow);
}

// The name asked for differs from the asset name in case and the quest's own name is something
// else, so only a lookup by asset name that ignores case can find it.
TEST_F(Quests, AQueuedQuestIsPlayedOnceAndFoundByItsAssetName) {
    QuestDefinition named;
    named.name = "display name";
    named.missionLists = {command(QuestCommandBlockType::postNotification)};
    named.missionCount = 1;
    named.repeatCount = 1;
    Playbook& book = playlist->sceneObject().addComponent<Playbook>();
    book.questHolders = {engine::Ref<QuestDefinitionHolder>(&holder(named, "Special_Quest"))};
    playlist->thePlaybook = engine::Ref<Playbook>(&book);
    playlist->mainQuest = engine::Ref<QuestDefinitionHolder>(&holder(QuestDefinition{}, "fallback"));
    playlist->bootstrap();
    Tarnwick::NotificationServer::instance().postNotification("StartNewQuestByNameNotification",
                                                              engine::Value("special_QUEST"));
    ASSERT_EQ(playlist->nextQuestName, "special_QUEST");
    playlist->startMainPlaylist();
    EXPECT_EQ(posts["Ping"], 2);  // a quest that gave no mission is asked once more
    // The queued name is used up by the start, so the quest after it is the main quest again.
    EXPECT_FALSE(playlist->nextQuestName);
    EXPECT_EQ(playlist->currentQuest, &playlist->mainQuest->content);
}

// The first run can end before its playlist has started: the tutorial's intro, a delayed daily mission.
TEST_F(Quests, GameOverAndAContinueBeforeAnyQuestDoNothingHarmful) {
    // No quest is current here, so the game over and the continue have only the flag to change: no
    // quest end is posted and no mission starts.
    playlist->bootstrap();
    Tarnwick::NotificationServer::instance().postNotification("GameOverNotification");
    EXPECT_TRUE(playlist->gameOver);
    playlist->continuePlaylist();
    EXPECT_FALSE(playlist->gameOver);
    EXPECT_EQ(posts["QuestDidEnd"], 0);
    EXPECT_EQ(playlist->currentMission, nullptr);
}

TEST_F(Quests, TheRunTimerStandsStillBetweenGameOverAndAContinue) {
    playlist->bootstrap();
    // Sixty steps are about one second of play.
    step(60);
    const float running = playlist->timer;
    EXPECT_NEAR(running, 1, 0.05f);
    Tarnwick::NotificationServer::instance().postNotification("GameOverNotification");
    step(60);
    EXPECT_FLOAT_EQ(playlist->timer, running);
    // The restart notification lets the timer run on from where it stood instead of from zero, so
    // thirty more steps add half a second.
    Tarnwick::NotificationServer::instance().postNotification("PlaylistShouldRestartNotification");
    step(30);
    EXPECT_NEAR(playlist->timer, running + 0.5f, 0.05f);
}

TEST_F(Quests, DifficultyValuesScaleTheWaveCountByTheLevelAndAllByTheMaster) {
    // Wave count 4 times increment 1 times master 2 gives 8; mission count 3 takes only the master
    // and gives 6.
    playlist->waveCount = 4;
    playlist->missionCount = 3;
    playlist->masterDifficulty = 2;
    EXPECT_FLOAT_EQ(playlist->difficultyForCountType(DifficultyCountType::waveCount),
                    8);  // no levels: increment 1
    EXPECT_FLOAT_EQ(playlist->difficultyForCountType(DifficultyCountType::missionCount), 6);
    // Gives 3, the same as the mission count, and without the master, which would have made it 6.
    EXPECT_EQ(playlist->valueForCountType(static_cast<DifficultyCountType>(9)), 3);
}

TEST_F(Quests, AnUnknownSpawnKeyFallsBackToTheDefaultPoint) {
    auto& fallback = world().createObject("SplineSpawn_rightDiag").addComponent<EnemySpawnPoint>();
    auto& top = world().createObject("Spawn_top").addComponent<EnemySpawnPoint>();
    step();
    // The key is matched to the scene object's name without regard to case. The fallback is also
    // found by its object's name, so renaming that object would break it.
    EXPECT_EQ(playlist->enemySpawnPointWithKey("SPAWN_TOP"), &top);
    EXPECT_EQ(playlist->enemySpawnPointWithKey("nowhere"), &fallback);
}

}  // namespace
}  // namespace zorbly
