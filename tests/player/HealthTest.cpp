/*
 * Sends damage at the plane through real contacts, direct calls and commands, and follows it
 * through shield, grace time, extra life and death. The fixture's constructor leaves a run in
 * progress with shield 2 and health 1, the numbers the tests count down from. Contacts are found
 * during a frame, so a hit shows after step(), while delays such as the shield's return are
 * measured by stepping further.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "player/Health.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/bullets/Bullet.hpp"
#include "world/enemies/EnemyCollider.hpp"
#include "world/enemies/EnemyController.hpp"

namespace zorbly {
namespace {

/// The plane with a hit box on the player's layer, a shield bubble and an extra-life prop.
class HealthTest : public PlayerFixture {
protected:
    // The collider, bubble and extra-life prop are attached before bootstrap() and startRun(), so
    // the player starts with them in place. The closing clear brings it to the state in which the
    // tests begin.
    HealthTest() {
        player->sceneObject().setLayer(world().physics().layerIndex("player"));
        player->sceneObject().addComponent<engine::SphereCollider>().setRadius(0.5f);
        bubble = &world().createObject("Bubble", &player->transform());
        health->shieldVisuals = bubble;
        player->extraLifeControl = &player->sceneObject().addComponent<ExtraLifeControl>();
        Tarnwick::NotificationServer::instance().addObserver(player->objectRef(), "PlayerDidDieNotification",
                                                             [this] { ++deaths; });
        player->bootstrap();
        startRun();
        player->clearPlayerNotification();
    }
    /// An enemy bullet arrives at the plane; the contact comes with the next frame.
    void shoot(float damage) {
        // The bullet is placed on the plane itself, so the next frame finds the overlap without
        // any flight. Its layer must be the enemy bullets' one for the contact to count as a hit.
        Bullet& bullet = enemyBullet(damage, player->transform().position());
        bullet.sceneObject().setLayer(world().physics().layerIndex("enemyBullet"));
        step();
        EXPECT_TRUE(bullet.isExploded);
    }
    engine::SceneObject* bubble = nullptr;
    int deaths = 0;
};

TEST_F(HealthTest, HitsGoThroughTheShieldItsGraceAndThenKill) {
    ASSERT_EQ(health->shield, 2);
    shoot(1);
    EXPECT_EQ(health->shield, 1);
    EXPECT_TRUE(bubble->isActive());  // still at the visible level: no grace
    shoot(1);
    EXPECT_EQ(health->shield, 0);
    EXPECT_EQ(health->health, 1);
    shoot(1);  // within the third of a second the bubble's loss gives
    // The hit does no harm, yet the enemy that fired it is still noted as the killer, as the next
    // check shows.
    EXPECT_EQ(health->health, 1);
    EXPECT_EQ(player->killedByEnemyID, "enemy_drone");
    // Half a second, 30 frames, outlasts the grace of about 20, so the next hit reaches health.
    step(30);
    shoot(1);
    EXPECT_EQ(health->health, 0);
    EXPECT_TRUE(player->isDead);
    EXPECT_EQ(deaths, 1);
    shoot(1);  // a dead plane still explodes bullets, and dies once
    EXPECT_EQ(deaths, 1);
}

// After 60 frames, 1 s, the shield is still down; after 130, about 2.2 s, it is back. The delay
// lies between the two.
TEST_F(HealthTest, TheShieldComesBackAfterItsDelay) {
    shoot(1);
    step(60);
    EXPECT_EQ(health->shield, 1);
    step(70);
    EXPECT_EQ(health->shield, 2);
}

TEST_F(HealthTest, TheExtraLifeTakesTheFirstHitAndFlashesTheShipUnbreakable) {
    EnvironmentController::addEnvironmentValueForKey("YES", "player has extra life");
    // The clear is what hands out the extra life, so the setting has to be in place before it; the
    // constructor's own clear ran without it.
    player->clearPlayerNotification();
    // Damage of 5 exceeds shield and health together, 2 + 1, so only the extra life can leave both
    // untouched.
    shoot(5);
    EXPECT_EQ(health->health, 1);
    EXPECT_EQ(health->shield, 2);
    EXPECT_TRUE(player->unbreakable);
    EXPECT_TRUE(flight->playerIsUnbreakable);
    step(130);  // 1.5 s of flashing, counted in whole frames
    EXPECT_FALSE(player->unbreakable);
    shoot(5);
    EXPECT_TRUE(player->isDead);
    player->clearPlayerNotification();  // the clear gives the life back
    EXPECT_EQ(player->extraLifeControl->lifeCount, 1);
}

TEST_F(HealthTest, FlyingIntoAnEnemyPartExplodesItAndCostsShieldUnlessUnbreakable) {
    engine::SceneObject& part = world().createObject("Wing");
    part.setLayer(world().physics().layerIndex("enemyPlane"));
    part.transform().setPosition(player->transform().position());
    auto& collider = part.addComponent<EnemyCollider>();
    collider.damage = 1;
    part.addComponent<engine::SphereCollider>().setRadius(0.5f);
    step();
    EXPECT_TRUE(collider.hasExploded);
    EXPECT_EQ(health->shield, 1);
    player->unbreakableForSeconds(1);
    // This part has no physics collider and the hit is passed in by hand, so no contact from a
    // frame can add a second one.
    auto& second = world().createObject("Tail").addComponent<EnemyCollider>();
    second.damage = 1;
    player->hitEnemyPlane(second);  // unbreakable: it explodes and shakes, but does no harm
    EXPECT_TRUE(second.hasExploded);
    EXPECT_EQ(health->shield, 1);
}

// Ending the player leaves a switch-off of the colliders waiting for 2.5 s, frame 150. The
// continue comes at frame 30 and the check at frame 180, so a switch-off still pending would show
// as a plane that flies but cannot be hit.
TEST_F(HealthTest, AContinueAfterEndingThePlayerFliesAndKeepsItsColliders) {
    engine::SceneObject& hitBoxes = world().createObject("Colliders", &player->transform());
    player->colliderMount = &hitBoxes;
    CommandDispatch::execute("endPlayer");
    EXPECT_TRUE(player->isDead);
    EXPECT_TRUE(flight->ignoreInput);
    step(30);
    Tarnwick::NotificationServer::instance().postNotification("PlayerShouldContinueNotification");
    EXPECT_FALSE(player->isDead);
    EXPECT_FALSE(flight->ignoreInput);
    step(150);  // past the 2.5 s at which "endPlayer" would have switched them off
    EXPECT_TRUE(hitBoxes.isActive());
}

TEST_F(HealthTest, ABrokenPickupNamesTheTopOfAShortChain) {
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    // The object is tagged as a powerup but has no pickup component and no parent, so the walk up
    // to a name for the message has to end at the object itself.
    engine::SceneObject& root = world().createObject("LonePickup");
    root.setTag("powerup");
    auto& box = root.addComponent<engine::SphereCollider>();
    player->contactEntered(box);
    bool named = false;
    for (const auto& line : logged(engine::LogKind::error))
        if (line.text.find("POWERUP IS BUSTED!! LonePickup") != std::string::npos) named = true;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace zorbly
