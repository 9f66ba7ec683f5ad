// What the renderer draws, read back through the off-screen driver. Each test checks the one
// property that matters (which colour wins, what is left clear), never whole stored pictures.
#include <array>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ModelBaker.hpp"
#include "engine/render/RenderFixture.hpp"
#include "engine/render/RendererGpu.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Transform.hpp"

using namespace engine;

namespace {
class PixelTest : public rendertest::PixelFixture {
protected:
    PixelTest() {
        ModelPart part;
        baker_.add(part);
        baker_.bakeInto(cube_);
        flat_.shader = ShaderKind::unlit;
    }

    /// An unlit cube of one colour: the colours read back exactly.
    MeshRenderer& cube(Vector3 position, Color colour, float size = 1, int layer = 0) {
        SceneObject& object = world().createObject("Cube");
        object.transform().setPosition(position);
        object.transform().setLocalScale({size, size, size});
        object.setLayer(layer);
        MeshRenderer& renderer = object.addComponent<MeshRenderer>();
        renderer.mesh = &cube_;
        renderer.sharedMaterial = &flat_;
        renderer.material().setColor(colour);
        renderer.castShadows = false;
        return renderer;
    }

    Camera& looking(Color background, ClearMode clear = ClearMode::colour) {
        Camera& cam = camera({0, 0, -10});
        cam.backgroundColor = background;
        cam.clearMode = clear;
        return cam;
    }

    /// What the window holds before it is shown, for frames drawn without a capture.
    Image onScreen() {
        Image picture(screen().width, screen().height);
        picture.rgba = renderer().gpu().device.readPixels({0, 0, picture.width, picture.height});
        picture.flipRows();
        return picture;
    }

    static bool near(Color32 actual, Color expected) {
        const Color32 e(expected);
        auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
        return close(actual.r, e.r) && close(actual.g, e.g) && close(actual.b, e.b) && close(actual.a, e.a);
    }

    ModelBaker baker_;
    Mesh cube_;
    Material flat_;
};

#define EXPECT_PIXEL(image, x, y, colour) \
    EXPECT_TRUE(near(at(image, x, y), colour)) << "at " << x << ", " << y
}  // namespace

TEST_F(PixelTest, TheNearerSurfaceWinsWhateverTheDrawingOrder) {
    looking(Color::black());
    // Seen from z = -10: red spans 31 pixels up from the centre, green 19 and blue 5.
    cube({0, 0, 4}, Color::red(), 8);
    cube({0, 0, 0}, Color::green(), 4);
    cube({0, 0, -2}, Color::blue(), 1);
    cube({0, 0, 9}, Color::white(), 3);  // wholly behind red
    const Image frame = drawFrame();
    EXPECT_PIXEL(frame, 80, 45, Color::blue());
    EXPECT_PIXEL(frame, 80, 45 + 12, Color::green());
    EXPECT_PIXEL(frame, 80, 45 + 25, Color::red());
}

TEST_F(PixelTest, OnlyTheFrontOfATriangleIsDrawn) {
    const Camera& cam = looking(Color::black());
    Mesh facing, away;
    facing.setVertices({{-3, -3, 0}, {0, 3, 0}, {3, -3, 0}});  // (b - a) x (c - a) points at the camera
    facing.setTriangles({0, 1, 2});
    away.setVertices({{-3, -3, 0}, {3, -3, 0}, {0, 3, 0}});
    away.setTriangles({0, 1, 2});
    MeshRenderer& front = cube({-4, 0, 0}, Color::red());
    front.mesh = &facing;
    MeshRenderer& back = cube({4, 0, 0}, Color::green());
    back.mesh = &away;
    const Image frame = drawFrame();
    const Vector3 leftCentre = cam.worldToScreenPoint({-4, -1, 0});
    const Vector3 rightCentre = cam.worldToScreenPoint({4, -1, 0});
    EXPECT_PIXEL(frame, static_cast<int>(leftCentre.x), static_cast<int>(leftCentre.y), Color::red());
    EXPECT_PIXEL(frame, static_cast<int>(rightCentre.x), static_cast<int>(rightCentre.y), Color::black());
}

TEST_F(PixelTest, CamerasDrawInDepthOrderWithinTheirViewportsAndMasks) {
    Camera& back = looking(Color::blue());
    Camera& overlay = looking(Color::clear(), ClearMode::depthOnly);
    overlay.depth = 1;
    back.depth = 0;
    overlay.rect = Rect(0.5f, 0, 0.5f, 1);  // the right half only
    overlay.cullingMask = LayerMask{1u << 5};
    back.cullingMask = LayerMask{1u << 0};
    cube({0, 0, 10}, Color::red(), 10, 0);    // seen by the back camera
    cube({0, 0, 10}, Color::green(), 10, 5);  // in the same place, seen by the overlay
    const Image frame = drawFrame();
    EXPECT_PIXEL(frame, 70, 45, Color::red());
    EXPECT_PIXEL(frame, 100, 45, Color::green());  // over the red that the back camera drew there
    EXPECT_PIXEL(frame, 5, 45, Color::blue());
}

TEST_F(PixelTest, ClearModesColourDepthOnlyAndNothing) {
    Camera& first = looking(Color::blue());
    first.rect = Rect(0, 0, 0.5f, 1);
    Camera& second = looking(Color::red(), ClearMode::nothing);
    second.depth = 1;
    Camera& third = looking(Color::green(), ClearMode::colour);
    third.depth = 2;
    third.rect = Rect(0.5f, 0.5f, 0.5f, 0.5f);
    const Image frame = drawFrame();
    EXPECT_PIXEL(frame, 20, 20, Color::blue());  // kept by the camera that clears nothing
    EXPECT_PIXEL(frame, 140, 80, Color::green());
    EXPECT_PIXEL(frame, 140, 20, Color::black());  // no camera cleared it: the frame's own black
}

TEST_F(PixelTest, AFrameWithoutACaptureIsDrawnIntoTheWindowAndStartsBlack) {
    screen().width = screen().height = 64;  // the test window's own size
    Camera& cam = looking(Color::green());
    world().step(true);
    EXPECT_PIXEL(onScreen(), 32, 32, Color::green());
    // A first camera that clears only depth leaves the frame's black, not the last frame's green.
    cam.clearMode = ClearMode::depthOnly;
    world().step(true);
    EXPECT_PIXEL(onScreen(), 32, 32, Color::black());
}

TEST_F(PixelTest, ACaptureAskedForWhileTheFrameIsDrawnIsTakenFromTheWindow) {
    screen().width = screen().height = 64;
    struct LateAsker : WorldSystem {
        Renderer* renderer = nullptr;
        std::optional<Image> picture;
        void draw() override {
            renderer->captureScreenshot([this](Image image) { picture = std::move(image); });
        }
    };
    auto asker = std::make_shared<LateAsker>();
    asker->renderer = &renderer();
    world().addSystem(asker);
    looking(Color::blue());
    world().step(true);
    ASSERT_TRUE(asker->picture.has_value());
    EXPECT_EQ(asker->picture->width, 64);
    EXPECT_PIXEL(*asker->picture, 32, 32, Color::blue());
}

TEST_F(PixelTest, ARenderTargetIsTransparentWhereNothingIsDrawn) {
    RenderTarget target(32, 32);
    Camera& cam = looking(Color::clear());
    cam.targetTexture = &target;
    cube({0, 0, 0}, Color::red());
    world().step(true);
    const Image picture = target.readPixels();
    EXPECT_EQ(picture.pixel(0, 0)[3], 0);
    EXPECT_EQ(picture.pixel(31, 31)[3], 0);
    const std::uint8_t* centre = picture.pixel(16, 16);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[3], 255);
}

TEST_F(PixelTest, ADisabledCameraDrawsOnlyWhenAskedTo) {
    RenderTarget target(16, 16);
    Camera& cam = looking(Color::green());
    cam.targetTexture = &target;
    cam.setEnabled(false);
    world().step(true);
    EXPECT_EQ(target.readPixels().pixel(8, 8)[1], 0);
    cam.render();
    EXPECT_EQ(target.readPixels().pixel(8, 8)[1], 255);
}

TEST_F(PixelTest, AStepThatDoesNotDrawLeavesTheLastFrameToShow) {
    Camera& cam = looking(Color::green());
    drawFrame();
    renderer().framePresented();
    cam.backgroundColor = Color::red();
    world().step(false);
    EXPECT_FALSE(renderer().hasFrameToPresent());
    const Image next = drawFrame();
    EXPECT_PIXEL(next, 80, 45, Color::red());
}

TEST_F(PixelTest, EqualMeshesAreDrawnTogetherAndHiddenOnesAreCulled) {
    looking(Color::black());
    for (int i = 0; i < 10; ++i)
        cube({static_cast<float>(i) - 5, 0, 0}, Color::red(), 0.5f).setMaterial(&flat_);
    cube({0, 0, -50}, Color::red());  // behind the camera
    drawFrame();
    EXPECT_EQ(renderer().statistics().instances, 10);
    EXPECT_EQ(renderer().statistics().drawCalls, 1);
    EXPECT_EQ(renderer().statistics().culled, 1);
}

TEST_F(PixelTest, StateChangesCountWhatTheNextDrawUsesAnew) {
    looking(Color::black());
    for (int i = 0; i < 4; ++i)
        cube({static_cast<float>(i) - 2, 0, 0}, Color::red(), 0.5f).setMaterial(&flat_);
    drawFrame();  // the first frame also sets what the context starts without
    drawFrame();
    const int oneBatch = renderer().statistics().stateChanges;
    EXPECT_GT(oneBatch, 0) << "the frame binds its target and sets its program";
    drawFrame();
    EXPECT_EQ(renderer().statistics().stateChanges, oneBatch) << "the same frame again";
    Material glass;
    glass.shader = ShaderKind::unlit;
    glass.blend = BlendMode::transparent;
    for (int i = 0; i < 3; ++i)
        cube({static_cast<float>(i) - 1, 1, 0}, Color::blue(), 0.5f).setMaterial(&glass);
    drawFrame();
    drawFrame();
    // Blending on and depth writes off, once for the three: not a change a draw.
    EXPECT_GE(renderer().statistics().stateChanges, oneBatch + 2);
    EXPECT_LE(renderer().statistics().stateChanges, oneBatch + 4);
}

TEST_F(PixelTest, CapturesAreTakenAtAMultipleOfTheScreen) {
    looking(Color::blue());
    const Image double_ = drawFrame(2);
    EXPECT_EQ(double_.width, 320);
    EXPECT_EQ(double_.height, 180);
    EXPECT_PIXEL(double_, 300, 170, Color::blue());
}

TEST_F(PixelTest, AntialiasingKeepsTheFrameAndSmoothsEdges) {
    screen().antialiasing = 4;
    looking(Color::black());
    SceneObject& tilted = cube({0, 0, 0}, Color::white(), 3).sceneObject();
    tilted.transform().setEulerAngles({0, 0, 30});
    const Image frame = drawFrame();
    EXPECT_PIXEL(frame, 80, 45, Color::white());
    int partial = 0;
    for (int x = 0; x < frame.width; ++x) {
        const int grey = at(frame, x, 45 + 12).r;
        partial += grey > 10 && grey < 245;
    }
    EXPECT_GT(partial, 0);  // some edge pixel is neither the cube nor the background
}

// A picture that can be decoded again is held once, on the GPU; reading it decodes it on demand.
TEST_F(PixelTest, APictureLetsGoOfItsPixelsOnceTheGpuHoldsThem) {
    Image green(4, 4);
    for (std::size_t i = 0; i < green.rgba.size(); i += 4) green.rgba[i + 1] = green.rgba[i + 3] = 255;
    int decodes = 0;
    Texture picture(green, [&] {
        ++decodes;
        return green;
    });
    Material textured;
    textured.shader = ShaderKind::unlit;
    textured.mainTexture = &picture;
    looking(Color::black());
    cube({0, 0, 0}, Color::white(), 3).setMaterial(&textured);
    EXPECT_PIXEL(drawFrame(), 80, 45, Color::green());
    EXPECT_FALSE(picture.holdsPixels());
    EXPECT_EQ(picture.width(), 4);
    EXPECT_EQ(Color32(picture.getPixel(1, 2)), Color32(Color::green()));
    EXPECT_EQ(decodes, 1);
    EXPECT_PIXEL(drawFrame(), 80, 45, Color::green()) << "drawn from what the GPU holds";
    EXPECT_EQ(decodes, 1);

    Image red = green;
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = 255, red.rgba[i + 1] = 0;
    picture.setImage(red);  // a picture made at run time is kept
    EXPECT_PIXEL(drawFrame(), 80, 45, Color::red());
    EXPECT_TRUE(picture.holdsPixels());
}

// So is a mesh that can be built again: its lists come back, the same, when they are read.
TEST_F(PixelTest, AMeshThatCanBeBuiltAgainLetsGoOfItsListsOnceUploaded) {
    int builds = 0;
    Mesh model;
    const Mesh::Rebuild build = [&](Mesh& mesh) {
        ++builds;
        mesh.combine(std::array{Mesh::Part{&cube_}});
    };
    build(model);
    model.setRebuild(build);
    const std::vector<Vector3> vertices = model.vertices();
    looking(Color::black());
    cube({0, 0, 0}, Color::white(), 3).mesh = &model;
    EXPECT_PIXEL(drawFrame(), 80, 45, Color::white());
    EXPECT_FALSE(model.holdsLists());
    EXPECT_EQ(model.indexCount(), cube_.triangles().size());
    EXPECT_EQ(model.vertices(), vertices);
    EXPECT_EQ(builds, 2);
    EXPECT_PIXEL(drawFrame(), 80, 45, Color::white()) << "drawn from what the GPU holds";
    EXPECT_EQ(builds, 2);

    model.setColors(std::vector<Color>(vertices.size(), Color::red()));  // changed: kept from now on
    EXPECT_PIXEL(drawFrame(), 80, 45, Color::red());
    EXPECT_TRUE(model.holdsLists());
}

// A drop shadow is a dark blob on the ground under its object; it pales as the object rises, so a
// thing held high casts no spot of dark far from itself.
TEST_F(PixelTest, ADropShadowPalesAsItsObjectRisesAndIsGoneHighUp) {
    Camera& above = looking(Color::white());
    above.transform().setPosition({0, 12, 0});
    above.transform().setEulerAngles({90, 0, 0});  // straight down on the ground
    // Drawn but unseen, so that nothing of the blob is hidden under it.
    MeshRenderer& thing = cube({0, 1, 0}, Color(1, 0, 0, 0), 2);
    thing.material().blend = BlendMode::transparent;
    thing.castShadows = true;
    // How much dark the blob lays on the white ground.
    const auto shade = [&](float height) {
        thing.transform().setPosition({0, height, 0});
        const Image frame = drawFrame();
        int dark = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) dark += 255 - at(frame, x, y).g;
        return dark;
    };
    const int low = shade(1), middle = shade(3), high = shade(6);
    EXPECT_GT(low, 2000);
    EXPECT_LT(middle, low * 3 / 4);
    EXPECT_GT(middle, 0);
    EXPECT_EQ(high, 0) << "a cube 6 above the ground still darkens it";
}
