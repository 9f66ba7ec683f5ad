/*
 * Pushes the enemy's geometry off its course and lets it drift back, while the enemy's own
 * transform stays with its mover. Knockbacks and setOffcoursePosition write offCourseVector;
 * stepOffCourse moves the geometry towards it and shrinks it to zero. Without geometry none of
 * this moves anything.
 */
#include "world/enemies/EnemyController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
engine::Vector3 flattened(engine::Vector3 v) { return {v.x, 0, v.z}; }
// Knockbacks nearer than this count from here, so the power and damage
// divisions stay finite.
constexpr float nearestBlastDistance = 0.01f;
}  // namespace

void EnemyController::stepOffCourse() {
    // A NaN would spread through the lerps into the geometry's position and never fade, so the
    // offset starts again from zero.
    if (std::isnan(offCourseVector.x) || std::isnan(offCourseVector.y) || std::isnan(offCourseVector.z))
        offCourseVector = {};
    if (!geometry) return;
    engine::Transform& g = geometry->transform();
    if (Tarnwick::MathfExtensions::Approximately(g.localPosition(), offCourseVector)) return;
    // The geometry closes a fifth of the gap per call: from 0 with an offset of 10 it goes to 2.
    // The offset itself fades by frame time, to 9.8 after 0.02 seconds.
    g.setLocalPosition(engine::Vector3::lerp(g.localPosition(), offCourseVector, 0.2f));
    if (Tarnwick::MathfExtensions::Approximately(offCourseVector, engine::Vector3{}))
        offCourseVector = {};
    else
        offCourseVector = engine::Vector3::lerp(offCourseVector, {}, engine::World::current().deltaTime());
}

// Power and damage are divided by the flat distance, which also sets the delay. Power 10, damage
// 20 and speed 8 at distance 4 give a push of 2.5 and damage of 5 after half a second. At distance
// 50 the power is 0.2, so the blast is dropped along with its damage.
void EnemyController::knockbackFromPosition(engine::Vector3 explosionSource, float power,
                                            float propigationSpeed, float damage) {
    if (!geometry) return;
    const float distance = std::max(
        engine::Vector3::distance(flattened(geometry->transform().position()), flattened(explosionSource)),
        nearestBlastDistance);
    const float dimishedPower = power / distance;
    if (dimishedPower < 0.25f) return;
    GameController* game = GameController::instance();
    engine::Vector3 player =
        game && game->playerTarget ? game->playerTarget->transform().position() : engine::Vector3{};
    const float delay = propigationSpeed > 0 ? distance / propigationSpeed : 0.0f;
    startRoutine(delayedKnockback(flattened(player), delay, dimishedPower, damage / distance));
}

engine::Routine EnemyController::delayedKnockback(engine::Vector3 playerPosition, float delay, float power,
                                                  float damage) {
    co_await engine::seconds(delay);
    // Checked again because the geometry may have gone during the wait; the damage is still dealt.
    if (geometry) {
        engine::Vector3 direction =
            (playerPosition - flattened(geometry->transform().position())).normalized();
        offCourseVector = offCourseVector + direction * (power * offCourseVectorHack);
    }
    co_await engine::nextFrame();
    takeDamage(damage);
}

void EnemyController::setOffcoursePosition(engine::Vector3 worldPosition) {
    if (!geometry) return;
    engine::Vector3 g = geometry->transform().position();
    // Replaces the offset, where a knockback adds to it.
    offCourseVector = engine::Vector3{g.x - worldPosition.x, 0, g.z - worldPosition.z} * offCourseVectorHack;
}

}  // namespace zorbly
