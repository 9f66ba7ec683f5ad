/*
 * Checks how a camera converts between world, viewport and screen points, and how it builds rays,
 * culls boxes and is found as the main one. The cameras come from the world fixture, whose screen
 * is 160 x 90. Expected values are worked out by hand or found by converting there and back.
 */
#include "engine/render/Camera.hpp"

#include "engine/render/RenderFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/values/Bounds.hpp"

using namespace engine;

namespace {
class CameraTest : public rendertest::WorldFixture {};

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST_F(CameraTest, ViewportPointsStartAtTheBottomLeftAndZIsTheDistance) {
    Camera& cam = camera({0, 0, -10});
    for (bool orthographic : {false, true}) {
        cam.orthographic = orthographic;
        // The camera stands at z -10 and looks along +z, so the origin is 10 away in both
        // projections.
        expectNear(cam.worldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
        const Vector3 upperRight = cam.worldToViewportPoint({1, 1, 0});
        EXPECT_GT(upperRight.x, 0.5f);
        EXPECT_GT(upperRight.y, 0.5f);
        expectNear(cam.worldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 15});
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightAndTheAspectWidensIt) {
    Camera& cam = camera({0, 0, -10});
    cam.orthographic = true;
    cam.orthographicSize = 4;
    cam.setAspect(2);
    // A distance of 10 lands on the plane z = 0. The half height is the size, 4, and the half
    // width is 4 times the aspect of 2, so the right edge is at 8.
    expectNear(cam.viewportToWorldPoint({0.5f, 1, 10}), {0, 4, 0});
    expectNear(cam.viewportToWorldPoint({1, 0.5f, 10}), {8, 0, 0});
    expectNear(cam.viewportToWorldPoint({0, 0, 10}), {-8, -4, 0});
}

TEST_F(CameraTest, ConversionsRoundTripAndDoNotClamp) {
    Camera& cam = camera({1, 5, -3}, {30, 20, 0});
    // An off-centre rect gives the screen conversions both an offset and a scale: it starts at
    // pixel (40, 9) and measures 80 x 72.
    cam.rect = Rect(0.25f, 0.1f, 0.5f, 0.8f);
    for (bool orthographic : {false, true}) {
        cam.orthographic = orthographic;
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(40, -30, 2), Vector3(-3, 1, 60)}) {
            expectNear(cam.viewportToWorldPoint(cam.worldToViewportPoint(world)), world, 2e-3f);
            expectNear(cam.screenToWorldPoint(cam.worldToScreenPoint(world)), world, 2e-3f);
        }
        // Both coordinates lie outside 0 to 1; clamping would bring them back as 0 and 1.
        const Vector3 outside = cam.worldToViewportPoint(cam.viewportToWorldPoint({-1.5f, 2.5f, 7}));
        expectNear(outside, {-1.5f, 2.5f, 7});
    }
}

TEST_F(CameraTest, ScreenPointsAreViewportPointsInThePixelsOfTheCameraRect) {
    Camera& cam = camera({0, 0, -10});
    cam.rect = Rect(0.5f, 0, 0.5f, 1);  // the right half of a 160 x 90 screen
    // Viewport x 0 is the rect's left edge, 0.5 * 160 = 80, so pixel 120 is its middle.
    expectNear(cam.viewportToScreenPoint({0, 0, 3}), {80, 0, 3});
    expectNear(cam.viewportToScreenPoint({1, 1, 3}), {160, 90, 3});
    expectNear(cam.screenToViewportPoint({120, 45, 3}), {0.5f, 0.5f, 3});
    // The aspect comes from the rect's 80 x 90 pixels, not from the whole screen.
    EXPECT_FLOAT_EQ(cam.aspect(), 80.0f / 90.0f);
    EXPECT_EQ(cam.pixelWidth(), 80);
}

TEST_F(CameraTest, ARenderTargetSetsTheSizeOfTheViewport) {
    Camera& cam = camera({0, 0, -10});
    RenderTarget target(64, 32);
    cam.targetTexture = &target;
    EXPECT_EQ(cam.pixelWidth(), 64);
    // 64 / 32, whatever the shape of the screen.
    EXPECT_FLOAT_EQ(cam.aspect(), 2);
    expectNear(cam.viewportToScreenPoint({1, 1, 0}), {64, 32, 0});
}

TEST_F(CameraTest, RaysLeaveFromTheNearPlaneThroughThePoint) {
    Camera& cam = camera({0, 2, 0}, {90, 0, 0});  // looking straight down
    const Ray centre = cam.viewportPointToRay({0.5f, 0.5f, 0});
    // Looking down, the near plane lies below the camera, so its distance is taken from the height
    // of 2.
    expectNear(centre.origin, {0, 2 - cam.nearClipPlane, 0});
    expectNear(centre.direction, {0, -1, 0});
    const Ray corner = cam.screenPointToRay({160, 90, 0});
    EXPECT_GT(corner.direction.x, 0);
    EXPECT_GT(corner.direction.z, 0);  // the top of the screen is +z when looking down
}

TEST_F(CameraTest, SeesOnlyBoxesInsideItsFrustum) {
    Camera& cam = camera({0, 0, -10});
    EXPECT_TRUE(cam.sees(Bounds({0, 0, 0}, {1, 1, 1})));
    EXPECT_FALSE(cam.sees(Bounds({0, 0, -20}, {1, 1, 1})));   // behind
    EXPECT_FALSE(cam.sees(Bounds({100, 0, 0}, {1, 1, 1})));   // far to the side
    EXPECT_FALSE(cam.sees(Bounds({0, 0, 2000}, {1, 1, 1})));  // past the far plane
    EXPECT_TRUE(cam.sees(Bounds({6, 0, 0}, {4, 4, 4})));      // straddling an edge
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedSoAndAllAreInDepthOrder) {
    Camera& first = camera({0, 0, 0});
    Camera& second = camera({0, 0, 0});
    first.depth = 5;
    second.depth = -1;
    // Both cameras are enabled, but neither has the tag yet.
    EXPECT_EQ(Camera::main(), nullptr);
    first.sceneObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &first);
    // The lower depth comes first, -1 before 5, which is the reverse of the order of creation.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&second, &first}));
    first.setEnabled(false);
    // The tag is still there, but a disabled camera does not count, and the untagged one does not
    // step in.
    EXPECT_EQ(Camera::main(), nullptr);
}
