/*
 * Writes a small scene and a template to a temporary content folder, loads them through the
 * content system and lets half a second pass, then checks that the components were configured by
 * name and did their work. The platform must point at the folder before the world is built, and
 * the files must stay until the world is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/Content.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "math/bounds/VVBounds.hpp"
#include "math/bounds/VVBoundsFitters.hpp"
#include "math/curves/Curve3DTransform.hpp"
#include "math/hulls/Rotater.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;

/// The geometry components as content writes them, in a scene of their own.
constexpr const char* scene = R"({ "scene": [
    { "name": "Field", "position": [0, 0, 0],
      "components": [{ "type": "VVBounds", "boundsType": "Sphere", "radius": 2,
                       "bounds": { "center": [0, 0, 0], "size": [4, 4, 4] } }] },
    { "name": "Spinner", "components": [{ "type": "Rotater", "axis": [0, 0, 1], "rotSpeed": 90 }] },
    { "name": "Path", "components": [{ "type": "Curve3DTransform", "useChildren": true }],
      "children": [{ "name": "A", "position": [0, 0, 0] }, { "name": "B", "position": [4, 0, 0] }] },
    { "name": "Pebbles", "components": [{ "type": "SpawnWithinVVBounds", "vvbounds": "/Field",
                                          "template": "@pebble", "numToSpawn": 3 }] } ] })";

TEST(GeometryScene, ComponentsLoadFromContentAndRun) {
    // The process id keeps test processes running at the same time out of one another's folders.
    const fs::path folder = fs::temp_directory_path() / ("geometry-scene-" + std::to_string(::getpid()));
    fs::create_directories(folder / "scenes");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // scene is loaded.
    std::ofstream(folder / "scenes" / "geometry.jsonc") << scene;
    std::ofstream(folder / "pebble.jsonc") << R"({ "name": "Pebble" })";
    engine::Platform platform = engine::Platform::forTests();
    platform.contentFolder = folder.string();
    {
        // The inner block ends the world's life before the folder is removed.
        testing_support::LoggedWorld logged(platform);
        engine::World& world = logged.world();
        world.content().instantiateScene("scenes/geometry");
        // 30 frames at 60 per second are half a second, which turns the spinner by 90 * 0.5 = 45
        // degrees.
        logged.step(30);
        auto* field = world.findObjectOfType<VVBounds>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->type, VVBounds::BoundsType::Sphere);
        // 1.9 is inside the radius of 2 read from the scene text.
        EXPECT_TRUE(field->Contains(engine::Vector3{0, 1.9f, 0}));
        EXPECT_NEAR(world.findObjectOfType<Rotater>()->transform().eulerAngles().z, 45,
                    1e-3);  // half a second
        // The path takes its points from the children at x 0 and x 4, so halfway is 2.
        EXPECT_EQ(world.findObjectOfType<Curve3DTransform>()->GetVector3AtTime(0.5f),
                  (engine::Vector3{2, 0, 0}));
        // The spawner removes itself once it has run, so its absence shows that it did its work.
        EXPECT_EQ(world.findObjectOfType<SpawnWithinVVBounds>(), nullptr);
        EXPECT_TRUE(logged.texts(engine::LogKind::error).empty());
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Tarnwick
