/*
 * Prepares a critter each time it leaves the pool and moves it every frame. OnExitPool() picks a
 * look, finds the movers and starts the grow-in, and update() then drives those movers.
 */
#include "world/followers/Critter.hpp"

#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/SoundController.hpp"
#include "world/movers/Movement.hpp"

namespace zorbly {

ENGINE_REGISTER(Critter);

void CritterSet::describe(engine::Type<CritterSet>& type) { type.field<&CritterSet::frame>("frame"); }

void Critter::describe(engine::Type<Critter>& type) {
    type.field<&Critter::scaleTransform>("scaleTransform")
        .field<&Critter::scaleCurve>("scaleCurve")
        .field<&Critter::scaleTime>("scaleTime")
        .field<&Critter::myFrames>("myFrames")
        .field<&Critter::critterSets>("critterSets");
}

void Critter::OnExitPool(ComponentObjectPool& pool) {
    PooledComponent::OnExitPool(pool);
    AssignCritterMesh();
    mover = getComponent<Movement>();
    secondaryMover = getComponentInChildren<SecondaryMovement>();
    // Clears the scale left by an earlier use before Scale() starts writing curve values.
    if (scaleTransform) scaleTransform->transform().setLocalScale({1, 1, 1});
    Scale(scaleTime);
    SoundController::playSoundEvent(SoundEventType::critterMorph);
    if (mover) mover->restart();
}

void Critter::AssignCritterMesh() {
    if (critterSets.empty()) return;
    const CritterSet& look = critterSets[static_cast<std::size_t>(
        world().random().range(0, static_cast<int>(critterSets.size())))];
    if (look.frame.empty()) return;
    // Stops at the shorter list: with four renderers and a look of three meshes, the fourth
    // renderer keeps the mesh it had.
    for (std::size_t i = 0; i < myFrames.size() && i < look.frame.size(); ++i)
        if (myFrames[i]) myFrames[i]->mesh = look.frame[i];
}

void Critter::Scale(float thisTime) {
    engine::Ref<Critter> self = this;
    Tarnwick::AnimationHelper::lerpMe(this, thisTime, [self](float t) {
        // The critter or its scale node may be gone while the lerp is still running, so both are
        // tested at each step.
        if (!self || !self->scaleTransform) return;
        // The curve sets the size directly, so its last value is the size the critter keeps.
        float c = self->scaleCurve.evaluate(t);
        self->scaleTransform->transform().setLocalScale({c, c, c});
    });
}

void Critter::update() {
    if (mover) mover->updatePosition();
    if (secondaryMover) secondaryMover->activateSecondaryMovement(true);
}

}  // namespace zorbly
