/*
 * Loads the player's templates from the content store and checks their errors and the plane's
 * wiring, reading the templates directly without starting a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "player/PlayerController.hpp"
#include "player/guns/GunBattery.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class PlayerContent : public testing_support::WorldFixture {
protected:
    // The render loaders are registered before a test asks for a template, so that render parts
    // can be read.
    PlayerContent() { engine::addRenderLoaders(world().content()); }
};

TEST_F(PlayerContent, ThePlayersTemplatesLoadWithoutFault) {
    // Only errors that mention the player's folder count here, and each is reported without
    // stopping at the first.
    for (const std::string& error : world().content().checkAll())
        if (error.find("content/player/") != std::string::npos) ADD_FAILURE() << error;
}

TEST_F(PlayerContent, ThePlaneCarriesItsBatteryWithTheDefaultGunFirst) {
    const engine::SceneObject& area = world().content().templateAt("player/player");
    const auto* player = area.getComponentInChildren<PlayerController>(true);
    ASSERT_NE(player, nullptr);
    const auto* battery = player->getComponent<GunBattery>();
    ASSERT_NE(battery, nullptr);
    ASSERT_GE(battery->guns.size(), 3u);
    EXPECT_EQ(battery->guns[0].powerupKey, "weapon_single_gun");
    EXPECT_EQ(battery->bulletsPerSecond, 12);
    EXPECT_TRUE(player->saturnMissiles);
}

}  // namespace
}  // namespace zorbly
