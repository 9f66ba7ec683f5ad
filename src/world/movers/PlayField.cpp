#include "world/movers/PlayField.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"

namespace zorbly::playField {

// Until the run controller is in the scene the world runs at speed 1, never paused, and a point
// is on screen when the main camera sees it.

float gameSpeed() { return 1; }

bool gameIsPaused() { return false; }

bool isInGameMode() { return false; }

bool isOnScreen(engine::Vector3 worldPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::Vector3 v = camera->worldToViewportPoint(worldPosition);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace zorbly::playField
