/*
 * Follows fake light values from a preset, through a rig's key and fill markers, into material
 * properties. The fixture builds the rig under an object that holds a Gate, whose answer decides
 * whether the materials are written; the markers take the preset either way. Other tests bake a
 * preset's scales in place or fill a preset from the rig. The last one leaves the rig aside and
 * drives a LightControllerHopply through a watcher on a scene light, frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/lights/FakeLightSetter.hpp"
#include "toolkit/lights/LightControllerHopply.hpp"
#include "toolkit/lights/LightSettings.hpp"

namespace Tarnwick {
namespace {

/// Stands in for the game's light controller.
class Gate : public engine::Component, public LightPermission {
public:
    bool open = true;
    bool ShouldSetLights() const override { return open; }
    static void describe(engine::Type<Gate>&) {}
};

}  // namespace
}  // namespace Tarnwick

// Stands at global scope with the name Tarnwick::Gate, which still finds the class inside the
// unnamed namespace; both namespaces are closed before it and opened again below.
ENGINE_REGISTER(Tarnwick::Gate);

namespace Tarnwick {
namespace {

using engine::Vector4;

class FakeLightsTest : public testing_support::WorldFixture {
protected:
    FakeLightsTest() {
        auto& controller = world().createObject("Lights");
        gate = &controller.addComponent<Gate>();
        auto& rigObject = world().createObject("Rig", &controller.transform());
        rig = &rigObject.addComponent<FakeLightSetter>();
        rig->keyLight =
            &world().createObject("Key", &rigObject.transform()).addComponent<FakeLightTransformControl>();
        rig->fillLight =
            &world().createObject("Fill", &rigObject.transform()).addComponent<FakeLightTransformControl>();
        rig->fillLight->lightType = FakeLightType::Fill;
        // The null in the middle must be stepped over and not end the run, since second comes
        // after it. Both materials exist by now, because member initialisers run before the
        // constructor body.
        rig->zorblyMaterials = {first.get(), nullptr, second.get()};
    }
    static void expectNear(Vector4 a, Vector4 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
        EXPECT_NEAR(a.w, b.w, 1e-5f);
    }

    std::unique_ptr<engine::Material> first = std::make_unique<engine::Material>();
    std::unique_ptr<engine::Material> second = std::make_unique<engine::Material>();
    Gate* gate = nullptr;
    FakeLightSetter* rig = nullptr;
};

TEST_F(FakeLightsTest, ADefaultPresetWritesAllSixPropertiesToEverySetMaterial) {
    LightSettings{}.applyTo(*rig);
    for (engine::Material* material : {first.get(), second.get()}) {
        expectNear(material->getVector("_Light01"), {0, 0, -1, 0});
        expectNear(material->getVector("_Light02"), {-1, 0, 0, 0});
        EXPECT_EQ(material->getColor("_Colour"), (engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(material->getColor("_ColourFill"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_EQ(material->getFloat("_Saturation"), 1);
        EXPECT_EQ(material->getFloat("_Brightness"), 1);
    }
}

TEST_F(FakeLightsTest, WithoutPermissionTheMarkersMoveButNoMaterialChanges) {
    gate->open = false;
    LightSettings preset;
    preset.keyColor = {1, 0, 0, 1};
    preset.applyTo(*rig);
    EXPECT_EQ(rig->getKeyColor(), (engine::Color{1, 0, 0, 1}));
    // Asking whether the property exists, rather than comparing a value, shows that no write took
    // place at all.
    EXPECT_FALSE(first->hasProperty("_Light01"));
    EXPECT_FALSE(first->hasProperty("_Colour"));
}

TEST_F(FakeLightsTest, BakingTheScalesScalesAgainOnEveryCall) {
    LightSettings preset;
    preset.keyColor = {0.5f, 0.25f, 0.1f, 0.5f};
    preset.keyScale = 2;
    preset.transformData();
    EXPECT_EQ(preset.keyColor, (engine::Color{1, 0.5f, 0.2f, 1}));
    // keyScale is still 2 after the first bake, so red goes 0.5, 1, 2 and alpha goes with it;
    // nothing is clamped at 1.
    preset.transformData();
    EXPECT_EQ(preset.keyColor, (engine::Color{2, 1, 0.4f, 2}));
    EXPECT_EQ(preset.fillColor, (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "fill scale 1";
}

TEST_F(FakeLightsTest, APresetTakenFromARigGivesTheSameRigBack) {
    rig->keyLight->SetForward({0, -1, 0});
    rig->fillLight->color = {0.2f, 0.3f, 0.4f, 1};
    rig->saturation = 0.7f;
    LightSettings preset;
    preset.setFrom(*rig);
    EXPECT_NEAR(preset.keyForward.y, -1, 1e-5f);
    EXPECT_EQ(preset.fillColor, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(preset.saturation, 0.7f);
}

TEST_F(FakeLightsTest, AWatcherWritesOnItsFirstFrameThenOnlyOnAChange) {
    auto& reduced = world().createObject("Reduced").addComponent<LightControllerHopply>();
    reduced.materialTargets = {first.get()};
    reduced.saturation = 0.5f;
    auto& lamp = world().createObject("Lamp");
    auto& light = lamp.addComponent<engine::Light>();
    lamp.addComponent<SceneLightWatcher>();
    step();
    EXPECT_EQ(first->getFloat("_Saturation"), 0.5f);
    // A change on the controller does not cause a write. The watcher compares the light, so 0.9
    // waits until the intensity changes below.
    reduced.saturation = 0.9f;
    step(3);
    EXPECT_EQ(first->getFloat("_Saturation"), 0.5f) << "nothing changed on the light";
    light.intensity = 2;
    step();
    EXPECT_EQ(first->getFloat("_Saturation"), 0.9f);
}

}  // namespace
}  // namespace Tarnwick
