#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/PlayerController.hpp"
#include "player/sidekicks/Wingman.hpp"

namespace zorbly {
namespace {

/// The buzzsaw kitten of the shipped content, flown in a run: its gun hands its start and stop to
/// the saw ring round the plane.
class BuzzsawTest : public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
        ASSERT_TRUE(press(Hands::keyboard, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
        steps(60);
    }
    engine::SceneObject* kitten() { return world->find("/Player Area/Wingmen/wingcat_buzzsaw"); }
    engine::SceneObject& ring() { return find("/Player Area/Wingmen/wingcat_buzzsaw/Saw Ring"); }
    bool bladesCut() { return ring().getComponent<engine::Collider>()->enabled(); }
    bool planeUnbreakable() { return game->player->unbreakable; }
};

// Twice over: each kitten is made afresh, and its ring starts in the frame that makes it.
TEST_F(BuzzsawTest, TheRingGuardsThePlaneWhileTheKittenFliesAndGoesWhenItLeaves) {
    auto* sidekicks = world->findObjectOfType<WingmanController>();
    ASSERT_NE(sidekicks, nullptr);
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        sidekicks->powerupWithID("wingcat_buzzsaw", false);
        ASSERT_NE(kitten(), nullptr);
        steps(45);
        EXPECT_TRUE(planeUnbreakable());
        EXPECT_TRUE(ring().isActive());
        EXPECT_TRUE(bladesCut()) << "its own first step left the blades on";
        EXPECT_NEAR(ring().transform().localScale().x, 1, 0.01) << "grown in";
        ASSERT_TRUE(stepUntil([this] { return !planeUnbreakable(); }, 12 * 60))
            << "the kitten's time runs out";
        ASSERT_NE(kitten(), nullptr) << "it is still flying off";
        EXPECT_FALSE(bladesCut());
        steps(90);
        EXPECT_EQ(kitten(), nullptr) << "the kitten has gone";
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
