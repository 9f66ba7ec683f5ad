#include <gtest/gtest.h>

#include "engine/assets/Content.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

using PlaybookContent = testing_support::WorldFixture;

TEST_F(PlaybookContent, TheQuestsGiveTwoMissionsAPassAndTheTutorialEndsItself) {
    const QuestDefinition& main =
        world().content().asset<QuestDefinitionHolder>("playbook/quests/main_quest").content;
    ASSERT_EQ(main.missionLists.size(), 1u);
    EXPECT_EQ(main.missionLists[0].repeatCount, 2);
    EXPECT_EQ(main.repeatCount, 10);
    const QuestDefinition& tutorial =
        world().content().asset<QuestDefinitionHolder>("playbook/quests/tutorial_quest").content;
    EXPECT_EQ(tutorial.repeatCount, 1);
    const MissionList& last = tutorial.missionLists.back();
    EXPECT_TRUE(last.isCommand);
    EXPECT_EQ(last.commandType, QuestCommandBlockType::postNotification);
    EXPECT_EQ(last.notification, "TutorialDidCompleteNotification");
}

TEST_F(PlaybookContent, ThePlaylistTemplateListsItsQuests) {
    const std::vector<std::string> errors = world().content().checkAll();
    for (const std::string& error : errors)  // other areas' models need loaders this world has not
        if (error.find("content/input/") != std::string::npos ||
            error.find("content/playbook/") != std::string::npos ||
            error.find("content/scenes/main") != std::string::npos)
            ADD_FAILURE() << error;
    const engine::SceneObject& root = world().content().templateAt("playbook/playlist");
    const auto* playlist = root.getComponentInChildren<PlaylistController>(true);
    ASSERT_NE(playlist, nullptr);
    ASSERT_TRUE(playlist->mainQuest);
    EXPECT_EQ(playlist->mainQuest->name(), "main_quest");
    ASSERT_TRUE(playlist->thePlaybook);
    EXPECT_EQ(playlist->thePlaybook->questHolders.size(), 3u);  // main, tutorial and the daily quest
}

}  // namespace
}  // namespace zorbly
