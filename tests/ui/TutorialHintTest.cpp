#include <gtest/gtest.h>

#include <string>

#include "config/LocalizationController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {
namespace {

/// A first launch played by one pair of hands: the tutorial's hints tell how to fly and fire with
/// what the player holds, and follow when the player changes hands.
class TutorialHintTest : public ShippedGame, public ::testing::WithParamInterface<Hands> {
protected:
    TutorialHintTest() : ShippedGame(false) {}
    std::string line(const std::string& banner) {
        return find("/Menus/Screens/" + banner + "/Banner/Line").getComponent<engine::ui::Text>()->text;
    }
    static std::string said(const char* key) { return LocalizationController::stringForKey(key); }
    /// The card of how to fly put away, and the first touch of the run, as the hands give them.
    void startTheTutorial(Hands hands) {
        ASSERT_TRUE(stepUntil([this] { return showing("TutorialInputIntroPanel"); }, 600)) << showingText();
        steps(60);
        if (hands == Hands::mouse)
            click(find("/Menus/Screens/TutorialInputIntroPanel/Card/Buttons/dismiss button"));
        else
            hands == Hands::keyboard ? key(engine::Key::Return) : pad(engine::PadButton::face1);
        ASSERT_TRUE(stepUntil([this] { return showing("TutorialBannerDrag"); }, 600)) << showingText();
        steps(10);
    }
};

TEST_P(TutorialHintTest, TheHintsSpeakOfTheHandsInUse) {
    const Hands hands = GetParam();
    ASSERT_TRUE(game && game->hasBooted) << errors();
    startTheTutorial(hands);
    if (HasFatalFailure()) return;
    const char* fly = hands == Hands::keyboard  ? "TUTORIAL_FLY_KEYS"
                      : hands == Hands::gamepad ? "TUTORIAL_FLY_PAD"
                                                : "DRAG TO FLY!";
    EXPECT_EQ(line("TutorialBannerDrag"), said(fly));
    // Another pair of hands takes over while the hint is up: the hint follows.
    if (hands == Hands::mouse)
        holdKey(engine::Key::RightArrow, 20);
    else
        events().mouseMoved({300, 300}, {30, 0});
    steps(2);
    EXPECT_EQ(line("TutorialBannerDrag"), said(hands == Hands::mouse ? "TUTORIAL_FLY_KEYS" : "DRAG TO FLY!"));
    // The next hint, of the missile, speaks of the hands that took over.
    panels().moveInPanelWithName("TutorialBannerLift", 0);
    steps(30);
    EXPECT_EQ(line("TutorialBannerLift"),
              said(hands == Hands::mouse ? "TUTORIAL_CHARGE_KEYS" : "LET GO TO CHARGE A MISSILE!"));
    EXPECT_TRUE(errors().empty()) << errors();
}

INSTANTIATE_TEST_SUITE_P(Hands, TutorialHintTest,
                         ::testing::Values(Hands::mouse, Hands::keyboard, Hands::gamepad),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace zorbly
