#pragma once
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace zorbly {
class PlayerController;
}

namespace zorbly::playField {

// What the world's moving parts ask the run controller every frame, through one door. Without a
// controller in the scene the world runs at speed 1 and is never paused.

/// The world speed factor that every mover multiplies its speed by.
float gameSpeed();
bool gameIsPaused();
bool isInGameMode();
bool isOnScreen(engine::Vector3 worldPosition);
/// Below the lower culling bound, or also beyond the upper and side bounds when asked.
bool isOutsideCullingBounds(engine::Vector3 position, bool checkUpper = false, bool checkSides = false);
engine::Camera* mainCamera();
engine::SceneObject* playerTarget();
engine::SceneObject* bossAnchor();
engine::SceneObject* enemyContainer();
engine::SceneObject* randomEnemyTarget();
PlayerController* player();

}  // namespace zorbly::playField
