#pragma once
#include "engine/values/Vector3.hpp"

namespace zorbly::playField {

// What the world's moving parts ask the run every frame, in one place.

/// The world speed factor that every mover multiplies its speed by.
float gameSpeed();
bool gameIsPaused();
bool isInGameMode();
bool isOnScreen(engine::Vector3 worldPosition);

}  // namespace zorbly::playField
