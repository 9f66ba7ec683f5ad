/*
 * Takes one daily mission through the shipped game's own menus four ways: lost by gamepad, won by
 * keyboard, won again by mouse and looked up after a relaunch. SetUp waits for the clock, feeds in
 * the mission line and keeps the calendar and today's mission for the helpers. chooseTodaysMission
 * then walks the menus into the run and fightUntil plays it until a condition holds. The golden
 * ticket balance and the count of completed missions are followed through all four, since a win
 * may pay once and a loss not at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/CommandDispatch.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "player/PlayerController.hpp"
#include "services/time/CloudTime.hpp"
#include "support/Eventually.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {
namespace {

// The test clock's day, with a mission of 30 kills in a run.
constexpr const char* missionLine =
    "dailymission\t2024-06-03\tgoodguy_cat_zorbly\tplain_terrain_table\tdaily_bots_quest\tkills30";

/// Today's mission, chosen from the hangar and played by hand, lost and won.
class DailyMissionTest : public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        // The trusted clock's answer comes off the main thread.
        ASSERT_TRUE(testing_support::eventually([] { return CloudTime::IsReady(); },
                                                testing_support::patience, [this] { steps(1); }));
        // The clock comes before the line and the line before todaysMission(): the mission is
        // found by matching its day with the clock's.
        CommandDispatch::execute(missionLine);
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
        calendar = world->findObjectOfType<DailyMissionController>();
        ASSERT_NE(calendar, nullptr);
        today = calendar->todaysMission();
        ASSERT_NE(today, nullptr) << errors();
    }
    /// From the hangar the missions button, or from the missions list at once, then today's play
    /// button.
    void chooseTodaysMission(Hands hands) {
        // ASSERT macros return without a value, so this helper has to be void. A failure ends the
        // helper, and the test body carries on after the call.
        if (!showing("DailyMissionsPanel")) {
            ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutTopButtons/Row/Missions"))) << walked;
        }
        ASSERT_TRUE(stepUntil([this] { return showing("DailyMissionsPanel"); }, 120)) << showingText();
        steps(30);
        ASSERT_TRUE(press(hands, find("/Menus/Screens/DailyMissionsPanel/Card/Buttons/Play"))) << walked;
        // Both are needed: the calendar has taken up this mission and the plane is flying. A lost
        // mission sets currentDailyMission back to null, so the wait means something the second
        // time too.
        ASSERT_TRUE(
            stepUntil([this] { return calendar->currentDailyMission == today && game->playerIsActive; }, 300))
            << showingText();
        steps(60);
    }
    /// Fire held and the plane swept from side to side, as a player shoots a field clear.
    bool fightUntil(Hands hands, const std::function<bool()>& done, int frames) {
        // God mode keeps the plane alive however long the fight takes; it goes off again below
        // whether or not the condition was reached.
        game->player->godMode = true;
        const engine::Screen& screen = engine::Screen::current();
        const auto width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
        auto fire = [&](bool down) {
            if (hands == Hands::keyboard) events().key(engine::Key::Space, down);
            if (hands == Hands::gamepad) events().padButton(0, engine::PadButton::face1, down);
            if (hands == Hands::mouse) events().mouseButton(engine::MouseButton::left, down);
        };
        // Does nothing for the mouse, which steers by position in the loop below.
        auto steer = [&](int side, bool down) {
            if (hands == Hands::keyboard)
                events().key(side < 0 ? engine::Key::LeftArrow : engine::Key::RightArrow, down);
            if (hands == Hands::gamepad)
                events().padButton(0, side < 0 ? engine::PadButton::dpadLeft : engine::PadButton::dpadRight,
                                   down);
        };
        // The pointer is in place a frame before the button goes down, so the first press does not
        // land wherever it was left.
        if (hands == Hands::mouse) events().mouseMoved({0.5f * width, 0.2f * height}, {});
        steps(1);
        fire(true);
        bool reached = false;
        // done() is asked before each frame, so a condition that already holds ends the fight
        // without a single one.
        for (int frame = 0; frame < frames && !(reached = done()); ++frame) {
            // The side changes every 90 frames, a second and a half: frames 0 to 89 go left, 90 to
            // 179 right.
            const int side = (frame / 90) % 2 == 0 ? -1 : 1;
            if (frame % 90 == 0) {
                // The old side is let go before the new one is pressed, so the two are never held
                // together.
                steer(-side, false);
                steer(side, true);
            }
            if (hands == Hands::mouse) {
                // Each half starts at the middle and moves outwards, then jumps back. On a screen
                // 1000 wide, frame 45 gives 0.5 - 0.175, so x is 325, and frame 135 gives 675.
                const float x =
                    (0.5f + 0.35f * static_cast<float>(side) * static_cast<float>(frame % 90) / 90) * width;
                events().mouseMoved({x, 0.2f * height}, {1, 0});
            }
            steps(1);
        }
        // The loop can end in either half, so both sides are released, then fire. The two steps
        // let the game see the releases, so no key stays held into the menus.
        steer(-1, false);
        steer(1, false);
        fire(false);
        steps(2);
        game->player->godMode = false;
        return reached;
    }
    DailyMissionController* calendar = nullptr;
    DailyMission* today = nullptr;
};

TEST_F(DailyMissionTest, AMissionLostPaysNothingAndOneWonPaysItsTicketsOnce) {
    const int tickets = EconomyController::playerGoldenTickets();
    // With a mission worth 0 tickets, the checks on what was paid would pass without showing
    // anything.
    ASSERT_GT(today->goldenTickets(), 0);

    // Lost by pad: a crash, the offer to go on left to run out, the result screen.
    chooseTodaysMission(Hands::gamepad);
    EXPECT_TRUE(showing("ObjectiveScorePanel")) << showingText();
    steps(120);
    crash();
    // The wait has to cover the whole offer, as nobody answers it: 2400 frames are 40 seconds.
    ASSERT_TRUE(stepUntil([this] { return showing("DailyMissionFailedButtons"); }, 2400)) << showingText();
    EXPECT_FALSE(today->isCompleted());
    EXPECT_EQ(calendar->currentDailyMission, nullptr);
    EXPECT_EQ(EconomyController::playerGoldenTickets(), tickets);
    steps(60);
    ASSERT_TRUE(press(Hands::gamepad, find("/Menus/Screens/DailyMissionFailedButtons/Card/Buttons/Continue")))
        << walked;
    ASSERT_TRUE(stepUntil([this] { return showing("DailyMissionsPanel"); }, 600)) << showingText();
    EXPECT_EQ(EconomyController::playerGoldenTickets(), tickets);
    steps(60);
    // Back to the hangar, so the next choice goes through the missions button again and not
    // straight from the list.
    back(Hands::gamepad);
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
    steps(60);

    // Won by keys: thirty kills shot down in play.
    chooseTodaysMission(Hands::keyboard);
    // 5 * 3600 frames are five minutes of play; the fight ends as soon as the mission counts as
    // completed.
    ASSERT_TRUE(fightUntil(
        Hands::keyboard, [this] { return today->isCompleted(); }, 5 * 3600))
        << "kills: " << ObjectiveController::instance()->objectiveCurrentScore << "\n"
        << errors();
    // Read right after the win, before the result screen: the tickets are paid on completion, and
    // later checks compare with this balance to catch a second payment.
    const int won = EconomyController::playerGoldenTickets();
    EXPECT_EQ(won - tickets, today->goldenTickets());
    // The tickets burst over the screen: the overlay comes up showing the burst's picture and
    // goes again once the burst has landed.
    ObjectiveController* objectives = ObjectiveController::instance().get();
    // ASSERT, because the overlay is dereferenced on the next line.
    ASSERT_TRUE(objectives && objectives->coinExplodeOverlay) << "the scene wires no overlay for the burst";
    engine::ui::RawImage& overlay = *objectives->coinExplodeOverlay;
    ASSERT_TRUE(stepUntil([&] { return overlay.sceneObject().isActiveInHierarchy(); }, 150))
        << "the ticket burst was not shown";
    ASSERT_NE(BonusCoinExploder::instance(), nullptr);
    EXPECT_TRUE(overlay.texture);
    // The cast brings both pointers to the same base type, so this compares the identity of the
    // texture, not its content.
    EXPECT_EQ(overlay.texture.get(),
              static_cast<engine::TextureSource*>(BonusCoinExploder::instance()->displayTexture.get()));
    // Asks for the overlay's own flag, where the wait above asked for the whole hierarchy: a
    // hidden parent would not count as the overlay having been put away.
    EXPECT_TRUE(stepUntil([&] { return !overlay.sceneObject().isActive(); }, 600))
        << "the burst's overlay stayed up";
    ASSERT_TRUE(stepUntil([this] { return showing("DailyMissionCompleteButtons"); }, 900)) << showingText();
    EXPECT_EQ(EconomyController::playerGoldenTickets(), won);
    EXPECT_EQ(DailyMissionController::completedDailyMissionCount(), 1);
    steps(60);
    ASSERT_TRUE(
        press(Hands::keyboard, find("/Menus/Screens/DailyMissionCompleteButtons/Card/Buttons/Continue")))
        << walked << showingText() << " selected " << (selected() ? selected()->name() : "[none]") << " nav "
        << (PanelUINavigation::current() ? PanelUINavigation::current()->sceneObject().name() : "[none]");
    ASSERT_TRUE(stepUntil([this] { return showing("DailyMissionsPanel"); }, 900)) << showingText();
    EXPECT_EQ(EconomyController::playerGoldenTickets(), won) << "nothing more on the way back";
    steps(60);

    // Won again by mouse, the same day: the result screen comes, the tickets do not.
    chooseTodaysMission(Hands::mouse);
    // Waits for the result screen, not for isCompleted(): the mission is already completed from
    // the win before, so that condition would end the fight on its first check.
    ASSERT_TRUE(fightUntil(
        Hands::mouse, [this] { return showing("DailyMissionCompleteButtons"); }, 5 * 3600))
        << "kills: " << ObjectiveController::instance()->objectiveCurrentScore << "\n"
        << showingText();
    EXPECT_EQ(EconomyController::playerGoldenTickets(), won);
    EXPECT_EQ(DailyMissionController::completedDailyMissionCount(), 1);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();

    // A new launch keeps the day's win, and its tickets paid once.
    relaunch();
    ASSERT_TRUE(game && game->hasBooted) << errors();
    CommandDispatch::execute(missionLine);  // the day's line, as the calendar gives it
    steps(30);
    // Fetched anew, because the pointers kept since SetUp belong to the launch before.
    calendar = world->findObjectOfType<DailyMissionController>();
    DailyMission* again = calendar->todaysMission();
    ASSERT_NE(again, nullptr);
    // No fight has been played in this launch, so the completion, the count and the balance can
    // only come from what was saved.
    EXPECT_TRUE(again->isCompleted());
    EXPECT_EQ(DailyMissionController::completedDailyMissionCount(), 1);
    EXPECT_EQ(EconomyController::playerGoldenTickets(), won);
}

}  // namespace
}  // namespace zorbly
