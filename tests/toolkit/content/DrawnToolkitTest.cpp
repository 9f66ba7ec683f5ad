#include <gtest/gtest.h>

#include "engine/render/Material.hpp"
#include "engine/render/RenderFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Transform.hpp"
#include "toolkit/fields/VVImageStorage.hpp"
#include "toolkit/lines/VVLineRenderer.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

// Drawn for real through the off-screen driver: a ribbon in front of a camera that renders into a
// texture, which feeds an image storage after drawing.
class DrawnToolkitTest : public rendertest::PixelFixture {};

TEST_F(DrawnToolkitTest, ARibbonIsDrawnAndTheCamerasPictureFeedsAnImageStorage) {
    engine::RenderTarget target(32, 32);
    engine::Camera& cam = camera({0, 0, -5});
    cam.backgroundColor = engine::Color{1, 1, 1, 1};
    cam.targetTexture = &target;
    auto& feed = cam.sceneObject().addComponent<CopyRenderTextureToVVImageStorage>();
    auto& storage = world().createObject("Storage").addComponent<VVImageStorage>();
    feed.imageStorage = &storage;

    engine::Material unlit;
    unlit.shader = engine::ShaderKind::unlit;
    auto& object = world().createObject("Ribbon");
    object.setActive(false);
    auto& ribbon = object.addComponent<VVLineRenderer>();
    ribbon.alignment = VVLineRenderer::Alignment::FORWARD;  // faces the camera
    ribbon.lineWidth = engine::AnimationCurve::constant(0, 1, 0.4f);
    ribbon.startVertColor = ribbon.endVertColor = engine::Color{1, 0, 0, 1};
    ribbon.material = &unlit;
    object.setActive(true);
    ribbon.SetPositions(std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{-3, 0, 0}, {3, 0, 0}}),
                        true);

    world().step(true);
    world().step(true);
    ASSERT_TRUE(storage.IsUpdated());
    ASSERT_EQ(storage.Width(), 32);
    ASSERT_EQ(storage.Height(), 32);
    const engine::Color32 middle = storage.GetColor(16, 16), corner = storage.GetColor(1, 1);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 60);
    EXPECT_GT(corner.g, 200);                           // the white background
    EXPECT_EQ(storage.GetHueArray()[16 + 16 * 32], 0);  // red has a hue; white has none
    EXPECT_EQ(storage.GetHueArray()[1 + 32], -1);
}

}  // namespace
}  // namespace Tarnwick
