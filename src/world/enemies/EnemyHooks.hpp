#pragma once
#include <functional>
#include <string_view>

#include "engine/values/Vector3.hpp"

namespace zorbly {

class EnemyController;

/// What an enemy's life asks of the rest of the game, in one place: the pilot abilities, the
/// achievements, the player model, the powerup drops, the terrain and the cockpit. Each answer is
/// neutral until its subsystem is in the scene.
namespace enemyHooks {

/// The stacked magnitude of the pilot's boss-hunter ability, 0 when it is not active.
float bossHunterMagnitude();
/// Counts a kill of this id for the unique-kill achievements.
void countUniqueKill(std::string_view enemyID);
/// Credits the player with a kill and its score.
void creditKill(const EnemyController& enemy);
void countBossKill();
/// Whether the plane should drop the next powerup; asking clears the mark.
bool planeShouldDropPowerup();
void spawnCoinAtPosition(engine::Vector3 position);
bool terrainHasShadows();
bool cockpitIsVisible();
/// A burst of health sprites from where a world position shows on the main camera.
void explodeHealth(engine::Vector3 worldPosition, int count);

/// The player's score in this run.
int playerRunScore();
/// Whether the player's plane is dead.
bool playerIsDead();
/// Whether a run is in play: the plane flying, not fallen or at the run's results.
bool runIsInPlay();
/// Plays the golden-ticket burst of `amount`, calling `done` at its end; false when the scene has
/// no burst player.
bool playTicketBurst(int amount, std::function<void()> done);

}  // namespace enemyHooks
}  // namespace zorbly
