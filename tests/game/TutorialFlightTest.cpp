// The tutorial's flight goes on into the first run, so it takes the run-start loadout as a run
// from the hangar does: the shield the plane starts with takes one hit and does not grow back.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/Health.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {
namespace {

class TutorialFlightTest : public ShippedGame {
protected:
    TutorialFlightTest() : ShippedGame(false) {}
};

TEST_F(TutorialFlightTest, TheShieldTakesOneHitAndDoesNotGrowBack) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    ASSERT_TRUE(stepUntil([this] { return showing("TutorialInputIntroPanel"); }, 600)) << showingText();
    steps(60);
    click(find("/Menus/Screens/TutorialInputIntroPanel/Card/Buttons/dismiss button"));
    ASSERT_TRUE(stepUntil([this] { return showing("TutorialBannerDrag"); }, 600)) << showingText();
    steps(10);
    Health* health = game->player ? game->player->playerHealth.get() : nullptr;
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->maxShield, 0) << "the tutorial's flight kept the shield a run from the hangar has not";
    EXPECT_EQ(health->shield, 2) << "the plane still starts with its shield";
    health->takeHit(1);
    steps(60 * 4);
    EXPECT_EQ(health->shield, 0) << "the shield grew back after its hit";
    EXPECT_FALSE(game->player->isDead);
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
