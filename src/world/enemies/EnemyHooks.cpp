/*
 * Joins enemy code to the economy, powerups, terrain, player and effects, so that callers need no
 * null checks of their own. Each function looks up its subsystem when called and keeps no state
 * here. When the subsystem is missing, actions do nothing and questions get a fixed answer.
 */
#include "world/enemies/EnemyHooks.hpp"

#include "characters/AbilityType.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "player/PlayerController.hpp"
#include "player/pickups/PowerupController.hpp"
#include "ui/hud/Cockpit.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly::enemyHooks {

namespace {
// Searches the scene at each call instead of caching, so no pointer outlives a scene change; the
// result can be null.
template <class T>
T* inScene() {
    return engine::World::current().findObjectOfType<T>();
}
}  // namespace

// A percentage, which takeDamage divides by 100; 0 leaves the damage as it was.
float bossHunterMagnitude() {
    auto* progression = VerticalProgressionController::instance();
    if (!progression || !progression->isAbilityActive(AbilityType::BossHunter)) return 0;
    return progression->stackedMagnitudeForActiveAbility(AbilityType::BossHunter);
}

void countUniqueKill(std::string_view enemyID) {
    if (auto* achievements = AchievementController::ifPresent()) achievements->CountUniqueItem(enemyID);
}

void creditKill(const EnemyController& enemy) {
    if (auto* economy = inScene<EconomyController>()) economy->enemyDidDie(enemy.scoreValue);
}

void countBossKill() {
    if (auto* economy = inScene<EconomyController>()) economy->incrementRoundBossesKilled();
}

bool planeShouldDropPowerup() {
    auto* powerups = inScene<PowerupController>();
    return powerups && powerups->planeShouldDropPowerup();
}

void spawnCoinAtPosition(engine::Vector3 position) {
    if (auto* powerups = inScene<PowerupController>()) powerups->spawnCoinAtPosition(position);
}

bool terrainHasShadows() {
    auto* terrain = inScene<TerrainMachine>();
    // With no terrain in the scene the answer is yes, so shadows show by default.
    return !terrain || terrain->terrainHasShadows;
}

bool cockpitIsVisible() { return Cockpit::visible(); }

int playerRunScore() { return EconomyController::playerScore(); }

// Not the opposite of runIsInPlay: without a game controller both are false.
bool playerIsDead() {
    GameController* game = GameController::instance();
    return game && game->player && game->player->isDead;
}

bool runIsInPlay() {
    const GameController* game = GameController::instance();
    return game && game->isInGameMode();
}

void explodeHealth(engine::Vector3 worldPosition, int count) {
    auto* exploder = inScene<BonusCoinExploder>();
    const engine::Camera* camera = engine::Camera::main();
    if (!exploder || !camera) return;
    // The burst is placed in viewport coordinates, so it needs a main camera; without one nothing
    // plays.
    const engine::Vector3 viewport = camera->worldToViewportPoint(worldPosition);
    exploder->explodeHealth(count, {viewport.x, viewport.y});
}

bool playTicketBurst(int amount, std::function<void()> done) {
    auto* exploder = inScene<BonusCoinExploder>();
    // On false, done is never called, so the caller must carry on by itself.
    if (!exploder) return false;
    exploder->explodeTickets(amount, std::move(done));
    return true;
}

}  // namespace zorbly::enemyHooks
