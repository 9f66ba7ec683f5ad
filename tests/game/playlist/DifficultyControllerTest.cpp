/*
 * Checks how difficulty levels are loaded from configuration lines, chosen, saved and applied. The
 * settings are kept in a list that is searched by level, the chosen level goes to PlayerStore, and
 * bootstrap() reads it back. A change of level may also set the explosion detail in LODController,
 * depending on two flags in the store, so the order of the calls within a test matters.
 */
#include "game/playlist/DifficultyController.hpp"

#include <gtest/gtest.h>

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class Difficulty : public testing_support::WorldFixture {
protected:
    Difficulty() {
        lod = &world().createObject("LOD").addComponent<LODController>();
        controller = &world().createObject("Difficulty").addComponent<DifficultyController>();
        step();
    }
    // Hands the line straight to the controller, so these tests need no registered command.
    void load(const std::string& line) {
        Command command;
        command.setCommand(line);
        controller->loadDifficultySettings(command);
    }
    // After the key and the name, the first number is the game speed, the third the quest to start
    // with and the last the bonus tickets. The word before the tickets is the explosion detail.
    void loadFourLevels() {
        load("loadDifficulty\teasy\tEasy Does It\t1.0\t1.5\t1\t0.5\t0.5\tlow\t0");
        load("loadDifficulty\tmedium\tMedium\t1.2\t1.2\t2\t0.8\t0.8\tmedium\t1");
        load("loadDifficulty\thard\tHard\t1.3\t1\t3\t1\t1\thigh\t2");
        load("loadDifficulty\textreme\tExtreme\t1.6\t0.7\t5\t1.5\t1.5\toff\t5");
    }
    DifficultyController* controller = nullptr;
    LODController* lod = nullptr;
};

TEST_F(Difficulty, ANewPlayerIsOnHardWithNeutralFactorsUntilLevelsLoad) {
    // Nothing is loaded or saved yet, so these are the built-in values. The multipliers are 1, but
    // the game speed is 1.3.
    controller->bootstrap();
    EXPECT_EQ(controller->currentDifficulty, DifficultyLevel::Hard);
    EXPECT_FLOAT_EQ(controller->gameplaySpeed(), 1.3f);
    EXPECT_FLOAT_EQ(controller->shotDelayMultiplier(), 1);
    EXPECT_EQ(controller->startQuest(), 1);
    EXPECT_FLOAT_EQ(controller->waveIncrement(), 1);
    EXPECT_EQ(controller->explosionDetail(), DeviceQualityLevel::High);
}

TEST_F(Difficulty, LinesDefineLevelsAndTheFirstOfALevelWins) {
    loadFourLevels();
    // An unknown key is read as Hard. The line is stored as a fifth entry, but the search stops at
    // the first Hard, so the start quest stays 3 and does not become 9.
    load("loadDifficulty\tnonsense\tOther\t9\t9\t9\t9\t9\tlow\t9");  // another Hard, never found
    // A line with a bad number is dropped whole: the list stays at five entries and Easy keeps its
    // name.
    load("loadDifficulty\teasy\tBroken\tfast\t1\t1\t1\t1\tlow\t0");  // a number that does not parse
    ASSERT_EQ(controller->difficultySettings.size(), 5u);
    EXPECT_EQ(controller->difficultySettings[4].difficultyLevel, DifficultyLevel::Hard);
    EXPECT_EQ(controller->getDifficultySettings("EASY")->difficultyName, "Easy Does It");
    EXPECT_EQ(controller->startQuest(), 3);
    controller->changeDifficulty(DifficultyLevel::Extreme);
    EXPECT_FLOAT_EQ(controller->gameplaySpeed(), 1.6f);
    EXPECT_EQ(controller->explosionDetail(), DeviceQualityLevel::Off);
    // The level is saved as a number, 3 for Extreme, so reordering the levels would change the
    // meaning of what players have stored.
    EXPECT_FLOAT_EQ(PlayerStore::current().floatForKey("DifficultyLevel"), 3);
    controller->bootstrap();
    EXPECT_EQ(controller->currentDifficulty, DifficultyLevel::Extreme);
}

TEST_F(Difficulty, NeighbouringLevelsStopAtTheEnds) {
    struct Case {
        DifficultyLevel from, lower, higher;
    };
    const Case cases[] = {{DifficultyLevel::Easy, DifficultyLevel::Easy, DifficultyLevel::Medium},
                          {DifficultyLevel::Hard, DifficultyLevel::Medium, DifficultyLevel::Extreme},
                          {DifficultyLevel::Extreme, DifficultyLevel::Hard, DifficultyLevel::Medium}};
    for (const Case& c : cases) {
        // The level is set directly, without saving it or touching the explosion detail, because
        // the neighbours depend on the current level alone.
        controller->currentDifficulty = c.from;
        EXPECT_EQ(controller->getLowerDifficulty(), c.lower);
        EXPECT_EQ(controller->getHigherDifficulty(), c.higher);
    }
}

TEST_F(Difficulty, ExplosionDetailFollowsTheLevelUnlessThePlayerChoseIt) {
    loadFourLevels();
    lod->setExplosionQuality(DeviceQualityLevel::Medium);
    controller->changeDifficulty(DifficultyLevel::Easy);
    EXPECT_EQ(lod->ExplosionQuality(), DeviceQualityLevel::Medium);  // never set by a level: left alone
    lod->setExplosionQuality(DeviceQualityLevel::High);
    // From High the level may take over. Easy sets Low and raises the flag checked below, and with
    // that flag up the next change moves the detail on to Medium, a value that was left alone
    // before.
    controller->changeDifficulty(DifficultyLevel::Easy);
    EXPECT_EQ(lod->ExplosionQuality(), DeviceQualityLevel::Low);
    EXPECT_TRUE(PlayerStore::current().boolForKey("HasChangedExplosionDetailByDifficulty"));
    controller->changeDifficulty(DifficultyLevel::Medium);
    EXPECT_EQ(lod->ExplosionQuality(), DeviceQualityLevel::Medium);
    // The player's own choice outranks the flag raised by the level, which is still set: going
    // back to Easy must no longer bring Low.
    PlayerStore::current().setStringForKey("HasChangedExplosionDifficultyByPlayer", "YES");
    controller->changeDifficulty(DifficultyLevel::Easy);
    EXPECT_EQ(lod->ExplosionQuality(), DeviceQualityLevel::Medium);
}

TEST_F(Difficulty, TheCommandReachesTheScenesController) {
    // The registration is static and takes no controller, so the command has to find the one in
    // the scene when it runs.
    DifficultyController::registerCommands(CommandDispatch::dispatcher());
    CommandDispatch::execute("loadDifficulty\tmedium\tMedium\t1.2\t1.2\t2\t0.8\t0.8\tmedium\t4");
    // The lookup gives a pointer, so the test must stop here if the level was not stored.
    ASSERT_NE(controller->getDifficultySettings("medium"), nullptr);
    EXPECT_EQ(controller->getDifficultySettings("medium")->bonusTickets, 4);
}

}  // namespace
}  // namespace zorbly
