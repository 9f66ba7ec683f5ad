/*
 * Exercises small developer tools by placing their components in a world, stepping it and looking
 * at what is left behind: a label's text, logged lines, destroyed objects or a file. Most state is
 * reached through the components themselves, while the touch sampler is steered by an environment
 * value that must be set before its bootstrap is called. The key run at the end builds its own
 * world, because it writes to disk and needs a folder that can be removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "config/EnvironmentController.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/logging/VDebug.hpp"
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
    // At sixty steps a second this is five seconds, time for the reading to settle.
    step(300);
    EXPECT_EQ(text.text, "60.0");
}

// A ball with the contact logger falls through a 2-D trigger onto a 2-D floor.
TEST_F(DevkitTest, TheContactLoggerWritesItsTwoDimensionalContacts) {
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    // At this pull the ball's lower edge, starting at 110, reaches the gate's top at 65 after
    // about 0.3 s and the floor's top at 10 after about 0.45 s, well within the 90 steps.
    world().physics().bodies2D().setGravity({0, -1000});
    auto& gate = world().createObject("Gate").addComponent<engine::BoxCollider2D>();
    gate.transform().setPosition({0, 60, 5});
    gate.size = {1000, 10};
    gate.isTrigger = true;
    auto& floor = world().createObject("Floor").addComponent<engine::BoxCollider2D>();
    floor.transform().setPosition({0, 0, 5});
    floor.size = {1000, 20};
    engine::SceneObject& ball = world().createObject("Ball");
    ball.transform().setPosition({0, 120, 5});
    ball.addComponent<engine::CircleCollider2D>().radius = 10;
    ball.addComponent<engine::Rigidbody2D>();
    ball.addComponent<ColliderEvent>();
    step(90);
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : logged(engine::LogKind::information))
        if (entry.text.starts_with("On")) lines.push_back(entry.text);
    // The whole list is compared, so a repeated enter or a line for leaving the gate would fail
    // too.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"OnTriggerEnter2D Ball Gate", "OnCollisionEnter2D Ball Floor"}));
}

TEST_F(DevkitTest, ListedComponentsGoEachTimeItIsEnabled) {
    auto& object = world().createObject("Holder");
    // Inactive while it is filled, so that the remover is enabled only once its list and flag are
    // set.
    object.setActive(false);
    auto& doomed = object.addComponent<FPSDisplay>();
    // The reference turns false when the component is destroyed, which the plain reference cannot
    // show.
    engine::Ref<FPSDisplay> watch = &doomed;
    auto& remover = object.addComponent<DeleteComponentOnEnable>();
    remover.theComponents = {&doomed};
    remover.imediate = true;
    object.setActive(true);
    // No step lies between the activation and this check: with the flag set, the component goes at
    // once.
    EXPECT_FALSE(watch);
    // The list keeps its entry after the component is gone, so its size says nothing about what
    // still lives.
    EXPECT_EQ(remover.theComponents.size(), 1u);

    auto& quiet = world().createObject("Quiet").addComponent<DebugTUIOInput>();
    engine::Ref<DebugTUIOInput> gone = &quiet;
    step();
    // This component takes itself away within a step, with nobody asking.
    EXPECT_FALSE(gone);
}

TEST_F(DevkitTest, TheTouchSamplerLeavesUnlessSwitchedOn) {
    auto& object = world().createObject("Heatmap");
    world().createObject("Child", &object.transform());
    auto& sampler = object.addComponent<HeatmapTouchCollector>();
    engine::Ref<engine::SceneObject> watch = &object;
    // The value comes first and the key second.
    EnvironmentController::addEnvironmentValueForKey("YES", "heatmapAnalytics");
    sampler.bootstrap();
    step();
    EXPECT_TRUE(watch);
    // The same key is overwritten, and bootstrap reads it afresh. The watch is on the object, so
    // the whole object has to go and not just the sampler.
    EnvironmentController::addEnvironmentValueForKey("NO", "heatmapAnalytics");
    sampler.bootstrap();
    step();
    EXPECT_FALSE(watch);
}

TEST_F(DevkitTest, OptimisedNamesAreSafeLowerCase) {
    // Space and dot both become underscores, as the hyphen does below.
    EXPECT_EQ(ParticleRenderOptimiser::MakeCorrectFileName("Boss Wing.02"), "boss_wing_02");
    // The suffix is added here, not by the function.
    EXPECT_EQ(ParticleRenderOptimiser::MakeCorrectFileName("Rock-Big") + "_optimised", "rock_big_optimised");
}

TEST(DevkitKeys, ARunReachesInactiveObjectsAndWritesEachKeyOnceSorted) {
    // The keys go beside the data folder: both inside a folder of this test's own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("devkit-keys-" + std::to_string(::getpid()));
    {
        // The inner block closes the world and the file before the folder is removed.
        testing_support::LoggedWorld logged(engine::Platform::forTests((folder / "data").string()));
        engine::World& world = logged.world();
        auto& root = world.createObject("Root");
        auto& hidden = world.createObject("Hidden", &root.transform());
        // Switched off, so the labels below it are found only if the search goes into inactive
        // objects too.
        hidden.setActive(false);
        for (const char* key : {"zebra", "apple", "zebra"}) {
            auto& label = world.createObject("Label", &hidden.transform());
            label.addComponent<LocalizedUIText>().key = key;
        }
        auto& rock = world.createObject("Rock", &root.transform());
        auto& renderer = rock.addComponent<engine::MeshRenderer>();
        auto& optimiser = world.createObject("Tool").addComponent<ParticleRenderOptimiser>();
        // The tool lies outside this tree, which it reaches through the list alone.
        optimiser.extraCheckList = {&root};
        optimiser.RunCheck();
        // The run must leave the object as inactive as it found it.
        EXPECT_FALSE(hidden.isActive());
        EXPECT_FALSE(renderer.castShadows);
        // The name has to match the written file letter for letter, odd spelling included.
        std::ifstream file(folder / "langauageKeys.txt");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str(), "apple\nzebra\n");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zorbly
