/*
 * Steps a small world and checks components that turn, place or copy transforms and cameras. Each
 * test builds its objects in the fixture's world, sets the component's public fields by hand, and
 * calls step() so that the component acts before the results are read back. Two cases are checked
 * with no frame in between: a target given through a setter, and a binder that acts when its
 * object is switched on.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/bounds/VVBounds.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/spatial/TransformHelpers.hpp"

namespace Tarnwick {
namespace {

using engine::Quaternion;
using engine::Vector3;

class TransformHelpersTest : public testing_support::WorldFixture {};

// The direction is normalised here, so callers may pass one of any length but zero. Between unit
// vectors a distance of 1e-4 is an angle of about 1e-4 radians.
bool facing(const engine::Transform& t, Vector3 direction) {
    return Vector3::distance(t.forward(), direction.normalized()) < 1e-4f;
}

TEST_F(TransformHelpersTest, LookAtComponentsSnapAndFollow) {
    auto& target = world().createObject("Target");
    target.transform().setPosition({10, 0, 0});
    auto& eye = world().createObject("Eye").addComponent<CameraLookAtTarget>();
    // The setter turns the eye at once: the check below runs without a step.
    eye.Target(&target);
    EXPECT_TRUE(facing(eye.transform(), {1, 0, 0}));
    eye.Target(nullptr);
    EXPECT_EQ(eye.target, nullptr);

    auto& turned = world().createObject("Turned").addComponent<VVLookAtTarget>();
    turned.rotationOffset = {0, 90, 0};
    turned.target = &target;
    step();
    // Looking along +x and then a quarter turn about its own up: along -z.
    EXPECT_TRUE(facing(turned.transform(), {0, 0, -1}));
}

TEST_F(TransformHelpersTest, AnAnchorPlacesItsObjectOnceAndGoes) {
    auto& cameraObject = world().createObject("Camera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    auto& thing = world().createObject("Thing");
    auto& anchor = thing.addComponent<VVAnchor>();
    anchor.targetCamera = &camera;
    anchor.viewportPosition = {0.5f, 0.5f, 0};
    // The anchor destroys itself during the step, so the plain reference must not be used
    // afterwards; the Ref turns false instead.
    engine::Ref<VVAnchor> alive = &anchor;
    step();
    EXPECT_FALSE(alive);
    // A viewport point of 0.5, 0.5 is the middle of the view, so x is held tightly to 0 while the
    // depth gets half a unit of slack.
    EXPECT_NEAR(thing.transform().position().z, 10 + camera.nearClipPlane, 0.5f);
    EXPECT_NEAR(thing.transform().position().x, 0, 1e-4);
}

TEST_F(TransformHelpersTest, AFittedVolumeOfAnOrthographicViewIsHalfAUnitDeep) {
    auto& cameraObject = world().createObject("Camera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.orthographic = true;
    auto& volume = world().createObject("Volume").addComponent<VVBounds>();
    auto& fit = cameraObject.addComponent<FitVVBoundsToCamera>();
    fit.sourceCamera = &camera;
    fit.vvBounds = &volume;
    step();
    EXPECT_NEAR(volume.Extents().z, 0.5f, 1e-5);
    // The vertical extent equals orthographicSize itself, with no factor of two between them.
    EXPECT_NEAR(volume.Extents().y, camera.orthographicSize, 1e-4);
}

TEST_F(TransformHelpersTest, AReferencePoseIsCopiedOntoTheLikeNamedHierarchy) {
    auto& source = world().createObject("Source");
    auto& arm = world().createObject("Arm", &source.transform());
    auto& copy = world().createObject("Copy");
    auto& copiedArm = world().createObject("Arm", &copy.transform());
    world().createObject("Loose", &arm.transform());  // no partner: left out
    auto& apply = source.addComponent<ApplyReferenceAnimation>();
    apply.target = &copy;
    arm.transform().setLocalPosition({0, 2, 0});
    arm.transform().setLocalScale({2, 2, 2});
    step();
    // The two pairs are Source with Copy and Arm with Arm.
    EXPECT_EQ(apply.pairs.size(), 2u);
    EXPECT_EQ(copiedArm.transform().localPosition(), (Vector3{0, 2, 0}));
    EXPECT_EQ(copiedArm.transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformHelpersTest, CamerasCopyAnotherAndRenderIntoARenderersMaterial) {
    auto& source = world().createObject("Source");
    source.transform().setPosition({1, 2, 3});
    auto& lens = source.addComponent<engine::Camera>();
    lens.orthographic = true;
    lens.orthographicSize = 7;
    auto& copy = world().createObject("Copy");
    auto& copied = copy.addComponent<engine::Camera>();
    copy.addComponent<MatchCamera>().target = &lens;
    step();
    EXPECT_EQ(copy.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(copied.orthographic);
    EXPECT_EQ(copied.orthographicSize, 7);

    auto& screen = world().createObject("Screen");
    // The binder works on activation, with no step before the checks, so its fields must all be
    // set while the object is inactive.
    screen.setActive(false);
    auto& renderer = screen.addComponent<engine::MeshRenderer>();
    auto material = std::make_unique<engine::Material>();
    renderer.sharedMaterial = material.get();
    auto& binder = screen.addComponent<CameraToRenderTextureOnRenderer>();
    binder.sourceCamera = &lens;
    binder.targetRenderer = &renderer;
    binder.instanceMaterial = true;
    binder.overrideCameraSize = true;
    binder.overridenCameraSize = {64, 32};
    screen.setActive(true);
    ASSERT_TRUE(lens.targetTexture);
    EXPECT_EQ(lens.targetTexture->width(), 64);
    EXPECT_EQ(renderer.drawnMaterial()->mainTexture.get(), lens.targetTexture.get());
    EXPECT_EQ(material->mainTexture.get(), nullptr);  // the renderer's own copy took it

    auto& card = world().createObject("Card").addComponent<VVBillboard>();
    card.faceCamera = &copied;
    step();
    // The card takes the reverse of the camera's forward, not the line to its position: the camera
    // at (1, 2, 3) lies on the positive z side of the card, yet the card faces against the
    // camera's view direction.
    EXPECT_TRUE(facing(card.transform(), copy.transform().forward() * -1.0f));
}

}  // namespace
}  // namespace Tarnwick
