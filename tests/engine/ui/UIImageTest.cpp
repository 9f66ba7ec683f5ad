/*
 * Builds the meshes of interface images and checks their vertices, indices and covered area
 * without drawing a frame, then tests hits on a canvas that stands in the world. The fixture owns
 * one picture and one image component that points to it. Tests change the component's public
 * fields and call `mesh`, which builds anew from the fields as they stand. Settings therefore
 * carry over from one step of a test to the next, and the order of the steps matters.
 */
#include "engine/ui/Image.hpp"

#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/EventFixture.hpp"
#include "engine/ui/MeshEffects.hpp"
#include "engine/ui/UIMesh.hpp"
#include "support/AllocationCounter.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
/// Images of a 40 x 20 picture in a 200 x 100 rectangle.
class UIImageTest : public uitest::UIFixture {
protected:
    UIImageTest() : picture_(engine::Image(40, 20)) {
        // With anchors and pivot at the lower-left corner, the image's rectangle spans 0 to 200 by
        // 0 to 100 in its own space, so tests can compare vertex positions with plain numbers.
        image_ = &rect(screenCanvas(), "Image", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0})
                      .sceneObject()
                      .addComponent<ui::Image>();
        image_->sprite = &picture_;
    }
    UIMesh mesh() {
        UIMesh out;
        image_->build(out);
        return out;
    }
    /// The area the triangles cover.
    static float area(const UIMesh& mesh) {
        float total = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vector2 a = mesh.vertices[mesh.indices[i]].position,
                          b = mesh.vertices[mesh.indices[i + 1]].position,
                          c = mesh.vertices[mesh.indices[i + 2]].position;
            // Half of the cross product is a triangle's area, and the absolute value makes the
            // winding irrelevant. The full rectangle is two triangles of 10,000 each. Overlapping
            // triangles count twice, so a mesh that covers a spot more than once gives too large a
            // sum.
            total += std::abs(Vector2::cross(b - a, c - a)) / 2;
        }
        return total;
    }
    Texture picture_;
    ui::Image* image_ = nullptr;
};
}  // namespace

TEST_F(UIImageTest, AnOutlineDrawsItsCopiesUnderTheGraphicWithoutNewMemoryOnceWarm) {
    image_->color = Color(1, 1, 1, 0.5f);
    const UIMesh plain = mesh();
    ASSERT_FALSE(plain.vertices.empty());
    auto& outline = image_->sceneObject().addComponent<Outline>();
    outline.effectColor = Color(1, 0, 0, 1);
    outline.effectDistance = {2, 3};
    // Listed in the order in which the copies are expected in the mesh, since `block` indexes this
    // array below.
    const Vector2 offsets[] = {{2, 3}, {-2, 3}, {2, -3}, {-2, -3}};
    const std::size_t n = plain.vertices.size(), m = plain.indices.size();
    UIMesh drawn;
    image_->build(drawn);
    // The first pass checks a mesh built from empty, the second the one rebuilt in place. The
    // rebuild must replace the old content, or the sizes would be 10 times those of the plain
    // mesh.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(drawn.vertices.size(), 5 * n);
        ASSERT_EQ(drawn.indices.size(), 5 * m);
        // Blocks 0 to 3 are the shifted copies and block 4 is the graphic itself. It comes last
        // because later triangles are drawn over earlier ones.
        for (std::size_t block = 0; block < 5; ++block) {
            const bool copy = block < 4;
            for (std::size_t i = 0; i < n; ++i) {
                const UIVertex& v = drawn.vertices[block * n + i];
                const UIVertex& o = plain.vertices[i];
                EXPECT_EQ(v.position, copy ? o.position + offsets[block] : o.position);
                EXPECT_EQ(v.uv, o.uv);
                // The copies take the graphic's alpha times the effect's.
                const Color32 want = copy ? Color32(255, 0, 0, o.colour.a) : o.colour;
                EXPECT_EQ(v.colour.r, want.r);
                EXPECT_EQ(v.colour.g, want.g);
                EXPECT_EQ(v.colour.a, want.a);
            }
            // Each block's indices must point to its own vertices: with 4 vertices a block, index
            // 1 of the plain mesh becomes 17 in block 4.
            for (std::size_t i = 0; i < m; ++i)
                EXPECT_EQ(std::size_t{drawn.indices[block * m + i]}, plain.indices[i] + block * n);
        }
        // Built again into the same mesh, as every frame does, it needs no memory of its own.
        const testing_support::AllocationCounter allocations;
        // The counter starts just before this call, so the checks above do not count towards it.
        image_->build(drawn);
        EXPECT_EQ(allocations.count(), 0u);
    }
}

TEST_F(UIImageTest, SimpleImagesStretchOrKeepThePicturesShape) {
    EXPECT_FLOAT_EQ(area(mesh()), 200 * 100);
    image_->preserveAspect = true;  // 2:1 in 2:1: the same
    EXPECT_FLOAT_EQ(area(mesh()), 200 * 100);
    image_->rectTransform().sizeDelta = {200, 200};
    // In a square of 200 a 2:1 picture can be 200 wide and only 100 high, so the area stays at
    // 20,000 instead of growing to 40,000.
    EXPECT_FLOAT_EQ(area(mesh()), 200 * 100);
    EXPECT_FLOAT_EQ(image_->preferredSize(0), 40);
}

TEST_F(UIImageTest, SlicedImagesKeepTheirBordersAndTiledOnesRepeat) {
    image_->type = ImageType::sliced;
    image_->border = {10, 5, 10, 5};
    const UIMesh sliced = mesh();
    // Three columns by three rows, each cell with four vertices of its own, so the second cell
    // starts at vertex 4.
    EXPECT_EQ(sliced.vertices.size(), 9u * 4);
    EXPECT_FLOAT_EQ(sliced.vertices[0].position.x, 0);
    EXPECT_FLOAT_EQ(sliced.vertices[4].position.x, 10);  // the left border keeps its 10 units
    // The border is measured in the picture's pixels: 10 of its 40 columns are a quarter of the uv
    // range.
    EXPECT_FLOAT_EQ(sliced.vertices[4].uv.x, 10 / 40.0f);
    image_->fillCenter = false;
    EXPECT_EQ(mesh().vertices.size(), 8u * 4);
    image_->type = ImageType::tiled;
    const UIMesh tiled = mesh();
    // The 40 x 20 picture repeats whole, 200 / 40 = 5 times across and 100 / 20 = 5 times up. The
    // border and `fillCenter = false` are still set from the steps above, yet the tiles are
    // expected to cover everything.
    EXPECT_EQ(tiled.vertices.size(), 5u * 5 * 4);
    EXPECT_FLOAT_EQ(area(tiled), 200 * 100);
}

TEST_F(UIImageTest, FilledImagesCoverTheirShareAlongALineOrAroundTheCentre) {
    image_->type = ImageType::filled;
    struct Case {
        FillMethod method;
        float amount;
        int origin;
    };
    for (const Case c : {Case{FillMethod::horizontal, 0.3f, 0}, Case{FillMethod::vertical, 0.6f, 1},
                         Case{FillMethod::radial360, 0.25f, 0}, Case{FillMethod::radial360, 0.75f, 2},
                         Case{FillMethod::radial360, 1, 3}}) {
        image_->fillMethod = c.method;
        image_->fillAmount = c.amount;
        image_->fillOrigin = c.origin;
        // The share holds whatever the origin: a quarter of the circle is 5,000 of the 20,000
        // square units. The tolerance of 1 leaves room for rounding in the radial corners.
        EXPECT_NEAR(area(mesh()), 200 * 100 * c.amount, 1) << static_cast<int>(c.method) << " " << c.amount;
    }
    image_->fillAmount = 0;
    EXPECT_TRUE(mesh().indices.empty());
    // A quarter turn clockwise from the top covers the top-right quarter.
    image_->fillAmount = 0.25f;
    // The fill method is still radial, left so by the last case of the loop.
    image_->fillOrigin = 2;
    Vector2 sum;
    const UIMesh quarter = mesh();
    for (const UIVertex& v : quarter.vertices) sum += v.position;
    // The mean of the vertices is not the exact centre of the area, but it tells the quarters
    // apart: this quarter's corners reach from the middle (100, 50) to (200, 100), so the mean
    // lies beyond the middle on both axes.
    sum /= static_cast<float>(quarter.vertices.size());
    EXPECT_GT(sum.x, 100);
    EXPECT_GT(sum.y, 50);
    // A bar of plain colour, with no picture, fills its share too.
    image_->sprite = nullptr;
    image_->fillMethod = FillMethod::horizontal;
    image_->fillOrigin = 0;
    image_->fillAmount = 0.4f;
    EXPECT_NEAR(area(mesh()), 200 * 100 * 0.4f, 1);
    image_->fillAmount = 0;
    EXPECT_TRUE(mesh().indices.empty());
}

TEST_F(UIImageTest, AWorldCanvasIsHitWhereTheCameraSeesIt) {
    SceneObject& eye = world().createObject("Camera");
    eye.transform().setPosition({0, 0, -10});
    eye.setTag("MainCamera");
    Camera& camera = eye.addComponent<Camera>();
    SceneObject& board = world().createObject("Board");
    board.addComponent<RectTransform>().sizeDelta = {400, 200};
    board.transform().setLocalScale({0.01f, 0.01f, 0.01f});  // 4 by 2 world units
    board.addComponent<Canvas>().renderMode = RenderMode::worldSpace;
    board.addComponent<GraphicRaycaster>();
    RectTransform& sign =
        rect(*board.getComponent<Canvas>(), "Sign", {1, 0.5f}, {1, 0.5f}, {-50, 0}, {100, 100});
    sign.sceneObject().addComponent<ui::Image>();
    board.addComponent<EventSystem>();
    // The points to test are found by projecting world positions through the same camera, so no
    // pixel coordinates are written here.
    const Vector3 onSign = camera.worldToScreenPoint(sign.transform().position());
    const Vector3 offSign = camera.worldToScreenPoint(board.transform().position());
    std::vector<RaycastHit> hits;
    EventSystem::current()->raycastAll({onSign.x, onSign.y}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, &sign.sceneObject());
    // `hits` still holds the sign from the first call, so the empty result also shows that a cast
    // replaces the list instead of adding to it.
    EventSystem::current()->raycastAll({offSign.x, offSign.y}, hits);
    EXPECT_TRUE(hits.empty());
    // The sign is anchored to the right edge, 200 units from the centre, and moved back by 50: 150
    // units at a scale of 0.01 are 1.5. It spans 100 to 200 units, which leaves the board's centre
    // outside it.
    EXPECT_FLOAT_EQ(sign.transform().position().x, 1.5f);
}
