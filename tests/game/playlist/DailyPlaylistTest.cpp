/*
 * Plays the daily quests from the game's own content and checks that a date fixes their missions
 * and waves. seedFromDate() restarts the streams, and play() walks through a quest and writes down
 * the names it is given. The same quest is played twice from the same date, with other draws in
 * between, and both lists must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/DateTime.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "support/WorldFixture.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {
namespace {

// A dated run: the mission and wave streams start from the date, as a daily mission seeds them.
class DailyPlaylist : public testing_support::WorldFixture {
protected:
    DailyPlaylist() {
        streams = &world().createObject("Streams").addComponent<DeterministicController>();
        world().instantiate(world().content().templateAt("playbook/playlist"));
        step();
        playlist = world().findObjectOfType<PlaylistController>();
        // The caches are loaded by hand once the playlist object has been through a step, before a
        // quest asks it for missions.
        playlist->loadLocalCaches();
    }
    void seedFromDate() {
        // A fixed moment, so the result does not depend on the day the test is run.
        const engine::DateTime date = engine::DateTime::fromUnixSeconds(1'800'000'000);
        for (const char* key : {"MissionSelection", "WaveSelection", "EnemySpawns"})
            streams->InitializeRandomForKeyWithDate(key, date, true);
    }
    /// The missions and their waves that the quest gives, in order.
    std::vector<std::string> play(const std::string& questName, int missions) {
        QuestDefinition& quest =
            world().content().asset<QuestDefinitionHolder>("playbook/quests/" + questName).content;
        playlist->currentQuest = &quest;
        // The quest is a content asset that outlives this call and keeps its progress. Without the
        // restart a second play would go on where the first one stopped.
        quest.restart();
        std::vector<std::string> played;
        for (int i = 0; i < missions; ++i) {
            MissionDefinition* mission = quest.nextMission(*playlist);
            // A quest may run out before the wanted number of missions; the list is then just
            // shorter.
            if (!mission) break;
            played.push_back(mission->name);
            // Waves follow their mission, indented by two spaces, so a change in either or in
            // their order makes the lists differ.
            for (const WaveList& slot : mission->waveGroups)
                if (WaveDefinition* wave = slot.chooseWave(*playlist)) played.push_back("  " + wave->name);
        }
        return played;
    }
    DeterministicController* streams = nullptr;
    PlaylistController* playlist = nullptr;
};

TEST_F(DailyPlaylist, TheSameDatePlaysTheSameMissionsAndWavesWhateverCameBefore) {
    for (const char* quest : {"daily_animals_quest", "daily_bots_quest", "daily_food_quest"}) {
        seedFromDate();
        const std::vector<std::string> fresh = play(quest, 8);
        // Two empty lists would be equal too, so the quest must first prove that it gives
        // something. Missions and waves both count towards the 8.
        ASSERT_GE(fresh.size(), 8u) << quest;
        play("main_quest", 5);  // another run in between
        // Together with the other quest, these draws leave the streams at a different place, so
        // the second list can match only if seeding really starts them afresh.
        for (int i = 0; i < 37; ++i) streams->RandomForKey("MissionSelection").value();
        seedFromDate();
        EXPECT_EQ(play(quest, 8), fresh) << quest;
    }
}

}  // namespace
}  // namespace zorbly
