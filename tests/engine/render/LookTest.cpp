// The lit shader's properties, materials shared and private, sprites and lines, read back as pixels.
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ModelBaker.hpp"
#include "engine/render/RenderFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Transform.hpp"

using namespace engine;

namespace {
// The cubes made here share one mesh and one lit material by pointer, so a property set on lit_
// reaches them without touching the renderers, until a renderer asks for its own copy.
class LookTest : public rendertest::PixelFixture {
protected:
    LookTest() {
        baker_.add(ModelPart{});
        baker_.bakeInto(cube_);
        cam_ = &camera({0, 0, -10});
        // Black adds nothing to a pixel, so what is read comes from the objects alone, and a
        // half-transparent surface reads as half its own colour.
        cam_->backgroundColor = Color::black();
    }

    /// A white lit cube turned so that its left face (-x) and its front (-z) both face the camera.
    MeshRenderer& litCube(Vector3 position) {
        SceneObject& object = world().createObject("Cube");
        object.transform().setPosition(position);
        object.transform().setLocalScale({3, 3, 3});
        object.transform().setEulerAngles({0, 45, 0});
        MeshRenderer& renderer = object.addComponent<MeshRenderer>();
        renderer.mesh = &cube_;
        renderer.sharedMaterial = &lit_;
        // Keeps a cube's shadow out of the brightness being compared.
        renderer.castShadows = false;
        return renderer;
    }

    // Projects the point, truncates to a whole pixel and sums red, green and blue, giving 0 to 765
    // with alpha left out. The point must project inside the frame.
    int brightnessAt(const Image& frame, Vector3 world) const {
        const Vector3 p = cam_->worldToScreenPoint(world);
        const Color32 c = at(frame, static_cast<int>(p.x), static_cast<int>(p.y));
        return c.r + c.g + c.b;
    }

    ModelBaker baker_;
    Mesh cube_;
    Material lit_;
    Camera* cam_ = nullptr;
};
}  // namespace

TEST_F(LookTest, TheKeyLightBrightensTheFacesTurnedToItAndAMaterialCanSetItsOwn) {
    litCube({0, 0, 0});
    SceneObject& key = world().createObject("Key");
    key.transform().setEulerAngles({0, 90, 0});  // shining towards +x: lights the faces looking -x
    key.addComponent<Light>().role = LightRole::key;
    // Both points lie inside the cube, not on it: its near faces are where |x| + |z| is about
    // 2.12, and here the sum is 1.5. Their pixels therefore show the face in front of them, one on
    // each side of the middle edge.
    const Vector3 leftFace(-1.2f, 0, -0.3f), rightFace(1.2f, 0, -0.3f);
    Image frame = drawFrame();
    EXPECT_GT(brightnessAt(frame, leftFace), brightnessAt(frame, rightFace) + 60);

    // The key light is still in the world, so the swapped result shows that the material's vector
    // wins over it. The vector points to where the light comes from, the reverse of the way a
    // Light shines: +x here lights the right side.
    lit_.setVector("_Light01", Vector4{1, 0, 0, 0});  // the material's own: towards +x
    frame = drawFrame();
    EXPECT_LT(brightnessAt(frame, leftFace) + 60, brightnessAt(frame, rightFace));
}

TEST_F(LookTest, SaturationBrightnessAndAlphaLevel) {
    litCube({0, 0, 0});
    lit_.setColor("_Color", Color(1, 0.2f, 0.2f, 1));
    lit_.setColor("_Colour", Color::white());
    // With a 160 by 90 screen, (80, 45) is the centre, where the camera's axis meets the cube.
    // This first reading is the measure for the later ones.
    Color32 vivid = at(drawFrame(), 80, 45);
    lit_.setFloat("_Saturation", 0);
    Color32 grey = at(drawFrame(), 80, 45);
    EXPECT_GT(vivid.r - vivid.g, 80);
    EXPECT_LE(std::abs(grey.r - grey.g), 2);
    // Each property goes back to 1 before the next is tried, so a difference from vivid has one
    // cause.
    lit_.setFloat("_Saturation", 1);
    lit_.setFloat("_Brightness", 0.5f);
    const Color32 dim = at(drawFrame(), 80, 45);
    EXPECT_NEAR(dim.r, vivid.r / 2, 3);
    lit_.setFloat("_Brightness", 1);
    lit_.blend = BlendMode::transparent;
    lit_.setFloat("_AlphaLevel", 0.5f);
    const Color32 faded = at(drawFrame(), 80, 45);
    EXPECT_NEAR(faded.r, vivid.r / 2, 4);  // half over the black background
}

TEST_F(LookTest, ASharedMaterialChangesEveryRendererAndAPrivateCopyOnlyItsOwn) {
    // Unlit colours do not depend on light, which is what allows the exact comparisons at the end.
    lit_.shader = ShaderKind::unlit;
    MeshRenderer& left = litCube({-3, 0, 0});
    MeshRenderer& right = litCube({3, 0, 0});
    lit_.setColor(Color::green());
    Image frame = drawFrame();
    // Pure green sums to 255, so 200 tells a drawn cube from the black background. The point at z
    // = -2 is just behind the cube's near edge at about -2.12, so it projects onto the cube.
    EXPECT_GT(brightnessAt(frame, {-3, 0, -2}), 200);
    EXPECT_GT(brightnessAt(frame, {3, 0, -2}), 200);
    // Asking for material() gives this renderer a copy of its own, so the red stays off lit_ and
    // off the left cube.
    right.material().setColor(Color::red());
    EXPECT_EQ(left.drawnMaterial(), &lit_);
    EXPECT_NE(right.drawnMaterial(), &lit_);
    frame = drawFrame();
    const Vector3 l = cam_->worldToScreenPoint({-3, 0, -2}), r = cam_->worldToScreenPoint({3, 0, -2});
    EXPECT_EQ(at(frame, static_cast<int>(l.x), static_cast<int>(l.y)), Color32(0, 255, 0));
    EXPECT_EQ(at(frame, static_cast<int>(r.x), static_cast<int>(r.y)), Color32(255, 0, 0));
}

TEST_F(LookTest, SpritesShowTheirPictureAndLinesRunFromPointToPoint) {
    Image picture(2, 1);
    picture.rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, then blue
    Texture texture(picture);
    // Without smoothing a pixel takes one texel's colour unmixed. The sprite spans x from -4 to
    // -2, so -3.5 and -2.5 are the middles of its two texels.
    texture.smooth = false;
    SceneObject& spriteObject = world().createObject("Sprite");
    spriteObject.transform().setPosition({-3, 0, 0});
    SpriteRenderer& sprite = spriteObject.addComponent<SpriteRenderer>();
    sprite.sprite = &texture;
    sprite.size = {2, 2};
    LineRenderer& line = world().createObject("Line").addComponent<LineRenderer>();
    // Up, then right, with the corner at (1, 2). A width of 0.4 reaches 0.2 to either side, while
    // (3, 0) is 2 away from both stretches.
    line.positions = {{1, -2, 0}, {1, 2, 0}, {4, 2, 0}};
    line.startWidth = line.endWidth = 0.4f;
    line.startColor = line.endColor = Color::green();
    const Image frame = drawFrame();
    auto pixel = [&](Vector3 world) {
        const Vector3 p = cam_->worldToScreenPoint(world);
        return at(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_EQ(pixel({-3.5f, 0, 0}), Color32(255, 0, 0));
    EXPECT_EQ(pixel({-2.5f, 0, 0}), Color32(0, 0, 255));
    EXPECT_EQ(pixel({1, 0, 0}), Color32(0, 255, 0));
    EXPECT_EQ(pixel({3, 2, 0}), Color32(0, 255, 0));
    EXPECT_EQ(pixel({3, 0, 0}), Color32(0, 0, 0));  // inside the corner, nothing
}
