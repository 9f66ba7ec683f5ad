#pragma once
#include "engine/values/Vector2.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly::ball {

// What the ball game asks of the objectives, the player, the economy and the screen, in one place.

/// The current objective scores bounces.
bool objectiveScoresBounces();
bool hasObjective();
/// The current objective is this one.
bool objectiveIs(const void* objective);
bool objectiveHasFailed();
bool ballModeActive();
bool dailyMissionIsCurrent();
bool fullWidescreen();
/// The player's ship in screen pixels, or none while there is no ship or camera.
bool playerScreenPosition(engine::Vector2& out);
void playBounceSound(int soundEvent);
void addToBallScore(int points);
void resetBallScore();
/// The top ball score takes the current one when that is higher.
void bankBallScore();

}  // namespace zorbly::ball
