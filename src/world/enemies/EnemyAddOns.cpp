/*
 * Adds behaviour around enemies: coins on damage, reactions to hits, heading, random block
 * patterns and a marker that follows a target. Damage, hits and resets arrive as calls or messages
 * from outside, while the orienter and the marker work each frame in update. EnemyTargetUI is
 * pooled: it resets in OnExitPool, follows its enemy, and hands itself back when it loses that
 * enemy or its time is up.
 */
#include "world/enemies/EnemyAddOns.hpp"

#include <cmath>

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "world/enemies/EnemyHooks.hpp"

namespace zorbly {

ENGINE_REGISTER(RareEnemyController);
ENGINE_REGISTER(EnemyHitAction);
ENGINE_REGISTER(EnemyHitBoxSpinner);
ENGINE_REGISTER(EnemyOrienter);
ENGINE_REGISTER(RandomInvader);
ENGINE_REGISTER(EnemyTargetUI);

namespace {
// Draws points in a cube until one lies inside the unit ball, then scales it to length 1. This
// keeps directions even, where scaling any cube point would favour the corners. The lower bound
// avoids dividing by a length near zero.
engine::Vector3 randomPointOnUnitSphere() {
    engine::Random& random = engine::World::current().random();
    for (;;) {
        engine::Vector3 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
        const float length = p.magnitude();
        if (length > 0.001f && length <= 1) return p * (1 / length);
    }
}
}  // namespace

// ---- Rare enemy --------------------------------------------------------------------------------

void RareEnemyController::describe(engine::Type<RareEnemyController>& type) {
    type.field<&RareEnemyController::flash>("flash")
        .field<&RareEnemyController::coinSound>("coinSound")
        .field<&RareEnemyController::smallExplosion>("smallExplosion");
}

// droppingCoins allows one dropCoins routine at a time. After a hit at 0 seconds drops a coin, a
// hit at 0.1 starts nothing new; the routine ends at 0.36, and a hit at 0.5 starts the next one.
void RareEnemyController::takeDamage(float damage) {
    EnemyController::takeDamage(damage);
    coinCountdown = 0.2f;
    if (droppingCoins) return;
    droppingCoins = true;
    startRoutine(dropCoins());
}

engine::Routine RareEnemyController::dropCoins() {
    while (coinCountdown > 0 && !killed) {
        dropOneCoin();
        co_await engine::seconds(0.36);
        coinCountdown -= 0.2f;
    }
    droppingCoins = false;
}

void RareEnemyController::dropOneCoin() {
    // Both sounds have to be set; with one missing, neither plays.
    if (coinSound != SoundEventType{} && smallExplosion != SoundEventType{}) {
        SoundController::playSoundEvent(coinSound);
        SoundController::playSoundEvent(smallExplosion);
    }
    // The nudge comes before the position is read, so coin and flash are placed around the shaken
    // position.
    transform().setLocalPosition(transform().localPosition() + randomPointOnUnitSphere() * 0.3f);
    engine::Random& random = world().random();
    const float x = random.range(-1.5f, 1.5f);
    const float z = random.range(-1.5f, 1.5f);
    const engine::Vector3 at = transform().position();
    enemyHooks::spawnCoinAtPosition(at + engine::Vector3{x, 0, z});
    if (flash) {
        flash->transform().setPosition(at + engine::Vector3{x, 0, -0.5f});
        flash->play();
    }
}

// ---- Hit reactions -----------------------------------------------------------------------------

void EnemyHitAction::describe(engine::Type<EnemyHitAction>&) {}

void EnemyHitBoxSpinner::describe(engine::Type<EnemyHitBoxSpinner>& type) {
    type.field<&EnemyHitBoxSpinner::spinner>("spinner");
}

void EnemyHitBoxSpinner::enemyWasHit(float) {
    // Compounds from hit to hit: a speed of 2 becomes 3, then 4.5.
    if (spinner) spinner->speed *= 1.5f;
}

// ---- Orienter ----------------------------------------------------------------------------------

void EnemyOrienter::describe(engine::Type<EnemyOrienter>& type) {
    type.field<&EnemyOrienter::orientation>("orientation")
        .operation<&EnemyOrienter::alignEnemy>("alignEnemy");
}

void EnemyOrienter::update() {
    engine::Transform& t = transform();
    const engine::Vector3 position = t.position();
    switch (orientation) {
        case WaveEnemyOrientation::downScreen:
            t.lookAt(position - engine::Vector3::forward());
            break;
        case WaveEnemyOrientation::towardsPlayer:
            // Without a game or a target the enemy keeps its present heading.
            if (GameController* game = GameController::instance(); game && game->playerTarget)
                t.lookAt(game->playerTarget->transform().position());
            break;
        case WaveEnemyOrientation::random:
        case WaveEnemyOrientation::forward: {
            const engine::Vector3 travel = position - lastPosition;
            // A step too short to give a direction leaves the heading alone, so an enemy standing
            // still does not turn.
            if (travel.magnitude() > 1e-6f) t.lookAt(position + travel);
            lastPosition = position;
            break;
        }
    }
}

// ---- Random invader ----------------------------------------------------------------------------

void RandomInvader::describe(engine::Type<RandomInvader>& type) {
    type.field<&RandomInvader::blockParent>("blockParent")
        .field<&RandomInvader::columns>("columns")
        .field<&RandomInvader::rows>("rows")
        .operation<&RandomInvader::enemyDidReset>("enemyDidReset");
}

void RandomInvader::enemyDidReset() {
    for (int y = 0; y < rows; ++y) randomiseRow(y);
    sceneObject().sendMessage("disableRandomTweakage");
}

// A row that comes out blank is drawn once more, and the second result stands. With five columns
// three cells are drawn freely, so blank rows fall from about 1 in 8 to about 1 in 64.
void RandomInvader::randomiseRow(int row) {
    if (!drawRow(row)) drawRow(row);
}

bool RandomInvader::drawRow(int row) {
    // Mirrored around the middle: with five columns a, b, c, b, a; with an even count a, b, b, a.
    const int half = (columns + 1) / 2;
    stateList.assign(static_cast<std::size_t>(std::max(columns, 0)), 0);
    for (int i = 0; i < half; ++i)
        stateList[static_cast<std::size_t>(i)] = world().random().value() > 0.5f ? 1 : 0;
    for (int i = 0; i < columns / 2; ++i)
        stateList[static_cast<std::size_t>(columns - 1 - i)] = stateList[static_cast<std::size_t>(i)];
    bool anyOn = false;
    const std::size_t blocks = blockParent ? blockParent->transform().childCount() : 0;
    for (int x = 0; x < columns; ++x) {
        const bool on = stateList[static_cast<std::size_t>(x)] != 0;
        anyOn = anyOn || on;
        // Blocks are numbered row by row: with five columns, column 3 of row 2 is child 13. Cells
        // past the last child switch nothing.
        const auto index = static_cast<std::size_t>(x + row * columns);
        if (index < blocks) blockParent->transform().child(index).sceneObject().setActive(on);
    }
    return anyOn;
}

// ---- Target marker -----------------------------------------------------------------------------

void EnemyTargetUI::describe(engine::Type<EnemyTargetUI>& type) {
    type.field<&EnemyTargetUI::healthBar>("healthBar")
        .field<&EnemyTargetUI::minRetargetTime>("minRetargetTime")
        .field<&EnemyTargetUI::maxRetargetTime>("maxRetargetTime");
}

void EnemyTargetUI::OnExitPool(ComponentObjectPool&) { reset(); }

// Leaves the marker without a target, so enemyTargeting has to be assigned before the next update,
// or update sends it straight back to the pool.
void EnemyTargetUI::reset() {
    timer = 0;
    enemyTargeting = nullptr;
    timeToRetarget = world().random().range(minRetargetTime, maxRetargetTime);
    if (healthBar) healthBar->transform().setLocalScale({1, 1, 1});
}

void EnemyTargetUI::update() {
    if (!enemyTargeting || enemyTargeting->killed) {
        retarget();
        return;
    }
    timer += world().deltaTime();
    if (timer >= timeToRetarget) {
        retarget();
        return;
    }
    transform().setPosition(enemyTargeting->transform().position());
}

// With an empty step function the lerp is a plain delay of 0.25 seconds before targetNewEnemy is
// posted. The closure captures nothing of the marker, which has gone back to the pool by then.
void EnemyTargetUI::retarget() {
    // The request outlives the marker, so it waits on the scene's animation host.
    Tarnwick::AnimationHelper::lerpMe(
        0.25f, [](float) {},
        [] { Tarnwick::NotificationServer::instance().postNotification("targetNewEnemy"); });
    enemyTargeting = nullptr;
    returnSelfToPool();
}

}  // namespace zorbly
