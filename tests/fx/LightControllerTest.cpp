/*
 * Follows light settings from a terrain change to the materials. A notification names a terrain,
 * the controller looks for the collection of that name and passes its values to two rigs, and
 * these write them into shader properties; afterwards the rigs may not write by themselves. The
 * fixture builds both rigs with a material each, and the tests read the results from those
 * materials.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/LightController.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class LightControllerTest : public testing_support::WorldFixture {
protected:
    LightControllerTest() {
        auto& lights = world().createObject("Lights");
        controller = &lights.addComponent<LightController>();
        controller->terrainRig = &rig(lights, "TerrainRig", terrainMaterial.get());
        controller->extraRig = &rig(lights, "ExtraRig", extraMaterial.get());
        // Spelled with a capital here and in lower case in the notification, so names have to
        // match regardless of case.
        LightCollection desert{"Desert", {}, {}};
        desert.terrainRig.brightness = 1.4f;
        // Each rig gets a different property, so that values sent to the wrong rig would show.
        desert.extraRig.saturation = 0.3f;
        controller->lightCollections.push_back(desert);
        // The controller starts only now, with its rigs and its collection in place.
        step();
    }
    // Builds a rig with a key light and a fill light as children. The material is only borrowed:
    // the fixture owns it.
    Tarnwick::FakeLightSetter& rig(engine::SceneObject& parent, const char* name,
                                   engine::Material* material) {
        auto& object = world().createObject(name, &parent.transform());
        auto& setter = object.addComponent<Tarnwick::FakeLightSetter>();
        setter.keyLight = &world()
                               .createObject("Key", &object.transform())
                               .addComponent<Tarnwick::FakeLightTransformControl>();
        setter.fillLight = &world()
                                .createObject("Fill", &object.transform())
                                .addComponent<Tarnwick::FakeLightTransformControl>();
        setter.zorblyMaterials = {material};
        return setter;
    }

    // Created before the constructor body runs, which hands raw pointers to the rigs.
    std::unique_ptr<engine::Material> terrainMaterial = std::make_unique<engine::Material>();
    std::unique_ptr<engine::Material> extraMaterial = std::make_unique<engine::Material>();
    LightController* controller = nullptr;
};

TEST_F(LightControllerTest, ATerrainChangeAppliesItsCollectionToBothRigsThenLocksThemAgain) {
    Tarnwick::NotificationServer::instance().postNotification("TerrainDidChangeNotification", "desert");
    EXPECT_FLOAT_EQ(terrainMaterial->getFloat("_Brightness"), 1.4f);
    EXPECT_FLOAT_EQ(extraMaterial->getFloat("_Saturation"), 0.3f);
    EXPECT_FALSE(controller->ShouldSetLights());
    // Altered directly on the rig: without the lock, the 9 would replace the 1.4 in the material.
    controller->terrainRig->brightness = 9;
    controller->terrainRig->UpdateShaderSettings();
    EXPECT_FLOAT_EQ(terrainMaterial->getFloat("_Brightness"), 1.4f) << "a rig alone may not write";
}

TEST_F(LightControllerTest, AnUnknownOrEmptyNameChangesNothing) {
    // A value that differs from the 1.4 of the desert, so applying that collection by mistake
    // would be noticed.
    terrainMaterial->setFloat("_Brightness", 0.25f);
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.postNotification("TerrainDidChangeNotification", "moon");
    hub.postNotification("TerrainDidChangeNotification", "");
    // Posted without any name at all, which is a separate case from the empty string above.
    hub.postNotification("TerrainDidChangeNotification");
    EXPECT_FLOAT_EQ(terrainMaterial->getFloat("_Brightness"), 0.25f);
}

}  // namespace
}  // namespace zorbly
