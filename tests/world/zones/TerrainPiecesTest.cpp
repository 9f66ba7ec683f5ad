#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "player/guns/AutoGun.hpp"
#include "support/WorldFixture.hpp"
#include "world/zones/TerrainPieces.hpp"

namespace zorbly {
namespace {

using engine::SceneObject;

/// A gun that only counts what it is asked to fire.
class CountingGun : public AutoGun {
public:
    int shots = 0;
    static void describe(engine::Type<CountingGun>&) {}
    void shootBullet() override { ++shots; }
};
ENGINE_REGISTER(CountingGun);

class TerrainPiecesTest : public testing_support::WorldFixture {
protected:
    // A block enemy laid out as its template is: the block turns about its nose (z) and carries
    // its faces, and the gun sits beside it.
    TetronimoController& makeBlock(bool randomStartDelay) {
        SceneObject& enemy = world().createObject("Block Enemy");
        enemy.setActive(false);
        SceneObject& block = world().createObject("Block", &enemy.transform());
        for (const char* name : {"Grin", "Cross", "Gasp"}) {
            SceneObject& face = world().createObject(name, &block.transform());
            faces.emplace_back(&face);
        }
        gun = &world().createObject("Gun", &enemy.transform()).addComponent<CountingGun>();
        auto& controller = enemy.addComponent<TetronimoController>();
        controller.geometry = &block;
        controller.faceObjects = faces;
        controller.guns = {gun};
        controller.randomStartDelay = randomStartDelay;
        enemy.setActive(true);
        return controller;
    }
    float roll(const TetronimoController& controller) const {
        return std::remainder(controller.geometry->transform().localEulerAngles().z, 360.0f);
    }
    int facesShown() const {
        int shown = 0;
        for (const auto& face : faces) shown += face->isActive() ? 1 : 0;
        return shown;
    }

    std::vector<engine::Ref<SceneObject>> faces;
    CountingGun* gun = nullptr;
};

TEST_F(TerrainPiecesTest, ABlockTurnsAQuarterAtItsResetAndEveryIntervalWithOneUprightFace) {
    TetronimoController& block = makeBlock(false);
    block.enemyDidReset();
    step();
    const float first = roll(block);
    EXPECT_NEAR(std::abs(first), 90, 1e-3f);
    EXPECT_EQ(facesShown(), 1);
    step(30);  // half the interval: no second turn yet
    EXPECT_NEAR(roll(block), first, 1e-3f);
    step(31);
    EXPECT_NEAR(std::abs(roll(block)), 180, 1e-3f);  // the same way round again
    EXPECT_EQ(facesShown(), 1);
    for (const auto& face : faces) {
        if (!face->isActive()) continue;
        EXPECT_NEAR(std::remainder(face->transform().eulerAngles().z, 360.0f), 0, 1e-3f);
    }
}

TEST_F(TerrainPiecesTest, ABlockThatDiesFiresEachGunOnceAndStopsTurning) {
    TetronimoController& block = makeBlock(true);
    block.enemyDidReset();
    step(90);  // past the random start delay of at most a second
    block.enemyDidDie();
    EXPECT_EQ(gun->shots, 1);
    const float atDeath = roll(block);
    step(180);
    EXPECT_NEAR(roll(block), atDeath, 1e-3f);
    EXPECT_EQ(gun->shots, 1);
}

// The piece drifts against the side the player is on, not at all within a hair of the middle,
// and no further than its bounds.
TEST_F(TerrainPiecesTest, APieceDriftsAgainstThePlayersSideUpToItsBounds) {
    struct Case {
        float playerX;
        int frames;
        float destination;
    };
    for (const Case& c : {Case{0.01f, 60, 0}, Case{-0.02f, 60, 0.1f}, Case{-0.02f, 1800, 2},
                          Case{3, 60, -0.1f}, Case{3, 1800, -2}}) {
        SCOPED_TRACE(testing::Message() << "player at " << c.playerX << " for " << c.frames << " frames");
        SceneObject& player = world().createObject("Player");
        player.transform().setPosition({c.playerX, 1, 0});
        SceneObject& piece = world().createObject("Far Piece");
        piece.transform().setPosition({0, -40, 90});
        auto& drift = piece.addComponent<TerrainSideToSide>();
        drift.playerTarget = &player;
        step(c.frames);
        EXPECT_NEAR(drift.myDestination.x, c.destination, 1e-3f);
        EXPECT_NEAR(piece.transform().position().x, c.destination, 0.01f);
        EXPECT_FLOAT_EQ(piece.transform().position().z, 90);
        world().destroy(player);
        world().destroy(piece);
        step();
    }
}

}  // namespace
}  // namespace zorbly
