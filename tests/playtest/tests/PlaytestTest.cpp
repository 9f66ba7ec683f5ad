/*
 * Plays the whole game in-process and checks the report that comes back. Most tests take options
 * from one helper, change a few, run a Playtest and read its PlaytestReport. Tests that disturb
 * the game hang a callback on afterFrame before calling run; it acts once and usually keeps the
 * frame it acted on, so that the end of the run can be measured from there. The last test starts
 * no Playtest of its own and reads the findings of the content check instead.
 */
#include "Playtest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "ContentCheck.hpp"
#include "config/CommandDispatch.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "ui/labels/LocalizedTexts.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace playtest {
namespace {

// Sixty steps a second for sixty seconds, 3600 frames; lengths and limits in these tests are
// counted in frames, not in clock time.
constexpr std::int64_t oneMinute = 60 * 60;
// The earliest frame for a planted fault, ten seconds in; the callbacks also wait for inPlay, so
// the real frame may be later.
constexpr std::int64_t plantAt = 600;  // well into the tutorial

PlaytestOptions autoplay(std::int64_t frames) {
    PlaytestOptions options;
    options.autoplay = true;
    options.frames = frames;
    return options;
}

// Can be asked after any frame: the search may find no controller, so the pointer is tested before
// its flags are read.
bool inPlay(const engine::World& world) {
    const auto* game = world.findObjectOfType<zorbly::GameController>();
    return game && game->hasBooted && game->playerIsActive;
}

// The frame count equals the full length only if nothing stopped the run early, and the kills and
// the touch panel show that the robot really played rather than waiting in a menu.
TEST(Playtest, AMinuteOfTheRobotPlayingFromANewSaveHasNoErrors) {
    Playtest test(autoplay(oneMinute));
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.passed()) << report.stopReason << "\n" << report.json();
    EXPECT_EQ(report.frames, oneMinute);
    EXPECT_EQ(report.runs, 1);
    EXPECT_GT(report.kills, 0);
    EXPECT_NE(std::ranges::find(report.panelsShown, "GameTouchControlPanel"), report.panelsShown.end());
}

// A run over one of its limits fails and says which; the limit on the whole run's allocations
// counts the launch and the menus too: a short run is mostly its launch, far over one a step.
TEST(Playtest, ARunOverOneOfItsLimitsFails) {
    // Pointers to members let one loop set a different option and read a different figure for each
    // row.
    const struct {
        std::optional<double> PlaytestOptions::*limit;
        double PlaytestReport::*figure;
        const char* says;
    } limits[] = {
        {&PlaytestOptions::mostAllocations, &PlaytestReport::allocationsPerStep,
         "launches and menus included, more than"},
        {&PlaytestOptions::mostPeakMiB, &PlaytestReport::peakMiB, "peak memory was"},
    };
    // Each limit is tried at 1, which the figure must exceed, and at 1e6, which it should stay
    // under. With a figure of 300, the first run must fail and name the limit, and the second must
    // pass without naming it.
    for (const auto& [limit, figure, says] : limits)
        for (const double most : {1.0, 1e6}) {
            PlaytestOptions options = autoplay(300);
            options.*limit = most;
            const PlaytestReport report = Playtest(options).run();
            // Without this a figure left at 0 would satisfy both checks below, since neither limit
            // would ever be exceeded.
            EXPECT_GT(report.*figure, 1.0) << says;
            EXPECT_EQ(report.passed(), most > report.*figure) << report.stopReason;
            EXPECT_EQ(report.stopReason.find(says) != std::string::npos, most < report.*figure)
                << report.stopReason;
        }
}

// Random hands over the robot's: taps, drags, keys, a pad, resizes, the background and quits, after
// which the game launches again on the same data.
TEST(Playtest, TheMonkeyBreaksNothing) {
    PlaytestOptions options = autoplay(3 * oneMinute);
    options.monkey = true;
    options.seed = 2;  // this seed quits the game within the three minutes
    Playtest test(options);
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.passed()) << report.stopReason << "\n" << ::testing::PrintToString(report.errors);
    // Proves that the seed still quits the game; if a change to the game alters what this seed
    // leads to, this fails and another seed has to be found.
    EXPECT_GT(report.launches, 1);
}

// Each kind of error, planted once in the middle of play, stops the playtest at that frame.
TEST(Playtest, EachKindOfErrorIsCaught) {
    // One row of the table: kind only labels a failed check, plant is run once inside the
    // callback, and line must appear in the reported error.
    struct Plant {
        const char* kind;
        std::function<void(engine::World&)> plant;
        const char* line;  // what the error says
    };
    const Plant plants[] = {
        {"logged error", [](engine::World&) { Tarnwick::VDebug::LogError("planted fault"); },
         "planted fault"},
        {"caught failure",
         [](engine::World& world) { world.post([] { throw std::runtime_error("planted failure"); }); },
         "planted failure"},
        {"unknown command", [](engine::World&) { zorbly::CommandDispatch::execute("plantedNoSuchCommand"); },
         "Unknown Command: plantedNoSuchCommand"},
        {"failed command",
         [](engine::World&) { zorbly::CommandDispatch::execute("setScoreSegmentTiers\tplanted"); },
         "Command Failed: setScoreSegmentTiers needs a key"},
        {"unknown panel",
         [](engine::World& world) {
             world.findObjectOfType<zorbly::PanelHelper>()->moveOutPanelWithName("PlantedNoSuchPanel");
         },
         "CANNOT FIND PANEL: >PlantedNoSuchPanel<"},
        {"missing text",
         [](engine::World& world) {
             // The key is reported in capitals with underscores for spaces, so the expected line
             // differs from the key passed here.
             engine::SceneObject& label = world.createObject("Planted Label");
             label.addComponent<engine::ui::Text>();
             label.addComponent<zorbly::LocalizedUIText>().UpdateWithKey("planted key nobody wrote");
         },
         "missing text: PLANTED_KEY_NOBODY_WROTE"},
    };
    // Each fault gets a playtest of its own, so that the count of exactly one error below cannot
    // include another row's.
    for (const Plant& plant : plants) {
        Playtest test(autoplay(oneMinute));
        // Minus one means not planted yet; frames count from 0, so no real frame can be mistaken
        // for it.
        std::int64_t plantedAt = -1;
        test.afterFrame = [&](engine::World& world, std::int64_t frame) {
            // Frames go on arriving after the fault is planted, so the first test keeps it from
            // being planted twice.
            if (plantedAt >= 0 || frame < plantAt || !inPlay(world)) return;
            plantedAt = frame;
            plant.plant(world);
        };
        const PlaytestReport report = test.run();
        ASSERT_FALSE(report.passed()) << plant.kind;
        // An assertion rather than an expectation, because front() on the next line needs an error
        // to be there.
        ASSERT_EQ(report.errors.size(), 1u) << plant.kind << ": " << ::testing::PrintToString(report.errors);
        EXPECT_NE(report.errors.front().find(plant.line), std::string::npos) << report.errors.front();
        // The report counts frames while the callback gets an index from 0: planted at 600 and
        // stopped at once gives 601, a difference of 1. The bound of 31 leaves thirty frames more,
        // half a second, for faults that are not noticed at once.
        EXPECT_LE(report.frames - plantedAt, 31) << plant.kind << " is found within a label check";
        EXPECT_FALSE(report.panelsShowing.empty()) << plant.kind;
    }
}

// Coins spent that the player never had stop the playtest at once; the report shows how low they went.
TEST(Playtest, ANegativeBalanceIsCaught) {
    Playtest test(autoplay(oneMinute));
    std::int64_t plantedAt = -1;
    test.afterFrame = [&](engine::World& world, std::int64_t frame) {
        if (plantedAt >= 0 || frame < plantAt || !inPlay(world)) return;
        plantedAt = frame;
        auto* model = world.findObjectOfType<zorbly::EconomyController>();
        // Taking the wallet plus 25 ends at -25 whatever the robot has collected: with 40 coins
        // the change is -65.
        model->cheat(-model->playerWalletAmount - 25);
    };
    const PlaytestReport report = test.run();
    // The balance must be checked after the callback of the same frame: planted at index 600, the
    // run ends with 601 frames counted. A check made before the callback would see the debt one
    // frame later and break this.
    EXPECT_EQ(report.frames, plantedAt + 1);
    EXPECT_NE(report.stopReason.find("negative balance: -25 coins"), std::string::npos) << report.stopReason;
    EXPECT_EQ(report.wallet.lowestCoins, -25);
    EXPECT_GE(report.wallet.lowestTickets, 0);
}

// A world that stands still gets nowhere; the playtest says so once the allowance has passed.
TEST(Playtest, AStallIsCaught) {
    // Far longer than the allowance, so that the run can end early only by being stopped.
    PlaytestOptions options = autoplay(10 * oneMinute);
    options.stallSeconds = 30;
    Playtest test(options);
    std::int64_t frozenAt = -1;
    test.afterFrame = [&](engine::World& world, std::int64_t frame) {
        if (frozenAt >= 0 || frame < plantAt || !inPlay(world)) return;
        frozenAt = frame;
        // Game time stops but frames are still stepped and counted, which is what lets the
        // allowance run out.
        world.setTimeScale(0);
    };
    const PlaytestReport report = test.run();
    EXPECT_NE(report.stopReason.find("got nowhere"), std::string::npos) << report.stopReason;
    // A stall is told in the stop reason alone and is not listed among the errors.
    EXPECT_TRUE(report.errors.empty());
    // Thirty seconds are 1800 frames and the bound is 1860, a second of slack: frozen at 600, the
    // run must end before 2460.
    EXPECT_LT(report.frames, frozenAt + 31 * 60);
}

// The first run also writes the digest after each frame: a line a frame, the last the report's.
TEST(Playtest, TheSameSeedGivesTheSameDigestDrawnOrNotAndAnotherSeedAnother) {
    const engine::TemporaryFolder folder;
    const std::string frames = folder.path() + "/frames.txt";
    auto digest = [](unsigned long long seed, bool draw, std::string frameDigests = {}) {
        PlaytestOptions options = autoplay(oneMinute / 2);
        options.seed = seed;
        options.drawEveryFrame = draw;
        options.frameDigestsFile = std::move(frameDigests);
        Playtest test(options);
        const PlaytestReport report = test.run();
        EXPECT_TRUE(report.passed()) << report.stopReason;
        if (draw) {
            // Shows that drawing took place; otherwise comparing the drawn digest with the undrawn
            // one would prove nothing.
            EXPECT_GT(report.drawCalls, 0);
        }
        return report.digest;
    };
    const std::string first = digest(7, false, frames);
    std::ifstream written(frames);
    std::vector<std::pair<std::int64_t, std::string>> lines;
    for (std::pair<std::int64_t, std::string> line; written >> line.first >> line.second;)
        lines.push_back(line);
    // Half a minute is 1800 lines, numbered 0 to 1799; it is asserted because front() and back()
    // need lines to read.
    ASSERT_EQ(std::ssize(lines), oneMinute / 2);
    EXPECT_EQ(lines.front().first, 0);
    EXPECT_EQ(lines.back().first, oneMinute / 2 - 1);
    EXPECT_EQ(lines.back().second, first);
    // The digest must change in the course of a run, or the equalities below could hold for a
    // constant.
    EXPECT_NE(lines.front().second, first);
    // This run writes no frame file of its own choosing, so it also shows that writing one leaves
    // the digest alone.
    EXPECT_EQ(digest(7, false), first);
    EXPECT_EQ(digest(7, true), first);
    EXPECT_NE(digest(8, false), first);
}

// Quit and start again: the score, the coins and the pilot are still there.
TEST(Playtest, AfterAQuitTheNextLaunchHasTheScoreCoinsAndPilot) {
    // A top score of -1 marks values not read yet, and the callback relies on that to read the
    // second launch just once.
    struct Values {
        int topScore = -1, coins = -1;
        std::string pilot;
        bool operator==(const Values&) const = default;
    };
    // The pilot is the saved choice: a save that asks for a random pilot draws one at each launch.
    auto read = [](engine::World& world) {
        const engine::World::Scope scope(world);
        const auto* model = world.findObjectOfType<zorbly::EconomyController>();
        return Values{model->_playerTopScore, model->playerWalletAmount,
                      zorbly::PlayerStore::current().stringForKey("character selected").value_or("")};
    };
    // Four minutes before the quit and two after it, ample for the second launch to boot.
    Playtest test(autoplay(6 * oneMinute));
    Values before, after;
    bool relaunched = false;
    test.afterFrame = [&](engine::World& world, std::int64_t frame) {
        // The frame count runs on across launches, so this condition stays true afterwards and
        // only the flag prevents a relaunch after every frame. The values are read first, while
        // the old world is still there.
        if (!relaunched && frame >= 4 * oneMinute) {
            before = read(world);
            relaunched = true;
            test.relaunch();
        } else if (relaunched && after.topScore < 0) {
            // The new world may have no booted controller for some frames. Reading at the first
            // booted one leaves the robot no time to change the score or the coins.
            const auto* game = world.findObjectOfType<zorbly::GameController>();
            if (game && game->hasBooted) after = read(world);
        }
    };
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.errors.empty()) << ::testing::PrintToString(report.errors);
    EXPECT_EQ(report.launches, 2);
    ASSERT_TRUE(relaunched);
    // Two empty saves would also compare equal; a score above zero shows that there was something
    // to keep.
    EXPECT_GT(before.topScore, 0) << "the robot died at least once in four minutes";
    EXPECT_EQ(after, before) << "top score " << before.topScore << " coins " << before.coins << " pilot "
                             << before.pilot << " came back as " << after.topScore << ", " << after.coins
                             << ", " << after.pilot;
}

// The sheets of every model, panel and terrain are taken after the game has booted, however short
// the run, into folders that the playtest makes; showing each panel alone raises no error.
TEST(Playtest, TheSheetsAreTakenEvenWhenTheRunEndsBeforeTheGameHasBooted) {
    const engine::TemporaryFolder folder;
    PlaytestOptions options;
    options.frames = 5;
    options.modelsFolder = folder.path() + "/sheets/models";
    options.panelsFolder = folder.path() + "/sheets/panels";
    options.terrainsFolder = folder.path() + "/sheets/terrains";
    options.lineupFolder = folder.path() + "/sheets/lineup";
    Playtest test(options);
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.passed()) << report.stopReason << "\n" << ::testing::PrintToString(report.errors);
    // Counts only PNG files that are not empty, directly in the folder; a folder that was never
    // made throws and fails the test.
    const auto pictures = [](const std::string& path) {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            count += entry.path().extension() == ".png" && entry.file_size() > 0;
        return count;
    };
    // The model and panel counts are floors, so new content does not break them, while the terrain
    // and lineup counts are exact and must change when a terrain is added.
    EXPECT_GT(pictures(options.modelsFolder), 150u);
    EXPECT_GT(pictures(options.panelsFolder), 150u);
    EXPECT_TRUE(std::filesystem::exists(options.panelsFolder + "/DailyMissionDetailPanel.png"));
    EXPECT_EQ(pictures(options.terrainsFolder), 8u) << "three plain terrains and five special ones";
    EXPECT_TRUE(std::filesystem::exists(options.terrainsFolder + "/space-terrain-table.png"));
    EXPECT_EQ(pictures(options.lineupFolder), 8u) << "every enemy over each terrain";
}

TEST(Playtest, TheShippedContentPassesItsOwnChecks) {
    const ContentFindings found = findContentFaults(PlaytestOptions{});
    // The lists would also be empty if nothing had been examined, so the boot is checked too.
    // Comparing with empty lists, rather than asking whether they are empty, prints the faults
    // themselves on failure.
    EXPECT_TRUE(found.booted);
    EXPECT_EQ(found.contentErrors, std::vector<std::string>{});
    EXPECT_EQ(found.configurationErrors, std::vector<std::string>{});
    EXPECT_EQ(found.playbookErrors, std::vector<std::string>{});
    EXPECT_EQ(found.missingTexts, std::vector<std::string>{});
    EXPECT_EQ(found.playErrors, std::vector<std::string>{});
    EXPECT_EQ(found.unreadable, std::vector<std::string>{});
}

}  // namespace
}  // namespace playtest
