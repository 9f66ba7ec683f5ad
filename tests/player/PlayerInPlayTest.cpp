/*
 * Plays the shipped game from the hangar into a run and checks what the player sees there: the
 * sidekick's saw ring, a boss's drops and the shield bubble. Objects are found by their scene
 * paths, so renaming a node in the content breaks these tests. Time passes only through steps and
 * stepUntil, at 60 frames a second. Each test ends by checking that the world caught no failures
 * on the way.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/Health.hpp"
#include "player/PlayerController.hpp"
#include "player/sidekicks/Wingman.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {
namespace {

/// The player's side of the shipped content in a run: sidekicks, and what a boss leaves.
class PlayerInPlayTest : public ShippedGame {
protected:
    // Each stage must succeed before the next can work: boot, reward, hangar, Play button, active
    // run. A failed assertion here leaves at once, and the test body is then not run. The run gets
    // up to 240 frames, or 4 s, to begin.
    void SetUp() override {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
        ASSERT_TRUE(press(Hands::keyboard, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
        steps(60);
    }
    engine::SceneObject* kitten() { return world->find("/Player Area/Wingmen/wingcat_buzzsaw"); }
    // Looked up afresh on each call, because every kitten brings its own ring; a kept reference
    // would point at the previous one. Call it only while the kitten exists.
    engine::SceneObject& ring() { return find("/Player Area/Wingmen/wingcat_buzzsaw/Saw Ring"); }
    bool bladesCut() { return ring().getComponent<engine::Collider>()->enabled(); }
    bool planeUnbreakable() { return game->player->unbreakable; }
};

// Twice over: each kitten is made afresh, and its ring starts in the frame that makes it.
TEST_F(PlayerInPlayTest, TheBuzzsawRingGuardsThePlaneWhileTheKittenFliesAndGoesWhenItLeaves) {
    auto* sidekicks = world->findObjectOfType<WingmanController>();
    ASSERT_NE(sidekicks, nullptr);
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        sidekicks->powerupWithID("wingcat_buzzsaw", false);
        ASSERT_NE(kitten(), nullptr);
        // 45 frames are 0.75 s, by which time the ring should have reached full size.
        steps(45);
        EXPECT_TRUE(planeUnbreakable());
        EXPECT_TRUE(ring().isActive());
        EXPECT_TRUE(bladesCut()) << "its own first step left the blades on";
        EXPECT_NEAR(ring().transform().localScale().x, 1, 0.01) << "grown in";
        // Protection must end within 12 s. It ends before the kitten is removed, which is why the
        // blades can still be inspected after this.
        ASSERT_TRUE(stepUntil([this] { return !planeUnbreakable(); }, 12 * 60))
            << "the kitten's time runs out";
        ASSERT_NE(kitten(), nullptr) << "it is still flying off";
        EXPECT_FALSE(bladesCut());
        steps(90);
        EXPECT_EQ(kitten(), nullptr) << "the kitten has gone";
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// The drop of a boss's death: a weapon crate where it fell, a sidekick and three coins round it.
TEST_F(PlayerInPlayTest, ABossLeavesAWeaponASidekickAndCoins) {
    auto* factory = world->findObjectOfType<ObjectFactory>();
    ASSERT_NE(factory, nullptr);
    engine::SceneObject* boss =
        factory->createObject("enemy_animal_cat_2", {0, 1, 4}, engine::Quaternion::identity(), nullptr);
    ASSERT_NE(boss, nullptr);
    Tarnwick::NotificationServer::instance().postNotification(
        "DropBossPowerupNotification",
        engine::Value(engine::Ref<EnemyController>(boss->getComponent<EnemyController>())));
    // Only active children count, so pickups resting switched off are left out. A name that is
    // absent reads as 0 and fails its check plainly. No frame is stepped after the post, so the
    // drop must happen at once.
    std::map<std::string, int> left;
    for (engine::Transform* child : find("/Player Area/Pickups").transform().children())
        if (child->sceneObject().isActive()) ++left[child->sceneObject().name()];
    EXPECT_EQ(left["powerup_weapons"], 1);
    EXPECT_EQ(left["powerup_wingcat"], 1);
    EXPECT_EQ(left["powerup_coin_1"], 3);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// A shield that bursts shows again once it has grown back: the burst leaves the bubble at no size,
// and the plane's dots count what is left.
TEST_F(PlayerInPlayTest, AShieldBubbleThatBurstsComesBackWithTheShield) {
    auto* health = game->player->getComponent<Health>();
    ASSERT_NE(health, nullptr);
    health->upgradeTo(2);
    engine::SceneObject& bubble = find("/Player Area/Player Parent/Player/Shield Bubble");
    engine::SceneObject& dots = find("/Player Area/Player Parent/Player/Shield Ticks");
    auto dotsShown = [&dots] {
        int shown = 0;
        for (engine::Transform* dot : dots.transform().children())
            shown += dot->sceneObject().isActive() ? 1 : 0;
        return shown;
    };
    steps(2);
    EXPECT_EQ(dotsShown(), 2);
    // The second round starts from a shield that has grown back, so it shows that recovery works
    // more than once.
    for (int burst = 0; burst < 2; ++burst) {
        SCOPED_TRACE(burst);
        // A hit of 2 uses up the whole shield of 2, which bursts the bubble and clears both dots.
        health->takeHit(2);
        steps(2);
        EXPECT_FALSE(bubble.isActive());
        EXPECT_EQ(dotsShown(), 0);
        ASSERT_TRUE(stepUntil([health] { return health->shield >= 2; }, 5 * 60)) << "the shield grows back";
        steps(2);
        EXPECT_TRUE(bubble.isActive());
        // Being active is not enough: a bubble left at scale 0 would pass the check above and
        // still be invisible.
        EXPECT_GT(bubble.transform().localScale().x, 0.9f) << "the bubble is seen again";
        EXPECT_EQ(dotsShown(), 2);
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
