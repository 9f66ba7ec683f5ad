#pragma once

namespace engine {
class Camera;
class SceneObject;
class World;
}  // namespace engine

namespace Tarnwick {
class AnimationHelper;
}

namespace zorbly {

class GameController;

/// What a run's objects find around them in a test: the animation host, an orthographic play
/// camera looking down on the play plane as the main camera, and a run controller that does not
/// boot, on the inactive object "Game", for the fixture to finish and wake.
struct PlayScene {
    Tarnwick::AnimationHelper& animation;
    engine::Camera& camera;
    GameController& game;
    engine::SceneObject& gameObject;
};

PlayScene buildPlayScene(engine::World& world);

}  // namespace zorbly
