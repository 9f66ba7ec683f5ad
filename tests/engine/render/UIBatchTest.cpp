/*
 * Draws quads through the renderer's UIBatch and checks both the pixels and the number of draw
 * calls. Each test gives the painter a function, and drawFrame steps the world, whose draw phase
 * runs that function between beginScreen and flush. The pixels are then read from the captured
 * frame, and the draw calls from the batch afterwards.
 */
#include "engine/render/UIBatch.hpp"

#include "engine/render/RenderFixture.hpp"
#include "engine/render/Texture.hpp"

using namespace engine;

namespace {
class UIBatchTest : public rendertest::PixelFixture {
protected:
    /// The interface draws after the cameras, inside the draw phase, as the interface's own system will.
    struct Painter : WorldSystem {
        // Must be set before the first drawFrame, since calling an empty std::function throws.
        // What it captures by reference has to live until the frame is drawn.
        std::function<void(UIBatch&)> paint;
        Renderer* renderer = nullptr;
        void draw() override {
            renderer->ui().beginScreen();
            paint(renderer->ui());
            // Sends what is still gathered, so that the quads are in the frame when paint has
            // returned.
            renderer->ui().flush();
        }
    };

    UIBatchTest() {
        camera({0, 0, -10}).backgroundColor = Color::black();
        painter_ = std::make_shared<Painter>();
        painter_->renderer = &renderer();
        // The base fixture has already added the renderer, so the painter is added behind it.
        world().addSystem(painter_);
    }
    std::shared_ptr<Painter> painter_;
};
}  // namespace

TEST_F(UIBatchTest, QuadsLandInScreenPixelsFromTheBottomLeftAndTheClipCutsThem) {
    painter_->paint = [](UIBatch& ui) {
        ui.quad(nullptr, Rect(0, 0, 40, 20), Rect(0, 0, 1, 1), Color32(255, 0, 0));
        // The clip runs from x = 100 to 110 and the green quad from 90 to 130, so 95 and 115 are
        // inside the quad but cut away.
        ui.setClip(Rect(100, 0, 10, 90));
        ui.quad(nullptr, Rect(90, 30, 40, 20), Rect(0, 0, 1, 1), Color32(0, 255, 0));
        ui.setClip(std::nullopt);
    };
    const Image frame = drawFrame();
    EXPECT_EQ(at(frame, 5, 5).r, 255);
    EXPECT_EQ(at(frame, 5, 30).r, 0);
    EXPECT_EQ(at(frame, 105, 40).g, 255);
    EXPECT_EQ(at(frame, 95, 40).g, 0);   // left of the clip
    EXPECT_EQ(at(frame, 115, 40).g, 0);  // right of it
}

TEST_F(UIBatchTest, OneTextureAndOneClipMakeOneDrawCall) {
    Texture picture(Image(2, 2));
    painter_->paint = [&picture](UIBatch& ui) {
        for (int i = 0; i < 20; ++i)
            ui.quad(&picture, Rect(i * 5.0f, 0, 4, 4), Rect(0, 0, 1, 1), Color32(255, 255, 255));
        // No texture is a change from the picture, so this quad ends the batch: 20 quads in one
        // call and this one in a second.
        ui.quad(nullptr, Rect(0, 50, 4, 4), Rect(0, 0, 1, 1), Color32(255, 255, 255));
    };
    drawFrame();
    EXPECT_EQ(renderer().ui().drawCalls(), 2);
}

TEST_F(UIBatchTest, TexturedQuadsShowTheirPictureTimesTheirColour) {
    Image half(2, 1);
    half.rgba = {255, 255, 255, 255, 0, 0, 255, 255};  // white, then blue
    Texture picture(half);
    picture.smooth = false;
    painter_->paint = [&picture](UIBatch& ui) {
        // Channels multiply: white times yellow stays yellow, and blue (0, 0, 255) times (255,
        // 255, 0) leaves nothing, so the right half is black.
        ui.quad(&picture, Rect(0, 0, 80, 40), Rect(0, 0, 1, 1), Color32(255, 255, 0));
    };
    const Image frame = drawFrame();
    const Color32 left = at(frame, 10, 10), right = at(frame, 70, 10);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 255);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(right.b, 0);  // blue times yellow
}

TEST_F(UIBatchTest, WhollyClearTrianglesAreLeftOutAndFadingOnesKept) {
    Image white(2, 2);
    // A white picture leaves the vertex colours as they are.
    white.rgba.assign(white.rgba.size(), 255);
    Texture picture(white);
    painter_->paint = [&picture](UIBatch& ui) {
        ui.quad(&picture, Rect(0, 0, 4, 4), Rect(0, 0, 1, 1), Color32(255, 255, 255));
        // A clear touch-catcher over the whole screen, in another texture: neither drawn nor a
        // break in the batch.
        ui.quad(nullptr, Rect(0, 0, 160, 90), Rect(0, 0, 1, 1), Color32(0, 255, 0, 0));
        ui.quad(&picture, Rect(10, 0, 4, 4), Rect(0, 0, 1, 1), Color32(255, 255, 255));
        // A fade to one opaque corner (bottom right): the triangle that holds it stays.
        const Color32 clear(255, 0, 0, 0), red(255, 0, 0, 255);
        const UIBatch::Vertex corners[4] = {{{100, 0}, clear, {0, 0}},
                                            {{100, 40}, clear, {0, 1}},
                                            {{140, 40}, clear, {1, 1}},
                                            {{140, 0}, red, {1, 0}}};
        // The first triangle has three clear corners and is dropped; the second holds the red
        // corner and stays. At (138, 2) the red corner weighs about 0.9, so red reads near 230
        // over black.
        static constexpr std::uint16_t order[6] = {0, 1, 2, 0, 2, 3};
        ui.add(&picture, corners, order);
    };
    const Image frame = drawFrame();
    // Had the clear quad counted, the change of texture and back would have made three calls.
    EXPECT_EQ(renderer().ui().drawCalls(), 1);
    EXPECT_EQ(at(frame, 50, 50).g, 0);
    EXPECT_GT(at(frame, 138, 2).r, 200);
    EXPECT_EQ(at(frame, 102, 38).r, 0);
}
