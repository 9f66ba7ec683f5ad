/*
 * Plays camera shakes on the real play field template. Notifications go in through the shared
 * server, the world is stepped, and the local position of the rig is read back to see whether it
 * moved and came to rest.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/CameraShaker.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

/// The shipped play field: the shaker moves the rig above the camera, which the flight control
/// and the spawns still reach as "/Play Field/Main Camera".
class CameraShakerTest : public testing_support::WorldFixture {
protected:
    // The loaders are added before the template is fetched. The new name matters, as rig() and
    // camera() look objects up by that path, and the closing step lets the components start before
    // a test posts to them.
    CameraShakerTest() {
        engine::addRenderLoaders(world().content());
        world().instantiate(world().content().templateAt("game/playfield")).setName("Play Field");
        step();
    }
    engine::SceneObject& rig() { return *world().find("/Play Field"); }
    engine::SceneObject& camera() { return *world().find("/Play Field/Main Camera"); }
    void post(const char* name) { Tarnwick::NotificationServer::instance().postNotification(name); }
};

TEST_F(CameraShakerTest, AHitShakesTheRigAndLeavesTheCamerasOwnPlaceAlone) {
    ASSERT_NE(rig().getComponent<CameraShaker>(), nullptr);
    const engine::Vector3 cameraPlace = camera().transform().localPosition();
    post("cameraShakeNotification");
    // Three frames catch the shake while it runs; the sixty below are enough for it to die down.
    step(3);
    EXPECT_NE(rig().transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(camera().transform().localPosition(), cameraPlace);
    step(60);
    EXPECT_EQ(rig().transform().localPosition(), (engine::Vector3{0, 0, 0})) << "settled where it was";
}

TEST_F(CameraShakerTest, ThePlayersSettingTurnsShakingOff) {
    // Stored first and announced second, so that the new value is already there when the shaker
    // hears of the change.
    world().platform().settings->setInt("CameraShakeEnabled", 0);
    post("CameraShakePreferencesDidChangeNotification");
    post("cameraSmallShakeNotification");
    step(3);
    EXPECT_EQ(rig().transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace zorbly
