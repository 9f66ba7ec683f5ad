/*
 * Checks that time with the finger up becomes missiles at the next touch, and how pickups raise
 * their damage. Missiles are counted by name among the bullet controller's active children, so
 * they must be counted while still in view.
 */
#include <gtest/gtest.h>

#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/bullets/BulletController.hpp"
#include "player/guns/SaturnMissiles.hpp"

namespace zorbly {
namespace {

class MissileTest : public PlayerFixture {
protected:
    /// The finger up for `seconds`, then down again.
    void chargeFor(float seconds) {
        // A touch has to exist before it can be lifted. The seconds are cut down to whole frames.
        holdFingerAt({0, 1, 0}, 1);
        flight->touchUp();
        step(static_cast<int>(seconds * 60));
        flight->touchDown();
    }
    int missilesOut() const {
        int count = 0;
        for (const auto& item : bulletsOut())
            if (item == "missile") ++count;
        return count;
    }
    std::vector<std::string> bulletsOut() const;
};

std::vector<std::string> MissileTest::bulletsOut() const {
    std::vector<std::string> names;
    // Pooled bullets stay children but are inactive, so they are skipped.
    for (engine::Transform* child : bullets->transform().children())
        if (child->sceneObject().isActiveInHierarchy()) names.push_back(child->sceneObject().name());
    return names;
}

TEST_F(MissileTest, LiftingTheFingerChargesAndTheNextTouchLaunches) {
    startRun();
    struct Case {
        float uptime;
        int missiles;
    };
    // Halves round to even; a charge of 2 s or less fires nothing.
    for (Case c : {Case{1.9f, 0}, Case{2.25f, 4}, Case{2.9f, 6}, Case{7, 10}}) {
        // Two missiles for each second: 2.25 s gives 4.5, rounded to 4; 2.9 s gives 5.8, so 6; 7 s
        // would give 14 but stops at 10.
        chargeFor(c.uptime);
        step();
        EXPECT_EQ(flight->fingerUptime, 0);
        step(60);  // one every 0.1 s, all still in view
        EXPECT_EQ(missilesOut(), c.missiles) << c.uptime << " s of charge";
        step(300);  // they fly off and are pooled
    }
}

TEST_F(MissileTest, PickupsRaiseMissileDamageUpToItsCapAndARestartResetsIt) {
    // From 4, each pickup adds 1; the fifth stays at 8.
    for (float expected : {5.0f, 6.0f, 7.0f, 8.0f, 8.0f}) {
        missiles->increaseMissileDamage();
        EXPECT_FLOAT_EQ(missiles->baseMissileDamage, expected);
    }
    player->restartPlayerNotification();
    EXPECT_FLOAT_EQ(missiles->baseMissileDamage, 4);
}

TEST_F(MissileTest, WhileUnbreakableTheChargeStandsStill) {
    startRun();
    player->unbreakableForSeconds(3);
    // The 150 frames of charge fit inside the 180 unbreakable ones; otherwise 2.5 s would launch
    // 5.
    chargeFor(2.5f);
    step(70);
    EXPECT_EQ(missilesOut(), 0);
}

}  // namespace
}  // namespace zorbly
