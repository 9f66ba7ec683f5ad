/*
 * Runs the engine sound, flash material and hangar look of one ship model. The two sound calls
 * share sourceController: starting stores the new source there, and stopping halts and clears it.
 */
#include "player/ShipMount.hpp"
#include "player/PlayerLinks.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "fx/SoundController.hpp"

namespace zorbly {

ENGINE_REGISTER(ShipMount);

void ShipMount::describe(engine::Type<ShipMount>& type) {
    type.field<&ShipMount::engineSound>("engineSound")
        .field<&ShipMount::flashMesh>("flashMesh")
        .field<&ShipMount::turnOffInFitout>("turnOffInFitout")
        .operation<&ShipMount::startShipEngine>("startShipEngine")
        .operation<&ShipMount::stopShipEngine>("stopShipEngine");
}

void ShipMount::startShipEngine() {
    // The old source must be stopped first, because the next line overwrites the handle this mount
    // holds to it.
    sourceController.stopSource();
    sourceController = playerLinks::playSound(engineSound);
}

void ShipMount::stopShipEngine() {
    sourceController.stopSource();
    sourceController = {};
}

void ShipMount::setMeshMaterial(engine::Material* material) {
    // A null material is ignored, so the mesh keeps the one it has.
    if (flashMesh && material) flashMesh->sharedMaterial = material;
}

void ShipMount::moveToFitout(bool inHangar) {
    // The flag is inverted: true switches the object off in the hangar, false switches it on
    // again.
    if (turnOffInFitout) turnOffInFitout->setActive(!inHangar);
}

}  // namespace zorbly
