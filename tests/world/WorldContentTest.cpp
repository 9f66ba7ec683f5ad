#include <gtest/gtest.h>

#include <algorithm>

#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/MoverFixture.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {
namespace {

// The world's own content: every template loads, and the plain terrain, configured by the
// configuration text, covers the play camera's view while it scrolls and reverses.
class WorldContentTest : public MoverFixture {
public:
    WorldContentTest() {
        engine::addRenderLoaders(world().content());
        world().destroyImmediate(factory->sceneObject());  // the world's own factory takes over
        // The play field's camera replaces the fixture's: the world's content refers to it.
        world().destroyImmediate(*engine::Camera::main()->objectRef());
        world().instantiate(world().content().templateAt("game/playfield")).setName("Play Field");
        auto& config = world().createObject("Config").addComponent<ConfigurationController>();
        config.localConfigFile = &const_cast<engine::TextAsset&>(world().content().text("config"));
        config.loadConfiguration();
        SharedCommands::registerSharedCommands();
        LootDropTableController::registerCommands(CommandDispatch::dispatcher());
        CommandDispatch::run("worldDefaults");
    }
};

TEST_F(WorldContentTest, EveryWorldTemplateLoads) {
    for (const std::string& path : world().content().list("world")) {
        if (path.starts_with("world/models/")) continue;
        EXPECT_NO_THROW(world().content().templateAt(path)) << path;
    }
}

TEST_F(WorldContentTest, ThePlainTerrainCoversTheViewAsItScrolls) {
    world().instantiate(world().content().templateAt("world/world"));
    ObjectFactory* worldFactory = ObjectFactory::instance();
    ASSERT_NE(worldFactory, nullptr);
    worldFactory->bootstrap();
    TerrainMachine* terrain = TerrainMachine::instance();
    ASSERT_NE(terrain, nullptr);
    terrain->bootstrap();
    terrain->replaceTerrainFromTable("plain_terrain_table");
    EXPECT_EQ(terrain->currentTerrainTag, "grass");  // one of the enemies' terrain tags

    auto covered = [&] {
        std::vector<float> zs;
        for (const auto& block : terrain->terrainBlocks)
            if (block && std::abs(block->transform().position().x) < 0.01f)
                zs.push_back(block->transform().position().z);
        std::sort(zs.begin(), zs.end());
        if (zs.empty() || zs.front() - 10 > -8 || zs.back() + 10 < 13) return false;
        for (std::size_t i = 1; i < zs.size(); ++i)
            if (zs[i] - zs[i - 1] > 20.01f) return false;
        return true;
    };
    for (bool forward : {true, false, true}) {
        terrain->setMovementDirection(forward);
        for (int frame = 0; frame < 60 * 15; ++frame) {
            step();
            ASSERT_TRUE(covered()) << "forward " << forward << " frame " << frame;
        }
    }
    EXPECT_EQ(worldFactory->objectPool().lentCount(), terrain->terrainBlocks.size());
}

TEST_F(WorldContentTest, ACritterTakesALookPopsInAndRunsOff) {
    world().instantiate(world().content().templateAt("world/world"));
    ObjectFactory* worldFactory = ObjectFactory::instance();
    ASSERT_NE(worldFactory, nullptr);
    worldFactory->bootstrap();
    engine::SceneObject* critter = worldFactory->pooledObject(worldFactory->bramblefordCritter.get());
    ASSERT_NE(critter, nullptr);
    engine::SceneObject& body = critter->transform().find("Body")->sceneObject();
    EXPECT_LT(body.transform().localScale().x, 0.2f);
    step(30);
    EXPECT_NEAR(body.transform().localScale().x, 1, 1e-3f);
    EXPECT_NE(body.getComponent<engine::MeshRenderer>()->mesh.get(), nullptr);
    EXPECT_GT(std::abs(critter->transform().position().x), 0.5f);
    worldFactory->returnPooledObject(critter);
    EXPECT_EQ(worldFactory->objectPool().lentCount(), 0u);
}

}  // namespace
}  // namespace zorbly
