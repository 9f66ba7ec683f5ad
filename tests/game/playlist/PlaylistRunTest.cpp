#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Content.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "support/WorldFixture.hpp"
#include "world/waves/MissionDefinition.hpp"

namespace zorbly {
namespace {

// A run through missions whose slots only wait, so that no enemy is needed.
class PlaylistRun : public testing_support::WorldFixture {
protected:
    PlaylistRun() {
        world().createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        world().createObject("Streams").addComponent<DeterministicController>();
        engine::SceneObject& object = world().createObject("Playlist");
        playlist = &object.addComponent<PlaylistController>();
        Playbook& book = object.addComponent<Playbook>();
        book.missionHolders = {mission("main_wait_1"), mission("main_wait_2")};
        playlist->thePlaybook = engine::Ref<Playbook>(&book);
        QuestDefinition quest;
        MissionList chooser;
        chooser.tags = {"main"};
        chooser.repeatCount = 2;
        quest.missionLists = {chooser};
        quest.missionCount = 1;
        auto holder = std::make_unique<QuestDefinitionHolder>();
        holder->content = quest;
        playlist->mainQuest = engine::Ref<QuestDefinitionHolder>(holder.get());
        world().content().add("playbook/test_quest", std::move(holder));
        for (const char* name : {"QuestCompleted", "QuestProgressDidUpdateNotification"})
            Tarnwick::NotificationServer::instance().addObserver(playlist->objectRef(), name,
                                                                 [this, name] { ++posts[name]; });
        step();
        playlist->bootstrap();
    }
    engine::Ref<MissionDefinitionHolder> mission(const std::string& name) {
        auto holder = std::make_unique<MissionDefinitionHolder>();
        holder->content.name = name;
        holder->content.waveCount = 2;
        WaveList wait;
        wait.listType = MissionWaveType::command;
        wait.commandWaitTime = 0.5f;
        holder->content.waveGroups = {wait, wait};
        engine::Ref<MissionDefinitionHolder> kept(holder.get());
        world().content().add("playbook/" + name, std::move(holder));
        return kept;
    }
    void wait(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }
    PlaylistController* playlist = nullptr;
    std::map<std::string, int> posts;
};

TEST_F(PlaylistRun, MissionsFollowOneAnotherAndAPassEndsAQuestRepeat) {
    playlist->startMainPlaylist();
    EXPECT_EQ(playlist->questCount, 1);
    ASSERT_NE(playlist->currentMission, nullptr);
    wait(1.05);
    EXPECT_EQ(playlist->missionCount, 1);
    wait(1);
    EXPECT_EQ(playlist->missionCount, 2);
    EXPECT_EQ(posts["QuestCompleted"], 1);  // the pass of two missions is over: the quest repeats
    EXPECT_EQ(playlist->questCount, 2);
    EXPECT_GT(posts["QuestProgressDidUpdateNotification"], 15);
}

// A pass of two missions goes from empty straight to full; the next pass starts empty again, and
// the bar never shows the last pass's full value once the new one has begun.
TEST_F(PlaylistRun, TheQuestBarFillsOverAPassAndEmptiesWhenTheNextBegins) {
    float posted = -1;
    Tarnwick::NotificationServer::instance().addObserver(
        playlist->objectRef(), "QuestProgressDidUpdateNotification",
        [&posted](const engine::Value& value) { posted = value.asFloat(-1); });
    playlist->startMainPlaylist();
    wait(0.5);
    EXPECT_FLOAT_EQ(playlist->questProgress, 0);
    wait(1);  // the pass's last mission
    EXPECT_FLOAT_EQ(posted, 1);
    for (int frame = 0; frame < 60 && playlist->missionCount < 2; ++frame) step();
    ASSERT_EQ(playlist->missionCount, 2);
    for (int tenth = 1; tenth <= 5; ++tenth) {  // the second pass's first mission
        wait(0.1);
        EXPECT_LT(posted, 0.05f) << tenth << " tenths into the second pass";
        EXPECT_LT(playlist->questProgress, 0.05f);
    }
}

TEST_F(PlaylistRun, GameOverHoldsTheMissionAndAContinueResumesIt) {
    playlist->startMainPlaylist();
    wait(0.3);
    Tarnwick::NotificationServer::instance().postNotification("GameOverNotification");
    wait(3);
    EXPECT_EQ(playlist->missionCount, 0);
    const int progressPosts = posts["QuestProgressDidUpdateNotification"];
    playlist->continuePlaylist();
    wait(1.2);
    EXPECT_EQ(playlist->missionCount, 1);
    EXPECT_GT(posts["QuestProgressDidUpdateNotification"], progressPosts);
}

// The next run's first wave spawns inside startMainPlaylist, before the restart notification: it
// must not see the last run's game over, or a fleet never starts its end poll.
TEST_F(PlaylistRun, ANewRunIsNotOverBeforeItsRestartNotification) {
    playlist->startMainPlaylist();
    wait(0.3);
    Tarnwick::NotificationServer::instance().postNotification("GameOverNotification");
    ASSERT_TRUE(playlist->gameOver);
    playlist->startMainPlaylist();
    EXPECT_FALSE(playlist->gameOver);
}

}  // namespace
}  // namespace zorbly
