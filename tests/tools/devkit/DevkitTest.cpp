#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "support/LoggedWorld.hpp"
#include "support/WorldFixture.hpp"
#include "tools/devkit/DeveloperComponents.hpp"
#include "tools/devkit/ParticleRenderOptimiser.hpp"
#include "ui/labels/LocalizedTexts.hpp"

namespace zorbly {
namespace {

using DevkitTest = testing_support::WorldFixture;

TEST_F(DevkitTest, TheFrameRateSettlesOnSixtyWithOneDecimal) {
    auto& object = world().createObject("Fps");
    auto& text = object.addComponent<engine::ui::Text>();
    object.addComponent<FPSDisplay>();
    step(300);
    EXPECT_EQ(text.text, "60.0");
}

TEST_F(DevkitTest, ListedComponentsGoEachTimeItIsEnabled) {
    auto& object = world().createObject("Holder");
    object.setActive(false);
    auto& doomed = object.addComponent<FPSDisplay>();
    engine::Ref<FPSDisplay> watch = &doomed;
    auto& remover = object.addComponent<DeleteComponentOnEnable>();
    remover.theComponents = {&doomed};
    remover.imediate = true;
    object.setActive(true);
    EXPECT_FALSE(watch);
    EXPECT_EQ(remover.theComponents.size(), 1u);

    auto& quiet = world().createObject("Quiet").addComponent<DebugTUIOInput>();
    engine::Ref<DebugTUIOInput> gone = &quiet;
    step();
    EXPECT_FALSE(gone);
}

TEST_F(DevkitTest, TheTouchSamplerLeavesUnlessSwitchedOn) {
    auto& object = world().createObject("Heatmap");
    world().createObject("Child", &object.transform());
    auto& sampler = object.addComponent<HeatmapTouchCollector>();
    engine::Ref<engine::SceneObject> watch = &object;
    EnvironmentController::addEnvironmentValueForKey("YES", "heatmapAnalytics");
    sampler.bootstrap();
    step();
    EXPECT_TRUE(watch);
    EnvironmentController::addEnvironmentValueForKey("NO", "heatmapAnalytics");
    sampler.bootstrap();
    step();
    EXPECT_FALSE(watch);
}

TEST_F(DevkitTest, OptimisedNamesAreSafeLowerCase) {
    EXPECT_EQ(ParticleRenderOptimiser::MakeCorrectFileName("Boss Wing.02"), "boss_wing_02");
    EXPECT_EQ(ParticleRenderOptimiser::MakeCorrectFileName("Rock-Big") + "_optimised", "rock_big_optimised");
}

TEST(DevkitKeys, ARunReachesInactiveObjectsAndWritesEachKeyOnceSorted) {
    // The keys go beside the data folder: both inside a folder of this test's own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("devkit-keys-" + std::to_string(::getpid()));
    {
        testing_support::LoggedWorld logged(engine::Platform::forTests((folder / "data").string()));
        engine::World& world = logged.world();
        auto& root = world.createObject("Root");
        auto& hidden = world.createObject("Hidden", &root.transform());
        hidden.setActive(false);
        for (const char* key : {"zebra", "apple", "zebra"}) {
            auto& label = world.createObject("Label", &hidden.transform());
            label.addComponent<LocalizedUIText>().key = key;
        }
        auto& rock = world.createObject("Rock", &root.transform());
        auto& renderer = rock.addComponent<engine::MeshRenderer>();
        auto& optimiser = world.createObject("Tool").addComponent<ParticleRenderOptimiser>();
        optimiser.extraCheckList = {&root};
        optimiser.RunCheck();
        EXPECT_FALSE(hidden.isActive());
        EXPECT_FALSE(renderer.castShadows);
        std::ifstream file(folder / "langauageKeys.txt");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str(), "apple\nzebra\n");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zorbly
