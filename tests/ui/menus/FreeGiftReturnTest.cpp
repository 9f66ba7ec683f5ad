#include <gtest/gtest.h>

#include <string>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"

namespace zorbly {
namespace {

/// A free gift opened from the hangar leads back to the hangar, whether it was collected or left
/// unopened; only one opened from the game-over screen leads back there.
class FreeGiftReturnTest : public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
        steps(60);
    }
    void openTheGift() {
        EconomyController::setPlayerStringForKey("last free gift time",
                                                 EconomyController::localNow().addDays(-2).toString());
        click(find("/Menus/Play/FitoutBottomButtons/Row/Gift"));
        ASSERT_TRUE(stepUntil([this] { return showing("FreeGiftActivator"); }, 300)) << showingText();
        steps(90);
    }
};

TEST_F(FreeGiftReturnTest, CollectedOrLeftTheGiftOfTheHangarLeadsBackToTheHangar) {
    for (const bool collected : {false, true}) {  // left first: the gift is still due after
        SCOPED_TRACE(collected ? "collected" : "left unopened");
        openTheGift();
        if (collected) {
            click(find("/Menus/Screens/FreeGiftActivator/Open"));
            const std::string collect = "/Menus/Screens/FreeGiftButtons/Card/Buttons/Continue";
            ASSERT_TRUE(stepUntil([&] { return world->find(collect) != nullptr; }, 600)) << showingText();
            steps(60);
            click(find(collect));
        } else {
            click(find("/Menus/Screens/FreeGiftButtons/Card/Buttons/Back"));
        }
        EXPECT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
        EXPECT_FALSE(showing("GameOverMenu")) << "a game-over screen of a run that never was";
        steps(120);
    }
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
