#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {
namespace {

/// Every screen of the hangar comes back whole however it was last left: whatever the panels were
/// doing when a run's end, a notice or the daily reward swept them all away. A panel switched off
/// is out, never still counted as in or on its way out.
class SweptPanelsTest : public ShippedGame {
protected:
    struct Screen {
        const char* name;
        std::function<void()> open;
    };

    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        EXPECT_EQ(strays(), "") << "after the boot";
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
        stepUntil([this] { return settled(); }, 120);
    }

    std::function<void()> press(const std::string& path) {
        return [this, path] { click(find(path)); };
    }

    /// The switched-off panels still marked as in or leaving.
    std::string strays() {
        std::string found;
        for (const auto& panel : panels().myPanels)
            if (panel && !panel->sceneObject().isActiveInHierarchy() &&
                (panel->panelIsIn || panel->onTheWayOut))
                found += " " + panel->sceneObject().name() + (panel->onTheWayOut ? " (leaving)" : " (in)");
        return found;
    }

    bool settled() {
        for (const auto& panel : panels().myPanels)
            if (panel && panel->sceneObject().isActiveInHierarchy() &&
                (panel->onTheWayOut || panel->isEntering()))
                return false;
        return true;
    }

    /// The panels that stand in, at rest, once the screen has come.
    std::set<std::string> arrive(const Screen& screen) {
        screen.open();
        stepUntil([this] { return !inHangar() && settled(); }, 300);
        steps(30);  // the notices that follow their screen
        stepUntil([this] { return settled(); }, 120);
        std::set<std::string> in;
        for (const auto& panel : panels().myPanels)
            if (panel && panel->panelIsIn && panel->sceneObject().isActiveInHierarchy())
                in.insert(panel->sceneObject().name());
        return in;
    }

    void sweepHome() {
        MenuController::instance()->moveOutAllPanels();
        steps(60);
        MenuController::instance()->showFitoutAfterRestart();
        stepUntil([this] { return inHangar() && settled(); }, 300);
        steps(10);
    }

    static std::string listed(const std::set<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += " " + name;
        return text;
    }
};

TEST_F(SweptPanelsTest, EveryScreenComesBackWholeAfterASweepAtAnyMoment) {
    const std::string top = "/Menus/Play/FitoutTopButtons/Row/";
    const std::string bottom = "/Menus/Play/FitoutBottomButtons/Row/";
    const std::vector<Screen> screens = {
        {"options", press(top + "Options")},
        {"daily missions", press(top + "Missions")},
        {"trophies", press(top + "Trophies")},
        {"pilots", press("/Menus/Play/FitoutMiddleButtons/PilotButton")},
        {"boosts", press("/Menus/Play/FitoutMiddleButtons/BoostSlot/Empty")},
        {"prize machine", press(bottom + "Prizes")},
        {"golden prize machine", press(bottom + "GoldPrizes")},
        {"golden-ticket shop", press("/Menus/Screens/TicketsPanel/Shop")},
        // This edition has no online scores and no button to them: the board still opens, and its
        // notice that scores are offline follows it a moment later.
        {"scores", [] { MenuController::instance()->showInGameLeaderboard(); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const std::set<std::string> first = arrive(screen);
        ASSERT_FALSE(first.contains("FitoutMiddleButtons")) << "the screen did not open:" << listed(first);
        sweepHome();
        for (const int after : {0, 2, 6, 30}) {
            screen.open();
            steps(after);
            sweepHome();
            ASSERT_TRUE(inHangar()) << showingText();
            EXPECT_EQ(strays(), "") << "swept " << after << " frames after it was asked for";
            EXPECT_EQ(listed(arrive(screen)), listed(first))
                << "opened again after a sweep " << after << " frames after it was asked for";
            sweepHome();
        }
    }
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
