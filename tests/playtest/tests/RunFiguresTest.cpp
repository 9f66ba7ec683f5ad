#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Playtest.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/playlist/DifficultyController.hpp"

namespace playtest {
namespace {

using namespace zorbly;

struct RobotRun {
    double seconds = 0;  // from the start to game over, continues included
    int score = 0, coins = 0;
};

// The robot plays a new save at one difficulty for some game minutes; its runs, first to last.
std::vector<RobotRun> robotRuns(DifficultyLevel level, double minutes, unsigned long long seed) {
    PlaytestOptions options;
    options.autoplay = true;
    options.seed = seed;
    options.frames = static_cast<std::int64_t>(minutes * 3600);
    Playtest test(options);
    std::vector<RobotRun> runs;
    bool set = false, inRun = false;
    std::int64_t started = 0, now = 0;
    test.afterFrame = [&](engine::World& world, std::int64_t frame) {
        now = frame;
        auto* game = world.findObjectOfType<GameController>();
        if (!game || !game->hasBooted) return;
        if (!set) {
            set = true;
            if (auto* difficulty = world.findObjectOfType<DifficultyController>())
                difficulty->changeDifficulty(level);
            Tarnwick::NotificationServer::instance().addObserver(
                engine::Ref<engine::Object>(&game->sceneObject()), "GameOverNotification", [&] {
                    inRun = false;
                    runs.push_back({static_cast<double>(now - started) / 60, EconomyController::playerScore(),
                                    EconomyController::playerRoundWallet()});
                });
        }
        if (game->playerIsActive && !inRun) {  // a continue goes on with the same run
            started = frame;
            inRun = true;
        }
    };
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.errors.empty()) << ::testing::PrintToString(report.errors);
    return runs;
}

// A new player's first run lasts a minute or two, over a few seeds.
TEST(RunFigures, ANewPlayersFirstRunLastsAMinuteOrTwo) {
    std::vector<double> firstRuns;
    for (unsigned long long seed : {1, 2, 3}) {
        // Hard is where a new player starts. Since enemies wait longer before their first shot and
        // a shot-down body leaves the field, the robot outlives the window on some seeds (seed 3
        // lives past 8 minutes): such a run counts as lasting the whole window, and the median
        // below still holds the target.
        constexpr double window = 4;
        const std::vector<RobotRun> runs = robotRuns(DifficultyLevel::Hard, window, seed);
        firstRuns.push_back(runs.empty() ? window * 60 : runs.front().seconds);
    }
    std::ranges::sort(firstRuns);
    std::printf("[ RUNS ] first runs on hard: %.0f, %.0f, %.0f s\n", firstRuns[0], firstRuns[1],
                firstRuns[2]);
    EXPECT_GE(firstRuns[1], 45) << "the first run ends too soon";
    EXPECT_LE(firstRuns[1], 180) << "the first run drags on";
}

// On every level the robot's runs end within twelve game minutes; their figures are printed for
// tuning. One test a level, so that the levels run side by side.
class RunFiguresOfLevel : public ::testing::TestWithParam<DifficultyLevel> {};

TEST_P(RunFiguresOfLevel, RunsEnd) {
    const char* names[] = {"easy", "medium", "hard", "extreme"};
    const char* name = names[static_cast<int>(GetParam())];
    const std::vector<RobotRun> runs = robotRuns(GetParam(), 12, 3);
    ASSERT_FALSE(runs.empty()) << name;
    double seconds = 0;
    int score = 0, coins = 0;
    for (const RobotRun& run : runs) {
        seconds += run.seconds;
        score += run.score;
        coins += run.coins;
    }
    const double n = static_cast<double>(runs.size());
    std::printf("[ RUNS ] %-7s %zu runs: first %.0f s; mean %.0f s, score %.0f, coins %.1f\n", name,
                runs.size(), runs.front().seconds, seconds / n, score / n, coins / n);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RunFiguresOfLevel,
                         ::testing::Values(DifficultyLevel::Easy, DifficultyLevel::Medium,
                                           DifficultyLevel::Hard, DifficultyLevel::Extreme));

}  // namespace
}  // namespace playtest
