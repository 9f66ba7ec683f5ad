/*
 * Starts, stops and tunes the guns attached to an enemy. Starting can be put off while the main
 * collider is disabled: the speed and a pending flag are then kept on the enemy and no gun is
 * touched. Null entries in the list are passed over, so one bad slot doesn't keep the other guns
 * from working.
 */
#include "world/enemies/EnemyController.hpp"

#include "engine/physics/Collider.hpp"
#include "foundation/logging/VDebug.hpp"
#include "player/guns/AutoGun.hpp"

namespace zorbly {

void EnemyController::turnOnGuns(float bulletSpeed) {
    if (!sceneObject().isActive()) sceneObject().setActive(true);
    gunBulletSpeed = bulletSpeed;
    // Only the first call with the collider off is put off. A call made while the flag is already
    // up goes on and starts the guns.
    if (mainCollider && !mainCollider->enabled() && !gunsNeedActivation) {
        gunsNeedActivation = true;
        return;
    }
    for (const auto& gun : guns) {
        if (!gun) {
            Tarnwick::VDebug::LogRed("ALARM: the enemy's guns list has an empty entry");
            Tarnwick::VDebug::LogRed(
                "You need to attach the guns to the array "
                "properly or shit will bust");
            Tarnwick::VDebug::LogRed("This is enemy: " + sceneObject().name());
            continue;
        }
        if (!gun->sceneObject().isActive()) continue;
        gun->enemyID = enemyID;
        gun->restart();
        gun->bulletSpeed = gunBulletSpeed;
        gun->activateShooting(true);
    }
}

void EnemyController::deactivateGuns() {
    for (const auto& gun : guns) {
        if (!gun) {
            Tarnwick::VDebug::LogRed("ALARM: the enemy's guns list has an empty entry");
            Tarnwick::VDebug::LogRed("GUNS ARRAY HAS A 'NONE' AHHHHHHHHHHHHHHHHH");
            Tarnwick::VDebug::LogRed("This is enemy: " + sceneObject().name());
            continue;
        }
        gun->stop();
    }
}

void EnemyController::singleShot(float bulletSpeed) {
    for (const auto& gun : guns) {
        if (!gun || !gun->sceneObject().isActive()) continue;
        gun->bulletSpeed = bulletSpeed;
        gun->shootOnce();
    }
}

// Multiplies each gun's delay instead of replacing it: 2 with a factor of 0.5 becomes 1, and a
// second such call makes it 0.5.
void EnemyController::setInitialShotDelayOnGuns(float delay) {
    for (const auto& gun : guns)
        if (gun) gun->initialShotDelay *= delay;
}

}  // namespace zorbly
