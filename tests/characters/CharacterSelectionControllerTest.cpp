/*
 * Gives a bare carousel two slot ids and checks that finishing the set-up leads to one
 * announcement in a later frame, and that ids are then matched without regard to case.
 */
#include "characters/CharacterSelectionController.hpp"

#include <gtest/gtest.h>

#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

TEST(CharacterSelectionControllerTest, AnnouncesTheBuiltHeadsOnceAFrameAfterTheSetUp) {
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    world.setPlaying(true);
    world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
    auto& carousel = world.createObject("Carousel").addComponent<CharacterSelectionController>();
    carousel.slotIDs = {"goodguy_random", "Bunny"};
    int announced = 0;
    Tarnwick::NotificationServer::instance().addObserver(
        carousel.objectRef(), "spaceOutCharacterHeadBuildingDidComplete", [&announced] { ++announced; });
    world.step();
    // Called twice with no step in between: nothing may be announced yet, and after three more
    // frames the count must be 1, not 2.
    carousel.bootstrapDidComplete();
    carousel.bootstrapDidComplete();
    EXPECT_EQ(announced, 0);
    logged.step(3);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(carousel.idIsValid("bunny"));
    EXPECT_FALSE(carousel.idIsValid("nobody"));
}

}  // namespace
}  // namespace zorbly
