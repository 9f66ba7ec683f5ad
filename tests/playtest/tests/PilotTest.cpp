#include "Pilot.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "Playtest.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"

namespace playtest {
namespace {

constexpr engine::Vector2 screen{540, 960};

Pilot::View viewWith(std::vector<Pilot::Sighting> things) {
    Pilot::View view;
    view.flying = true;
    view.plane = {270, 190};
    view.planeRadius = 30;
    view.touchMin = {27, 38};
    view.touchMax = {513, 384};
    view.things = std::move(things);
    return view;
}

float distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The plan of both steering pilots, on one frame of what the screen shows.
TEST(Pilot, SteersUnderTheNearestEnemyAheadAndClearOfWhatComes) {
    struct Case {
        const char* what;
        std::vector<Pilot::Sighting> things;
        std::function<bool(engine::Vector2 plane, engine::Vector2 chosen)> holds;
    };
    const Case cases[] = {
        {"an enemy ahead on the right draws the plane under it",
         {{.at = {420, 700}, .radius = 30, .enemy = true}},
         [](engine::Vector2 plane, engine::Vector2 to) { return to.x > plane.x + 80; }},
        {"the nearer of two enemies ahead wins",
         {{.at = {120, 520}, .radius = 30, .enemy = true}, {.at = {460, 880}, .radius = 30, .enemy = true}},
         [](engine::Vector2 plane, engine::Vector2 to) { return to.x < plane.x - 60; }},
        {"an enemy behind the plane is no target",
         {{.at = {480, 60}, .radius = 30, .enemy = true}},
         [](engine::Vector2 plane, engine::Vector2 to) { return std::abs(to.x - plane.x) < 40; }},
        {"a shot coming straight down is left aside",
         {{.at = {270, 330}, .velocity = {0, -700}, .radius = 8}},
         [](engine::Vector2 plane, engine::Vector2 to) { return std::abs(to.x - plane.x) > 40; }},
        {"a shot that passes by is no reason to move",
         {{.at = {420, 330}, .velocity = {0, -700}, .radius = 8}},
         [](engine::Vector2 plane, engine::Vector2 to) { return distance(to, plane) < 40; }},
        {"an enemy diving at the plane is left aside even when it is the target",
         {{.at = {270, 420}, .velocity = {0, -600}, .radius = 40, .enemy = true}},
         [](engine::Vector2 plane, engine::Vector2 to) { return std::abs(to.x - plane.x) > 60; }},
    };
    for (PilotKind kind : {PilotKind::novice, PilotKind::skilled})
        for (const Case& c : cases) {
            Pilot pilot(kind, 1);
            const Pilot::View view = viewWith(c.things);
            const engine::Vector2 chosen = pilot.choose(view, screen);
            EXPECT_TRUE(c.holds(view.plane, chosen))
                << pilotName(kind) << ": " << c.what << ": chose " << chosen.x << ", " << chosen.y;
        }
}

// On a day's mission the goal's things go before the enemies, and the shots before the goal.
TEST(Pilot, FliesForTheDaysGoalClearOfShots) {
    const Pilot::Sighting enemyLeft{.at = {90, 700}, .radius = 30, .enemy = true};
    const Pilot::Sighting starRight{.at = {450, 420}, .velocity = {0, -150}, .radius = 30};
    for (PilotKind kind : {PilotKind::novice, PilotKind::skilled}) {
        Pilot pilot(kind, 1);
        Pilot::View view = viewWith({enemyLeft});
        view.goals = {starRight};
        const engine::Vector2 chosen = pilot.choose(view, screen);
        EXPECT_GT(chosen.x, view.plane.x + 80) << pilotName(kind) << ": chose " << chosen.x;
        EXPECT_LT(chosen.y, 0.3f * screen.y + 1)
            << pilotName(kind) << ": waits for it low, chose " << chosen.y;
        // Slow shots drifting down where the plane would wait keep it away from there.
        view.things.push_back({.at = {450, 260}, .velocity = {0, -100}, .radius = 8});
        view.things.push_back({.at = {450, 220}, .velocity = {0, -100}, .radius = 8});
        const engine::Vector2 shy = pilot.choose(view, screen);
        // Clear of where they are and of where they go within a second.
        const float y = std::clamp(shy.y, 120.0f, 260.0f);
        EXPECT_GT(distance(shy, {450, y}), 38) << pilotName(kind) << ": chose " << shy.x << ", " << shy.y;
    }
}

// Shots from both sides and above close the ways but one: the skilled pilot takes it.
TEST(Pilot, FindsTheGapInASpread) {
    std::vector<Pilot::Sighting> spread;
    for (float x : {90.0f, 150.0f, 210.0f, 270.0f, 330.0f})
        spread.push_back({.at = {x, 360}, .velocity = {0, -650}, .radius = 8});
    Pilot pilot(PilotKind::skilled, 1);
    const Pilot::View view = viewWith(spread);
    const engine::Vector2 chosen = pilot.choose(view, screen);
    EXPECT_GT(chosen.x, 380) << "chose " << chosen.x << ", " << chosen.y;
}

// From a fresh save each pilot goes through the tutorial, declines the continue, leaves the game
// over for the hangar and flies again, by clicks alone and spending nothing.
TEST(Pilot, GoesFromAFreshSaveThroughTheMenusToASecondRun) {
    for (PilotKind kind : {PilotKind::still, PilotKind::novice}) {
        PlaytestOptions options;
        options.pilot = kind;
        options.frames = 12 * 60 * 60;  // the second run is under way by then
        Playtest test(options);
        int mostCoins = 0, fewestAfterMost = 0;
        test.afterFrame = [&](engine::World& world, std::int64_t) {
            const auto* model = world.findObjectOfType<zorbly::EconomyController>();
            if (!model) return;
            mostCoins = std::max(mostCoins, model->playerWalletAmount);
            fewestAfterMost = std::min(fewestAfterMost, model->playerWalletAmount - mostCoins);
        };
        const PlaytestReport report = test.run();
        EXPECT_TRUE(report.passed()) << pilotName(kind) << ": " << report.stopReason << "\n"
                                     << ::testing::PrintToString(report.errors);
        ASSERT_GE(report.runList.size(), 2u) << pilotName(kind) << "\n" << report.json();
        EXPECT_NE(report.runList.front().death, "none") << pilotName(kind);
        EXPECT_NE(report.runList.front().death, "alive") << pilotName(kind);
        EXPECT_EQ(report.tutorialDeaths, 0) << pilotName(kind);
        EXPECT_NE(std::ranges::find(report.panelsShown, "GameOverMenu"), report.panelsShown.end());
        EXPECT_NE(std::ranges::find(report.panelsShown, "FitoutMiddleButtons"), report.panelsShown.end());
        EXPECT_EQ(fewestAfterMost, 0) << pilotName(kind) << " spent coins";
    }
}

}  // namespace
}  // namespace playtest
