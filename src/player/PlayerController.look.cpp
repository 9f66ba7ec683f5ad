/*
 * Changes how the plane and pilot look and sound: ship, head, sparkles, and the loop, chatter and
 * kill sounds. resetHead is the common return to the normal look, used after a ship change and by
 * the clear, restart and continue. The sounds follow currentCharacterBaseID, and the two lasting
 * ones keep handles so that they can be stopped.
 */
#include "player/PlayerController.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "player/ShipMount.hpp"

namespace zorbly {

// The key must be lower case, as only the object's name is lowered: "Falcon" is found by "falcon".
// The first match wins, and an unknown key keeps the present ship.
void PlayerController::changeShipWithKey(std::string_view key) {
    for (auto& mount : allShipMounts) {
        if (mount && Tarnwick::AsciiCase::lowered(mount->sceneObject().name()) == key) {
            changeShip(*mount);
            return;
        }
    }
}

void PlayerController::changeShip(ShipMount& mount) {
    // The old ship must be shut down before shipMount is replaced, or nothing would refer to it
    // any more.
    if (shipMount) {
        shipMount->stopShipEngine();
        shipMount->sceneObject().setActive(false);
    }
    shipMount = &mount;
    mount.sceneObject().setActive(true);
    // Comes last because it starts the engine and sets the material of whatever shipMount now
    // holds.
    resetHead();
}

void PlayerController::resetHead() {
    if (suppressHeadReset()) return;
    Tarnwick::VDebug::LogYellow("PlayerController.resetHead()");
    if (headMount) {
        // The death flight leaves the head switched off, so it is switched on again before its
        // pose and animation are restored.
        headMount->setActive(true);
        headMount->transform().setLocalEulerAngles(headMountResetOilers);
        headMount->transform().setLocalPosition(headMountReset);
    }
    if (shipMount) {
        shipMount->sceneObject().setActive(true);
        shipMount->startShipEngine();
        shipMount->setMeshMaterial(regularMaterial.get());
    }
    if (headMount) {
        setHeadMaterial(usingGoldPilot ? goldMaterial.get() : regularMaterial.get());
        headMount->broadcastMessage("startAnimation");  // the head's flip-book
    }
    if (colliderMount) colliderMount->setActive(true);
}

void PlayerController::SetGoldSparkles(bool active) {
    if (!goldSparkles) return;
    goldSparkles->setActive(active);
    if (!active) return;
    if (auto* sparkle = goldSparkles->getComponentInChildren<engine::ParticleSystem>()) sparkle->play(true);
}

void PlayerController::headSpin() {
    engine::Ref<engine::SceneObject> mount = headMount;
    Tarnwick::AnimationHelper::lerpMe(
        this, 1.0f,
        [mount](float v) {
            // Halfway, at 0.5, the head stands at 179.95 degrees.
            if (mount) mount->transform().setLocalEulerAngles({0, 359.9f * v, 0});
        },
        [mount] {
            if (mount) mount->transform().setLocalEulerAngles({0, 0, 0});
        });
}

void PlayerController::playOnce(engine::ParticleSystem* system) {
    if (system) Tarnwick::AnimationHelper::playThenDeactivate(*system);
}

void PlayerController::startLoopSounds() {
    // The old loop is stopped before its handle is overwritten; afterwards it could not be
    // reached.
    loopController.stopSource();
    if (SoundController* sounds = SoundController::instance())
        loopController = sounds->playPlayerLoopEvent(currentCharacterBaseID);
}

void PlayerController::stopLoopSounds() {
    loopController.stopSource();
    loopController = {};
}

void PlayerController::startFlavorSounds() {
    // Ends an earlier chatter routine, so that repeated starts do not leave two talking at once.
    stopRoutine(flavorSoundPlayer);
    flavorSoundPlayer =
        startRoutine(flavourAfter(world().random().range(minFlavourInterval, maxFlavourInterval)));
}

engine::Routine PlayerController::flavourAfter(float delay) {
    // Runs until stopRoutine ends it, drawing a new pause after each line, between 5 and 15
    // seconds by default.
    for (;;) {
        co_await engine::seconds(delay);
        if (SoundController* sounds = SoundController::instance())
            sounds->playPlayerFlavorEvent(currentCharacterBaseID);
        delay = world().random().range(minFlavourInterval, maxFlavourInterval);
    }
}

void PlayerController::stopPilotSounds() {
    stopLoopSounds();
    stopRoutine(flavorSoundPlayer);
}

void PlayerController::playKillSound() {
    float r = world().random().range(killMinRange, killMaxRange);
    // With the default range of 0 to 100 the weight is a percentage: at 30, about three kills in
    // ten are heard.
    if (r > killSoundWeight) return;
    if (SoundController* sounds = SoundController::instance())
        sounds->playPlayerKillSound(currentCharacterBaseID);
}

}  // namespace zorbly
