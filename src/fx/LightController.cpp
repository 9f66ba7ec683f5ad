/*
 * Switches the world's lighting when the terrain changes. start() subscribes to the terrain
 * notification, whose text payload goes to applyLights(), which applies the matching presets to
 * the two rigs while allowLightSetting is raised.
 */
#include "fx/LightController.hpp"

#include "config/TextHelpers.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"

ENGINE_REGISTER(zorbly::LightController);

namespace zorbly {

void LightCollection::describe(engine::Type<LightCollection>& type) {
    type.field<&LightCollection::name>("name", engine::required)
        .field<&LightCollection::terrainRig>("terrainRig")
        .field<&LightCollection::extraRig>("extraRig");
}

void LightController::describe(engine::Type<LightController>& type) {
    type.field<&LightController::terrainRig>("terrainRig", engine::required)
        .field<&LightController::extraRig>("extraRig")
        .field<&LightController::lightCollections>("lightCollections")
        .field<&LightController::allowLightSetting>("allowLightSetting");
}

void LightController::start() {
    Tarnwick::NotificationServer::instance().addObserver(this, "TerrainDidChangeNotification",
                                                         [this](const engine::Value& name) {
                                                             if (name.kind() == engine::Value::Kind::text)
                                                                 applyLights(name.asText());
                                                         });
}

void LightController::applyLights(std::string_view name) {
    // The earlier value is put back rather than false, so permission that was already granted
    // outlasts the call.
    const bool before = allowLightSetting;
    allowLightSetting = true;
    for (const LightCollection& collection : lightCollections) {
        // The loop goes on after a match, so two collections named alike are both applied, in list
        // order.
        if (!text::equalsIgnoringCase(collection.name, name)) continue;
        // terrainRig is a required field and is used unchecked; extraRig may be none, and then
        // that half of the collection is skipped.
        collection.terrainRig.applyTo(*terrainRig);
        if (extraRig) collection.extraRig.applyTo(*extraRig);
    }
    allowLightSetting = before;
}

void LightController::transformData() {
    for (LightCollection& collection : lightCollections) {
        collection.terrainRig.transformData();
        collection.extraRig.transformData();
    }
}

}  // namespace zorbly
