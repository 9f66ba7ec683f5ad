/*
 * Follows a finger from its screen position through the collector's box limit and a ray onto the
 * play plane, to the destination the ship's flight control receives. The fixture wires camera,
 * ship, plane and collector together, and the expected positions are computed independently by
 * intersecting the camera's own ray with the plane. Finger events need a step before the collector
 * can read them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "input/InputWorld.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {
namespace {

// A camera straight above the play plane, and the ship's flight control listening.
class TouchToShip : public testing::InputWorld {
protected:
    TouchToShip() {
        engine::SceneObject& cameraObject = world().createObject("Camera");
        cameraObject.transform().setPosition({0, 21, 0});
        // A pitch of 90 degrees turns the camera to look straight down from height 21.
        cameraObject.transform().setRotation(engine::Quaternion::euler({90, 0, 0}));
        camera = &cameraObject.addComponent<engine::Camera>();
        engine::SceneObject& ship = world().createObject("Ship");
        flight = &ship.addComponent<MovementTouchControl>();
        player = &ship.addComponent<PlayerController>();
        player->playerMovement = engine::Ref<MovementTouchControl>(flight);
        engine::SceneObject& plane = world().createObject("PlayPlane");
        // The layer and the mask below must agree: layer 2 is matched by bit 1u << 2, which is 4.
        // If they differ, the collector's ray misses the plane and the ship gets no destination.
        plane.setLayer(2);
        plane.addComponent<engine::BoxCollider>().setSize({200, 0.1f, 200});
        collector = &plane.addComponent<TouchEventCollector>();
        collector->playerCamera = engine::Ref<engine::Camera>(camera);
        collector->player = engine::Ref<PlayerController>(player);
        collector->playerInputMask.bits = 1u << 2;
        collector->screenPointMin = {0.05f, 0.04f};
        collector->screenPointMax = {0.95f, 0.4f};
        step();
    }
    // Where the ray through a viewport point meets the play plane, which stands at height 1.
    float planeXAt(float viewportX, float viewportY) const {
        const engine::Ray ray = camera->viewportPointToRay({viewportX, viewportY, 0});
        // Solves origin.y + t * direction.y = 1.05 for t. The box is 0.1 thick around height 1, so
        // its top is at 1.05; a ray going straight down from 21 would have t = 19.95. The ray must
        // not be horizontal, since direction.y is the divisor.
        const float t = (1.05f - ray.origin.y) / ray.direction.y;  // the top of the plane's box
        return ray.origin.x + ray.direction.x * t;
    }
    engine::Camera* camera = nullptr;
    MovementTouchControl* flight = nullptr;
    PlayerController* player = nullptr;
    TouchEventCollector* collector = nullptr;
};

TEST_F(TouchToShip, TheShipFliesToTheBoxEdgeWhenTheFingerIsOutsideIt) {
    // Just x lies outside the box, 0.99 against a limit of 0.95; y 0.2 is between 0.04 and 0.4.
    // The expected point therefore differs from the finger in x alone.
    const engine::Vector3 farRight = camera->viewportToScreenPoint({0.99f, 0.2f, 0});
    events().touch(0, engine::TouchPhase::began, farRight.xy());
    step();
    // There is no event system in this world, so the press is made by hand. The destination is
    // checked without another step, so the press itself has to set it.
    collector->touchDown();
    EXPECT_TRUE(flight->fingerDown);
    EXPECT_NEAR(flight->destinationPosition.x, planeXAt(0.95f, 0.2f), 1e-3f);
    const engine::Vector3 inside = camera->viewportToScreenPoint({0.3f, 0.2f, 0});
    events().touch(0, engine::TouchPhase::moved, inside.xy());
    collector->inputShouldActivate();  // the frame follows the finger only while armed
    step();
    EXPECT_NEAR(flight->destinationPosition.x, planeXAt(0.3f, 0.2f), 1e-3f);
}

}  // namespace
}  // namespace zorbly
