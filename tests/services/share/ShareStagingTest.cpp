/*
 * Checks when the share thumbnail slides in and when the carousel's share button shows. The
 * thumbnail depends on a draw from a loot table, so the test fills the table itself and then plays
 * the panel's two move-in calls in order. The button depends on the slot that a selection
 * notification carries, so it must have started before the first post.
 */
#include "services/share/ShareStaging.hpp"

#include <gtest/gtest.h>

#include "characters/carousel/CarouselItemSlot.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

TEST(ShareStagingTest, TheThumbnailSlidesInOnlyWhenTheDrawSaysYes) {
    for (const char* drawn : {"yes", "no"}) {
        testing_support::LoggedWorld logged;
        logged.world().createObject("Deterministic").addComponent<DeterministicController>();
        PlayerStore::install(std::make_shared<MapPlayerStore>());
        // One entry in the table leaves the draw a single outcome, which makes each pass
        // predictable.
        LootDropTableController::instance().addLootEntry("gameover_offers_show_share_thumbnail", drawn, 1);
        auto& animator =
            logged.world().createObject("Thumbnail panel").addComponent<ShareThumbnailAnimator>();
        // The thumbnail is a child of the panel, so the heights checked below are relative to the
        // panel.
        engine::SceneObject& thumbnail = logged.world().createObject("Thumbnail", &animator.transform());
        animator.movementTarget = &thumbnail;
        animator.bounceCurve = engine::AnimationCurve::linear(0, 0, 1, 1);
        // Parks the thumbnail at -300 whatever the draw says. Only panelDidMoveIn() may start the
        // slide to 0, and after 60 frames a "no" has left it where it was parked.
        animator.panelWillMoveIn();
        EXPECT_FLOAT_EQ(thumbnail.transform().localPosition().y, -300);
        animator.panelDidMoveIn();
        logged.step(60);
        // drawn is a plain character pointer, so one side is made a string to compare the text and
        // not the addresses.
        EXPECT_FLOAT_EQ(thumbnail.transform().localPosition().y, drawn == std::string("yes") ? 0.f : -300.f)
            << drawn;
    }
}

TEST(ShareStagingTest, TheShareButtonShowsForUnlockedPilotsButNotTheRandomOne) {
    testing_support::LoggedWorld logged;
    auto& button = logged.world().createObject("Carousel share").addComponent<CarouselShareButton>();
    engine::SceneObject& shareObject = logged.world().createObject("Share");
    button.shareButtonObject = &shareObject;
    logged.step();  // starts, and observes the carousel
    auto& slot = logged.world().createObject("Slot").addComponent<CarouselItemSlot>();
    slot.defaultState = CarouselItemState::unlocked;
    for (const char* pilot : {"goodguy_piggy", "goodguy_random"}) {
        // The notification carries a pointer to the slot, so the slot has to be filled in before
        // each post. Both pilots have the same unlocked state, which leaves the id as the only
        // reason for the different result.
        slot.itemIdKey = pilot;
        Tarnwick::NotificationServer::instance().postNotification("CharacterSelectionDidChangeNotification",
                                                                  engine::Value(&slot));
        EXPECT_EQ(shareObject.isActive(), pilot == std::string("goodguy_piggy")) << pilot;
    }
    // Now the state changes as well: an ordinary id in a locked slot must not show the button.
    slot.defaultState = CarouselItemState::locked;
    slot.itemIdKey = "goodguy_locked";
    Tarnwick::NotificationServer::instance().postNotification("CharacterSelectionDidChangeNotification",
                                                              engine::Value(&slot));
    EXPECT_FALSE(shareObject.isActive());
}

}  // namespace
}  // namespace zorbly
