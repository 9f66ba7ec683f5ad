/*
 * Creates the animation host, main camera and game object inside the given world and returns
 * references to them, which hold only while the world keeps those objects.
 */
#include "world/support/PlayScene.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"

namespace zorbly {

PlayScene buildPlayScene(engine::World& world) {
    auto& helper = world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
    helper.linear = engine::AnimationCurve::linear(0, 0, 1, 1);
    helper.easeInEaseOut = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    engine::SceneObject& cameraObject = world.createObject("Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 20, 0});
    cameraObject.transform().setEulerAngles({90, 0, 0});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.orthographic = true;
    // The size is half the height of the view, so looking straight down it covers z from -10 to
    // 10.
    camera.orthographicSize = 10;

    engine::SceneObject& gameObject = world.createObject("Game");
    // Switched off before the controller is added, so a caller can still set fields before it
    // wakes.
    gameObject.setActive(false);
    auto& game = gameObject.addComponent<GameController>();
    game.bootOnStart = false;
    game.countVsTimeScale = engine::AnimationCurve::constant(0, 100, 1);
    return {helper, camera, game, gameObject};
}

}  // namespace zorbly
