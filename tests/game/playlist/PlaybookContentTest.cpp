/*
 * Walks the shipped quests, missions and waves as data and checks the rules that keep a run going.
 * The fixture loads the shipped configuration and then the playlist template; the tests follow
 * quest steps to missions and mission slots to waves through missionsOf and wavesOf, which list
 * every candidate instead of drawing one. missionsOf reads the playlist's current quest, so a test
 * sets currentQuest before calling it. Loot tables are reached through the LootDropTableController
 * singleton, which the fixture's configuration commands have to fill first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "support/WorldFixture.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {
namespace {

// The shipped playbook with the loot tables of the shipped configuration.
class PlaybookContent : public testing_support::WorldFixture {
protected:
    // The order matters: the controllers exist before the configuration runs, the content commands
    // are set before registerSharedCommands, and playlistDefaults is run once the configuration is
    // loaded. The playlist template comes last, so it is created in a world that is already
    // configured.
    PlaybookContent() {
        engine::addRenderLoaders(world().content());  // the robot's fingertip is a picture
        world().createObject("Streams").addComponent<DeterministicController>();
        difficulty = &world().createObject("Difficulty").addComponent<DifficultyController>();
        auto& configuration = world().createObject("Configuration").addComponent<ConfigurationController>();
        SharedCommands::setContentCommands([](CommandDispatch& dispatch) {
            LootDropTableController::registerCommands(dispatch);
            DifficultyController::registerCommands(dispatch);
        });
        SharedCommands::registerSharedCommands();
        // Content::text gives a const asset while the Ref takes a pointer to a mutable one, hence
        // the cast.
        configuration.localConfigFile =
            engine::Ref<engine::TextAsset>(const_cast<engine::TextAsset*>(&world().content().text("config")));
        configuration.loadConfiguration();
        CommandDispatch::run("playlistDefaults");
        world().instantiate(world().content().templateAt("playbook/playlist"));
        step();
        // The caches are loaded by hand because no test here calls bootstrap or starts a run.
        playlist = world().findObjectOfType<PlaylistController>();
        playlist->loadLocalCaches();
    }
    // The command hook is static and outlives the fixture, so it is emptied for whichever test
    // comes next.
    ~PlaybookContent() override { SharedCommands::setContentCommands({}); }

    // Compares the holder's asset name exactly, case included, and returns nullptr when no quest
    // has it. The pointer leads into the loaded holder itself, so a theme or counter changed
    // through it changes the playbook's own quest.
    QuestDefinition* quest(const std::string& name) const {
        for (const auto& holder : playlist->thePlaybook->questHolders)
            if (holder && holder->name() == name) return &holder->content;
        return nullptr;
    }
    // Cuts at each comma and keeps empty parts and spaces: "ab,c" gives "ab" and "c", "a," gives
    // "a" and an empty string, and an empty text gives one empty string.
    static std::vector<std::string> split(const std::string& text) {
        std::vector<std::string> parts;
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            // At the last part comma is npos, so the length is larger than what is left, and
            // substr clips it to the end of the text.
            parts.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos) return parts;
            start = comma + 1;
        }
    }
    /// Every entry of a plain or chunked loot table.
    static std::vector<std::string> entries(const std::string& table) {
        LootDropTableController& loot = LootDropTableController::instance();
        // The plain tables are tried first, then the chunked ones. A name found in neither gives
        // an empty list, so the callers find no mission or wave for it rather than failing here.
        if (const auto* plain = loot.tableExists(table) ? loot.allLootInTable(table) : nullptr) return *plain;
        return loot.allLootEntriesInChunkedTables(table).value_or(std::vector<std::string>{});
    }
    /// Every mission a quest's step can choose, over the missions of its theme.
    std::vector<MissionDefinition*> missionsOf(const MissionList& step) const {
        // A mission can be listed twice when two names or two tag chunks lead to it; callers that
        // count distinct things put the names into a set.
        std::vector<MissionDefinition*> found;
        auto byTags = [&](const std::vector<std::string>& tags) {
            // The candidates come from the playlist's current quest, not from the step, so
            // currentQuest and its theme have to be set before the call.
            for (MissionDefinition* mission : playlist->missionsForCurrentQuest())
                if (mission->matchesTags(tags)) found.push_back(mission);
        };
        auto byName = [&](const std::string& name) {
            for (MissionDefinition* mission : playlist->missionsForCurrentQuest())
                if (mission->name == name) found.push_back(mission);
        };
        switch (step.listType) {
            case MultiListType::list:
                for (const std::string& name : step.missions) byName(name);
                break;
            case MultiListType::tags:
                byTags(step.tags);
                break;
            // A table and a bag differ in how they draw, not in what they hold, so both give the
            // same candidates.
            case MultiListType::lootTable:
            case MultiListType::lootBag:
                for (const std::string& name : entries(step.lootTable)) byName(name);
                break;
            // An entry of a chunked table is a comma-separated list of tags, not a mission name,
            // so it is split and matched by tags.
            case MultiListType::chunkedLootTable:
            case MultiListType::chunkedLootBag:
                for (const std::string& text : entries(step.lootTable)) byTags(split(text));
                break;
        }
        return found;
    }
    /// Every wave a mission's slot can choose.
    std::vector<WaveDefinition*> wavesOf(const WaveList& slot) const {
        // Searches all waves, whatever the current quest or theme, so unlike missionsOf it needs
        // no current quest.
        std::vector<WaveDefinition*> found;
        auto byTags = [&](const std::vector<std::string>& tags) {
            for (WaveDefinition* wave : playlist->allWaves())
                if (wave->matchesTags(tags)) found.push_back(wave);
        };
        auto byName = [&](const std::string& name) {
            // A name that no wave has adds nothing, so a misspelt entry shows up only as a missing
            // wave in the tests' counts.
            if (WaveDefinition* wave = playlist->waveWithName(name)) found.push_back(wave);
        };
        switch (slot.listType) {
            case MissionWaveType::list:
                for (const std::string& name : slot.waves) byName(name);
                break;
            case MissionWaveType::tags:
                byTags(slot.tags);
                break;
            case MissionWaveType::lootTable:
            case MissionWaveType::lootBag:
                for (const std::string& name : entries(slot.lootTable)) byName(name);
                break;
            case MissionWaveType::chunkedLootTable:
            case MissionWaveType::chunkedLootBag:
                for (const std::string& text : entries(slot.lootTable)) byTags(split(text));
                break;
            // A command slot brings no wave, so the result stays empty.
            case MissionWaveType::command:
                break;
        }
        return found;
    }

    PlaylistController* playlist = nullptr;
    DifficultyController* difficulty = nullptr;
};

// The first quest of a run names the next, and so on, to one that goes on for ever; each pass of
// each has at least two missions, or the progress bar would stand still.
TEST_F(PlaybookContent, TheRunsQuestsChainToOneThatGoesOnForEver) {
    // The run's first quest is drawn from the loot table, not read from mainQuest; the main quest
    // is expected only at the end of the chain.
    std::string name(LootDropTableController::instance().dropLoot("main_quest_table"));
    std::vector<std::string> chain;
    // Stops at the first name already seen. With a, b, c where c names c, the loop ends with name
    // equal to chain.back(); if c named a instead, it would end too, but the check below the loop
    // would fail. It cannot run for ever, because each name must belong to one of the playbook's
    // quests.
    while (std::ranges::find(chain, name) == chain.end()) {
        chain.push_back(name);
        QuestDefinition* next = quest(name);
        ASSERT_NE(next, nullptr) << name;
        int missions = 0;
        // Cleared after the lookup so that only this quest's own steps can name the next one. If
        // several steps start a quest, the last one counts.
        name.clear();
        for (const MissionList& step : next->missionLists) {
            // A step with a repeat count of 0 still counts as one mission, so two such steps reach
            // the minimum of 2, as does a single step repeated twice.
            if (!step.isCommand) missions += std::max(step.repeatCount, 1);
            if (step.isCommand && step.commandType == QuestCommandBlockType::startNewQuestByName)
                name = step.questName;
        }
        EXPECT_GE(missions, 2) << chain.back();
        // missionCount is the number of steps, commands included, and not the number of missions
        // played that was added up above.
        EXPECT_EQ(next->missionCount, static_cast<int>(next->missionLists.size())) << chain.back();
        ASSERT_FALSE(name.empty()) << chain.back() << " names no next quest";
    }
    EXPECT_EQ(name, chain.back()) << "the last quest goes on with itself";
    EXPECT_EQ(chain.back(), playlist->mainQuest->name());
    EXPECT_GE(chain.size(), 5u);
}

// A run's quest counter starts at its level's start quest, and the first quest opens by it: a
// level that starts further on does not open with the warm-ups of a level that starts at the first.
TEST_F(PlaybookContent, EachLevelOpensWithTheMissionsOfItsStartQuest) {
    const std::string first(LootDropTableController::instance().dropLoot("main_quest_table"));
    QuestDefinition* opening = quest(first);
    ASSERT_NE(opening, nullptr) << first;
    // Collects the name prefixes of the missions the opening quest draws at a level. Only
    // questCount carries the level into the draw. EXPECT is used because ASSERT returns without a
    // value and cannot stand in a lambda that returns the tags.
    auto openingTags = [&](const char* level) {
        const DifficultySettings* settings = difficulty->getDifficultySettings(level);
        EXPECT_NE(settings, nullptr) << level;
        playlist->questCount = settings ? settings->startQuest : 1;
        std::set<std::string> tags;
        for (MissionList& step : opening->missionLists) {
            if (step.isCommand) continue;
            // Twenty draws sample the step rather than list all its choices. The theme follows
            // draw % 3, so the three themes get 7, 7 and 6 draws.
            for (int draw = 0; draw < 20; ++draw) {
                opening->currentTheme = static_cast<QuestTheme>(draw % 3);
                MissionDefinition* mission = step.chooseMission(*playlist, *opening, true);
                EXPECT_NE(mission, nullptr) << level;
                // The part before the first underscore is the kind of mission: a name that begins
                // with "warmup_" gives "warmup". A name without an underscore is kept whole.
                if (mission) tags.insert(mission->name.substr(0, mission->name.find('_')));
            }
        }
        return tags;
    };
    using Tags = std::set<std::string>;
    // The sets must be equal, so one mission of another kind among the draws is enough to fail.
    for (const char* level : {"easy", "medium", "hard"})
        EXPECT_EQ(openingTags(level), Tags{"warmup"}) << level;
    // With a start quest of 1 this level would open like the others and the comparison below would
    // mean nothing, so the test stops here.
    ASSERT_GT(difficulty->getDifficultySettings("extreme")->startQuest, 1);
    const Tags extreme = openingTags("extreme");
    EXPECT_FALSE(extreme.empty());
    EXPECT_FALSE(extreme.contains("warmup")) << "extreme opens with the warm-ups of the levels below";
}

// Reads the tutorial's steps without playing them. The banners are compared as a list, so their
// order counts as well as their names.
TEST_F(PlaybookContent, TheTutorialShowsItsFourBannersAndEndsItself) {
    const QuestDefinition& tutorial = playlist->tutorialQuest->content;
    EXPECT_EQ(tutorial.repeatCount, 1);
    std::vector<std::string> shown;
    for (const MissionList& step : tutorial.missionLists)
        if (step.isCommand && step.commandType == QuestCommandBlockType::showPanel)
            shown.push_back(step.statusBanner);
    EXPECT_EQ(shown, (std::vector<std::string>{"TutorialBannerDrag", "TutorialBannerLift",
                                               "TutorialBannerGift", "TutorialBannerThanks"}));
    // The notification has to be the very last step: a step added after it would leave the
    // tutorial ending on something else.
    const MissionList& last = tutorial.missionLists.back();
    EXPECT_TRUE(last.isCommand);
    EXPECT_EQ(last.commandType, QuestCommandBlockType::postNotification);
    EXPECT_EQ(last.notification, "TutorialDidCompleteNotification");
}

// A daily mission must play the same waves on a date whatever was played before it: one theme, and
// no draw that depends on earlier plays (a shuffle, a bag, a sequential pick that carries over).
TEST_F(PlaybookContent, DailyQuestsKeepToOneThemeAndDrawNothingThatEarlierPlaysChange) {
    int daily = 0;
    for (const auto& holder : playlist->thePlaybook->questHolders) {
        if (!holder->name().starts_with("daily_")) continue;
        ++daily;
        QuestDefinition& quest = holder->content;
        // Each flag counts as 0 or 1, so a sum of 1 means exactly one theme is allowed and the
        // date's missions cannot vary by theme.
        EXPECT_EQ(int{quest.robots} + int{quest.animals} + int{quest.food}, 1) << holder->name();
        // Made current and restarted before missionsOf is called, since that takes its missions
        // from the playlist's current quest.
        playlist->currentQuest = &quest;
        quest.restart();
        // A set, so a wave that several missions share counts once towards the minimum of five.
        std::set<std::string> waves;
        for (const MissionList& step : quest.missionLists) {
            if (step.isCommand) continue;
            EXPECT_NE(step.listType, MultiListType::lootBag) << holder->name();
            EXPECT_NE(step.listType, MultiListType::chunkedLootBag) << holder->name();
            const std::vector<MissionDefinition*> missions = missionsOf(step);
            EXPECT_FALSE(missions.empty()) << holder->name();
            for (const MissionDefinition* mission : missions)
                for (const WaveList& slot : mission->waveGroups) {
                    EXPECT_NE(slot.listType, MissionWaveType::lootBag) << mission->name;
                    EXPECT_NE(slot.listType, MissionWaveType::chunkedLootBag) << mission->name;
                    for (const WaveDefinition* wave : wavesOf(slot)) waves.insert(wave->name);
                }
        }
        EXPECT_GE(waves.size(), 5u) << holder->name();
        for (const std::string& name : waves) {
            const WaveDefinition& wave = *playlist->waveWithName(name);
            EXPECT_NE(wave.pickType, WaveEnemyPickType::shuffle) << name;
            // A sequential pick is allowed only when it starts from the top of the list each time;
            // otherwise its position would depend on earlier plays.
            EXPECT_FALSE(wave.pickType == WaveEnemyPickType::sequential && !wave.onlyPickFromStartOfList)
                << name;
            EXPECT_NE(wave.waveSpawnType, WaveSpawnType::lootBag) << name;
            EXPECT_NE(wave.waveSpawnType, WaveSpawnType::chunkedLootBag) << name;
        }
    }
    EXPECT_EQ(daily, 3) << "a daily quest for each theme";
}

// Enemies that hold the screen's places hop from place to place for as long as they live, and leave
// only when told to: a mission that can bring them ends by sending every enemy away, or they stay
// into the next mission, and the next, until the field is full of them.
TEST_F(PlaybookContent, AMissionThatBringsHoldersSendsEveryoneAwayAtItsEnd) {
    const Playbook& book = *playlist->thePlaybook;
    int holding = 0;
    // Goes through the mission lists directly, the general one and the three by theme, so missions
    // are checked even if no quest plays them.
    for (const auto* list :
         {&book.missionHolders, &book.animalMissions, &book.foodMissions, &book.robotMissions})
        for (const auto& holder : *list) {
            const MissionDefinition& mission = holder->content;
            bool holds = false;
            const WaveList* last = nullptr;
            for (const WaveList& slot : mission.waveGroups) {
                if (slot.listType == MissionWaveType::command) continue;
                // Command slots are skipped above, so this ends as the last slot that brings
                // waves, even when a command follows it. That is the slot that must force the
                // exit.
                last = &slot;
                // One possible wave of this kind is enough, even if the slot could choose others.
                for (const WaveDefinition* wave : wavesOf(slot))
                    holds = holds || wave->formationMovement == WaveFormationMovementType::zoneJumper;
            }
            if (!holds) continue;
            ++holding;
            ASSERT_NE(last, nullptr);
            EXPECT_TRUE(last->forceExit) << mission.name << " leaves its holders in the field";
        }
    EXPECT_GE(holding, 5) << "the heavies and the gunners hold places";
}

// Every shape, formation, mover, end trigger and way of choosing appears somewhere in the playbook.
TEST_F(PlaybookContent, EveryKindOfWaveAndSlotIsPlayedSomewhere) {
    // Each set gathers the distinct values met, and its size is compared at the end. A value that
    // is no longer used makes its set smaller, and a new one that comes into use makes it larger,
    // so the expected sizes have to change along with the playbook.
    std::set<int> shapes, formations, movers, triggers, slots, steps, picks, spawnTypes;
    std::set<std::string> used;
    for (const auto& holder : playlist->thePlaybook->questHolders) {
        playlist->currentQuest = &holder->content;
        for (QuestTheme theme : {QuestTheme::animals, QuestTheme::bots, QuestTheme::food}) {
            // The theme is set by hand, so every quest is tried with all three, including those it
            // would not choose itself.
            holder->content.currentTheme = theme;
            for (const MissionList& step : holder->content.missionLists) {
                if (step.isCommand) continue;
                steps.insert(static_cast<int>(step.listType));
                for (const MissionDefinition* mission : missionsOf(step))
                    for (const WaveList& slot : mission->waveGroups) {
                        slots.insert(static_cast<int>(slot.listType));
                        // A command slot's end trigger is left out, or a value it merely holds
                        // could pass for one that is played.
                        if (slot.listType != MissionWaveType::command)
                            triggers.insert(static_cast<int>(slot.waveEndTriggerType));
                        for (const WaveDefinition* wave : wavesOf(slot)) used.insert(wave->name);
                    }
            }
        }
    }
    // The reverse check: starting from all waves, it finds those that no quest's step can reach.
    for (WaveDefinition* wave : playlist->allWaves()) {
        EXPECT_TRUE(used.contains(wave->name)) << wave->name << " is in no mission that a quest plays";
        shapes.insert(static_cast<int>(wave->shape));
        // The formation is counted only for fleets and the mover only for fleets and singles, so
        // values left on other shapes do not hide a missing kind.
        if (wave->shape == WaveShape::fleet) formations.insert(static_cast<int>(wave->formationType));
        if (wave->shape == WaveShape::fleet || wave->shape == WaveShape::single)
            movers.insert(static_cast<int>(wave->formationMovement));
        picks.insert(static_cast<int>(wave->pickType));
        spawnTypes.insert(static_cast<int>(wave->waveSpawnType));
    }
    EXPECT_EQ(shapes.size(), 5u);
    EXPECT_EQ(formations.size(), 6u);
    EXPECT_EQ(movers.size(), 8u);
    EXPECT_EQ(triggers.size(), 3u);
    // Seven and six are the cases handled in wavesOf and missionsOf; steps have one fewer because
    // their command kind is a separate flag.
    EXPECT_EQ(slots.size(), 7u);
    EXPECT_EQ(steps.size(), 6u);
    EXPECT_EQ(picks.size(), 4u);
    EXPECT_EQ(spawnTypes.size(), 5u);
}

TEST_F(PlaybookContent, ThePlaylistTemplateListsItsQuests) {
    // checkAll covers all content, so only errors that mention the playlist's own areas count.
    // ADD_FAILURE does not stop the test, so all of them are reported in one go.
    const std::vector<std::string> errors = world().content().checkAll();
    for (const std::string& error : errors)  // other areas' models need loaders this world has not
        if (error.find("content/input/") != std::string::npos ||
            error.find("content/playbook/") != std::string::npos ||
            error.find("content/waves/") != std::string::npos ||
            error.find("content/scenes/main") != std::string::npos)
            ADD_FAILURE() << error;
    ASSERT_TRUE(playlist->mainQuest);
    EXPECT_EQ(playlist->mainQuest->name(), "main_quest");
    for (const char* name : {"daily_animals_quest", "daily_bots_quest", "daily_food_quest", "quest_1_warmup"})
        EXPECT_NE(quest(name), nullptr) << name;
}

}  // namespace
}  // namespace zorbly
