/*
 * Drives the character carousel in a small world, without the game's own scenes. The fixture sets
 * up a roster of four characters, the slot and head templates, the row and five plain objects as
 * buttons, and then boots the carousel. Each test but the last two asks for the heads with
 * bootstrapDidComplete and steps a frame before it uses the slots; the last two cover mounting a
 * head on the plane and cleaning an item id.
 */
#include <gtest/gtest.h>

#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselInputHandler.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/CommandDispatch.hpp"
#include "config/SharedCommands.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "player/PlayerController.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/layout/ObjectSpacer.hpp"

namespace zorbly {
namespace {

class CarouselTest : public testing_support::WorldFixture {
protected:
    CarouselTest() {
        world().createObject("Random").addComponent<DeterministicController>();
        roster = &world().createObject("Roster").addComponent<SpecialCharacterController>();
        SharedCommands::registerSharedCommands();
        roster->bootstrap();
        // One character for each state in the fourth field, so that each button case has its slot.
        // Only goodguy_bolt starts unlocked.
        for (const char* line :
             {"enablecharacter\tgoodguy_bolt\toriginalpack\tunlocked\tmeadow\tdart\t2\t10\tnone\t1",
              "enablecharacter\tgoodguy_pip\toriginalpack\tlocked\tmeadow\tdart\t2\t10\tnone\t1",
              "enablecharacter\tgoodguy_zed\tspace\tsecret\tmoon\tsaucer\t2\t0\tnone\t1",
              "enablecharacter\tgoodguy_ida\tspace\tinfo\tmoon\tsaucer\t2\t0\tnone\t1"})
            CommandDispatch::execute(line);

        auto& slotTemplate = world().createTemplate("Slot");
        slotTemplate.addComponent<CarouselItemSlot>();
        auto& head = world().createTemplate("Head");
        auto& stage = world().createObject("Carousel");
        auto& row = world().createObject("Row", &stage.transform());
        // Slots stand 3 units apart in one row, which gives the x positions the tests expect.
        auto& layout = row.addComponent<Tarnwick::ObjectSpacer>();
        layout.horizontalSpace = 3;
        layout.verticalSpace = 0;
        auto& input = world().createObject("Input", &stage.transform()).addComponent<CarouselInputHandler>();
        input.selectionRoot = &row;
        carousel = &stage.addComponent<CharacterSelectionController>();
        carousel->itemTemplate = &slotTemplate;
        carousel->defaultHeadTemplate = &head;
        carousel->selectionRoot = &row;
        carousel->inputControl = &input;
        // The order matters twice: the fields below are set by index, and shownButtons lists names
        // in this order.
        for (const char* name : {"Play", "Buy", "Lock", "Info", "Arrow"})
            buttons.push_back(&world().createObject(name));
        carousel->playButton = buttons[0];
        carousel->buyButton = buttons[1];
        carousel->lockButton = buttons[2];
        carousel->infoButton = buttons[3];
        carousel->prizeArrow = buttons[4];
        Tarnwick::NotificationServer::instance().addObserver(
            &stage, "spaceOutCharacterHeadBuildingDidComplete", [this] { ++built; });
        carousel->bootstrap();
    }
    // Each name is followed by a space, so a single shown button reads as "Play " with the space
    // at its end.
    std::string shownButtons() const {
        std::string shown;
        for (auto* button : buttons)
            if (button->isActive()) shown += button->name() + " ";
        return shown;
    }
    // Steps 20 frames after the request, so that checks see the selection after it has had time to
    // move.
    void select(const char* id) {
        carousel->moveToItem(id);
        step(20);
    }

    SpecialCharacterController* roster = nullptr;
    CharacterSelectionController* carousel = nullptr;
    std::vector<engine::SceneObject*> buttons;
    int built = 0;
};

TEST_F(CarouselTest, HeadsAreBuiltOnceAFrameAfterTheBootAndTheBootIsTold) {
    // Two requests in one frame must still give a single build.
    carousel->bootstrapDidComplete();
    carousel->bootstrapDidComplete();
    EXPECT_EQ(built, 0) << "not in the boot's own frame";
    step();
    EXPECT_EQ(built, 1);
    step(5);
    EXPECT_EQ(built, 1);
    ASSERT_EQ(carousel->allItems.size(), 4u);
    // The id was enabled in lower case, so the lookup must ignore case.
    EXPECT_TRUE(carousel->idIsValid("GOODGUY_PIP"));
    EXPECT_FALSE(carousel->idIsValid("goodguy_nobody"));
    // The third slot stands at 2 times 3 units.
    EXPECT_EQ(carousel->allItems[2]->sceneObject().transform().localPosition().x, 6) << "laid out in a row";
    EXPECT_EQ(VendingItemController::characterCollectionProgression(), "1/4");
}

TEST_F(CarouselTest, TheSelectedSlotDecidesWhichButtonShows) {
    carousel->bootstrapDidComplete();
    step();
    select("GOODGUY_BOLT");
    EXPECT_EQ(carousel->currentSelectedID(), "goodguy_bolt");
    EXPECT_EQ(shownButtons(), "Play ");
    select("goodguy_ida");
    EXPECT_EQ(shownButtons(), "Info ");
    select("goodguy_zed");
    EXPECT_EQ(shownButtons(), "Lock ");
    select("goodguy_pip");
    EXPECT_EQ(shownButtons(), "Lock Arrow ") << "no store here: it can only be won";
    // The selection then leaves the slot and returns, so that the buttons are chosen anew for the
    // unlocked state.
    EconomyController::unlockItem("goodguy_pip");
    select("goodguy_bolt");
    select("goodguy_pip");
    EXPECT_EQ(shownButtons(), "Play ");
    select("goodguy_nobody");
    EXPECT_EQ(carousel->currentSelectedID(), "goodguy_pip") << "an unknown id moves nothing";
}

TEST_F(CarouselTest, ASelectionHeldByTheLockIgnoresOthers) {
    carousel->bootstrapDidComplete();
    step();
    // selectLock returns a reference, so the test sets the lock by assigning to it; null releases
    // it.
    CarouselInputHandler::selectLock() = carousel->slotForID("goodguy_zed");
    select("goodguy_bolt");
    EXPECT_NE(carousel->currentSelectedID(), "goodguy_bolt");
    CarouselInputHandler::selectLock() = nullptr;
    select("goodguy_bolt");
    EXPECT_EQ(carousel->currentSelectedID(), "goodguy_bolt");
}

TEST_F(CarouselTest, RemovingASlotClosesTheGap) {
    carousel->bootstrapDidComplete();
    step();
    carousel->removeItemFromCarousel("GOODGUY_PIP");
    ASSERT_EQ(carousel->allItems.size(), 3u);
    std::vector<float> xs;
    for (auto& slot : carousel->allItems) xs.push_back(slot->sceneObject().transform().localPosition().x);
    // The four slots stood at 0, 3, 6 and 9; the three left are spaced again from 0.
    EXPECT_EQ(xs, (std::vector<float>{0, 3, 6}));
}

TEST_F(CarouselTest, TheHeadLoaderMountsThePilotOnThePlaneAndMakesItCurrent) {
    auto& plane = world().createObject("Player");
    auto& mount = world().createObject("Head Mount", &plane.transform());
    world().createObject("Old Head", &mount.transform());
    auto& player = plane.addComponent<PlayerController>();
    player.headMount = &mount;
    auto& game = world().createObject("Game").addComponent<GameController>();
    game.player = &player;
    // The _gold ending marks the gold pilot: the full key stays the current id, while the base id
    // becomes goodguy_pip.
    game.currentCharacterKey = "goodguy_pip_gold";
    std::string changedTo;
    // Captures a local by reference, so it may run only while this test does.
    Tarnwick::NotificationServer::instance().addObserver(
        &plane, "CharacterDidChangeNotification", [&](const engine::Value& id) { changedTo = id.asText(); });
    step();
    // The carousel's heads were not built in this test; this notification is what asks for the
    // mounting.
    Tarnwick::NotificationServer::instance().postNotification("CharacterHeadShouldUpdate");
    // One child means both that the old head was removed and that one new head was added.
    ASSERT_EQ(mount.transform().children().size(), 1u) << "the old head is gone";
    EXPECT_TRUE(mount.transform().children()[0]->sceneObject().name().starts_with("Head"));
    EXPECT_TRUE(player.usingGoldPilot);
    EXPECT_EQ(player.currentCharacterID, "goodguy_pip_gold");
    EXPECT_EQ(player.currentCharacterBaseID, "goodguy_pip");
    EXPECT_EQ(changedTo, "goodguy_pip_gold");
}

TEST_F(CarouselTest, FilteredIdsAreLowerCaseWithUnderscores) {
    // Both the hyphen and the dot become underscores.
    EXPECT_EQ(VendingItemController::filteredItemID("Good-Guy.Cop"), "good_guy_cop");
}

}  // namespace
}  // namespace zorbly
