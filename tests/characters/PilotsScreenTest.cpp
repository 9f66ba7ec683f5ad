#include <gtest/gtest.h>

#include <string>

#include "characters/CharacterSelectionController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "economy/PlayerStore.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"

namespace zorbly {
namespace {

/// The pilots screen opens on the pilot the player flies: a new player's first pilot, or the one
/// chosen since, the mystery pilot too.
class PilotsScreenTest : public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
    }

    CharacterSelectionController& carousel() { return *CharacterSelectionController::instance(); }

    /// The pilot the screen settles on once it is open.
    std::string openThePilots() {
        stepUntil([this] { return inHangar(); }, 240);
        steps(30);
        click(find("/Menus/Play/FitoutMiddleButtons/PilotButton"));
        stepUntil([this] { return showing("CharacterSelectButtons") && carousel().currentSelection; }, 240);
        steps(60);
        return carousel().currentSelection ? carousel().currentSelection->itemIdKey : "nothing";
    }
};

TEST_F(PilotsScreenTest, ItOpensOnThePilotFlownAndOnTheMysteryPilotOnceThatIsChosen) {
    EXPECT_EQ(game->currentCharacterKey, "goodguy_cat_zorbly") << "a new player's first pilot";
    EXPECT_EQ(openThePilots(), game->currentCharacterKey);

    carousel().moveToItem("goodguy_random");
    steps(60);
    ASSERT_EQ(carousel().currentSelectedID(), "goodguy_random");
    carousel().playButtonWasPressed();
    EXPECT_EQ(openThePilots(), "goodguy_random");

    relaunch();
    claimTheDailyReward();
    EXPECT_EQ(PlayerStore::current().stringForKey("character selected"), "goodguy_random");
    EXPECT_EQ(openThePilots(), "goodguy_random") << "the choice outlives the launch";
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
