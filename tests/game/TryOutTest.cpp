/*
 * Plays a character try-out from start to finish with the keyboard, the pad and the mouse in turn.
 * Each pass leaves the hangar for the carousel, turns to a locked pilot, tries it, flies three
 * runs and checks that the player's own pilot and saved choice are back. The passes share one
 * world and one store, so each must end in the hangar with the own pilot on, which is where the
 * next begins.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "characters/CharacterHead.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {
namespace {

/// A pilot the player does not own, tried from the pilot carousel for three runs.
class TryOutTest : public ShippedGame {
protected:
    // A fatal failure here keeps the test body from running, so the test can count on a booted
    // game standing in the hangar.
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
    }
    CharacterSelectionController& carousel() { return *CharacterSelectionController::instance(); }
    std::string selection() {
        const CarouselItemSlot* slot = carousel().currentSelection.get();
        return slot ? slot->itemIdKey : "[none]";
    }
    /// One pilot on along the carousel: an arrow, the pad's cross, or a drag of the row.
    void nextPilot(Hands hands) {
        if (hands == Hands::keyboard) return key(engine::Key::RightArrow), steps(20);
        if (hands == Hands::gamepad) return pad(engine::PadButton::dpadRight), steps(20);
        // The drag makes ten moves of 26 pixels to the left, one per frame, from x 400 to x 140.
        // Spreading it over frames lets the game follow a moving pointer instead of seeing one
        // jump.
        const engine::Vector2 from{400, 600};
        events().mouseMoved(from, {});
        steps(1);
        events().mouseButton(engine::MouseButton::left, true);
        steps(1);
        for (int i = 1; i <= 10; ++i) {
            events().mouseMoved(from - engine::Vector2{26.0f * static_cast<float>(i), 0}, {-26, 0});
            steps(1);
        }
        events().mouseButton(engine::MouseButton::left, false);
        steps(20);
    }
    /// Presses a control of the carousel's bar: a click, or up and down onto it (left and right
    /// turn the carousel) and submit.
    bool pressInTheBar(Hands hands, engine::SceneObject& target) {
        if (hands == Hands::mouse) return click(target), true;
        // Four presses down, then eight up, reach controls up to four places below the start and
        // about as far above it. The selection is tested before each move, and the check after the
        // loop covers the last one.
        for (int direction : {1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3}) {
            if (selected() == &target) break;
            move(hands, direction);
        }
        if (selected() != &target) return false;
        hands == Hands::keyboard ? key(engine::Key::Return) : pad(engine::PadButton::face1);
        return true;
    }
    /// The head that rides on the plane.
    std::string headOnThePlane() {
        // Reads the head actually mounted, so a pilot whose key changed while the model stayed
        // behind is noticed.
        engine::Transform& mount = game->player->headMount->transform();
        for (engine::Transform* child : mount.children())
            if (auto* head = child->sceneObject().getComponentInChildren<CharacterHead>(true))
                return head->characterID;
        return "[none]";
    }
    // Starts and ends in the hangar, so runs can follow one another. An ASSERT leaves only this
    // method: the caller's loop carries on after a failure.
    void playOneRun(Hands hands) {
        firstTouch(hands);
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
        steps(120);
        ASSERT_TRUE(crashToGameOver()) << showingText() << errors();
        steps(60);
        ASSERT_TRUE(press(hands, find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
        steps(60);
    }
};

TEST_F(TryOutTest, ALockedPilotIsTriedFromTheCarouselFlownThreeRunsAndThePlayersOwnComesBack) {
    for (Hands hands : {Hands::keyboard, Hands::gamepad, Hands::mouse}) {
        SCOPED_TRACE(nameOf(hands));
        // Both are noted before anything is pressed, for comparison after the third run. The
        // stored choice stays optional, so a player who never chose must still have no entry at
        // the end.
        const std::string own = game->currentCharacterKey;
        const std::optional<std::string> ownChoice =
            PlayerStore::current().stringForKey("character selected");
        ASSERT_TRUE(EconomyController::itemIsUnlocked(own)) << own;

        ASSERT_TRUE(press(hands, find("/Menus/Play/FitoutMiddleButtons/PilotButton"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return showing("CharacterSelectButtons"); }, 120)) << showingText();
        steps(30);
        engine::SceneObject& tryButton = *carousel().tryButton;
        EXPECT_FALSE(tryButton.isActiveInHierarchy())
            << "the player's own pilot needs no try-out: " << selection();
        // Stops at the first pilot that offers a try-out, or gives up after 20 turns; the
        // assertion that follows tells the two apart.
        for (int i = 0; i < 20 && !tryButton.isActiveInHierarchy(); ++i) nextPilot(hands);
        ASSERT_TRUE(tryButton.isActiveInHierarchy()) << selection();
        const std::string tried = selection();
        EXPECT_FALSE(EconomyController::itemIsUnlocked(tried));
        EXPECT_FALSE(carousel().playButton->isActiveInHierarchy());
        if (EconomyController::priceForItem(tried) <= 0) {  // not sold: won in the prize machine
            EXPECT_FALSE(carousel().buyButton->isActiveInHierarchy()) << tried;
            EXPECT_TRUE(carousel().lockButton->isActiveInHierarchy()) << tried;
        }

        ASSERT_TRUE(pressInTheBar(hands, tryButton)) << (selected() ? selected()->name() : "[none]");
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
        steps(60);
        // The game's key, the player's ID and the mounted head are checked separately, since a
        // switch could reach one and miss another.
        EXPECT_EQ(game->currentCharacterKey, tried);
        EXPECT_EQ(game->player->currentCharacterID, tried);
        EXPECT_EQ(headOnThePlane(), tried);
        EXPECT_FALSE(EconomyController::itemIsUnlocked(tried)) << "a try-out gives nothing for good";

        for (int run = 1; run <= 3; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            EXPECT_EQ(game->currentCharacterKey, tried);
            EXPECT_EQ(headOnThePlane(), tried);
            playOneRun(hands);
        }
        // The third run has already gone through Restart back to the hangar, so the own pilot must
        // have returned by then without a further press.
        EXPECT_EQ(game->currentCharacterKey, own) << "three runs, then the player's own pilot";
        EXPECT_EQ(headOnThePlane(), own);
        EXPECT_EQ(PlayerStore::current().stringForKey("character selected"), ownChoice);
        EXPECT_EQ(PlayerStore::current().stringForKey("currentTryCharacterKey"), "none");
    }
    // Looks at the whole session once, after all three kinds of input have been played.
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
