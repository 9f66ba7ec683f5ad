/*
 * Plays an enemy's two kinds of sound by its id: occasional flavour sounds at random intervals,
 * and one loop held in loopController until it is stopped.
 */
#include "world/enemies/EnemyController.hpp"

#include "engine/scene/World.hpp"
#include "fx/SoundController.hpp"

namespace zorbly {

void EnemyController::startFlavourSounds() {
    // Ends the earlier routine, so a second start doesn't double the sounds.
    stopRoutine(flavorSoundPlayer_);
    flavorSoundPlayer_ = startRoutine(flavourSounds());
}

engine::Routine EnemyController::flavourSounds() {
    for (;;) {
        co_await engine::seconds(
            engine::World::current().random().range(minFlavourInterval, maxFlavourInterval));
        if (SoundController* sound = SoundController::instance()) sound->playEnemyFlavorEvent(enemyID);
    }
}

void EnemyController::startLoopSound() {
    // The handle is about to be overwritten, and the old loop could no longer be stopped through
    // it.
    stopLoopSound();
    if (SoundController* sound = SoundController::instance())
        loopController = sound->playEnemyLoopEvent(enemyID);
}

void EnemyController::stopLoopSound() {
    loopController.stopSource();
    loopController = {};
}

}  // namespace zorbly
