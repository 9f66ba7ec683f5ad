/*
 * Follows data from a picture into a `VVImageStorage`, from there into the grid of a vector field,
 * and from a field into particle velocities. The fixture paints a texture pixel by pixel and gives
 * it to a storage, which processes it as its object becomes active. Later changes need a call to
 * `ProcessTexture` and, for a field, a frame in which it rebuilds its grid. The noise field takes
 * no picture and fills its grid from its own settings.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "math/bounds/VVBounds.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/fields/VVImageStorage.hpp"
#include "toolkit/fields/VectorFields.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

class FieldsTest : public testing_support::WorldFixture {
protected:
    /// An image of `w` x `h` whose pixel (x, y), y up from the bottom, has the colour given.
    engine::Texture& image(int w, int h, auto colour) {
        engine::Image picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const engine::Color32 c = colour(x, y);
                // Image rows run from the top down, so y is turned over: in a picture 8 high, y =
                // 0 is written to row 7.
                std::uint8_t* p = picture.pixel(x, h - 1 - y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        auto texture = std::make_unique<engine::Texture>(std::move(picture));
        // Bound to the texture itself and not to the pointer, so it stays valid when ownership
        // moves to the content below. The slot number in the name keeps several pictures of one
        // test apart.
        engine::Texture& made = *texture;
        world().content().add("pictures/test-" + std::to_string(made.slot()), std::move(texture));
        return made;
    }
    VVImageStorage& storage(engine::Texture& input) {
        auto& object = world().createObject("Image");
        object.setActive(false);
        auto& s = object.addComponent<VVImageStorage>();
        s.input = &input;
        object.setActive(true);
        return s;
    }
};

TEST_F(FieldsTest, StorageOverwritesItsListsAndSmoothsLuminance) {
    VVImageStorage& s = storage(image(2, 2, [](int, int) { return engine::Color32{255, 255, 255, 255}; }));
    EXPECT_FLOAT_EQ(s.GetLuminence(0, 0), 1);
    // Each pass moves the stored value a tenth of the way to the new one: from 0 to 0.1, then 0.1
    // + 0.9 * 0.1 = 0.19 on the second. `GetLuminence` gives the unsmoothed 1.
    EXPECT_NEAR(s.GetLuminenceArray()[0], 0.1f, 1e-6);
    s.ProcessTexture();
    // Still 4 entries for 2 x 2 pixels after two passes; appending would have left 8.
    EXPECT_EQ(s.colorRGB.size(), 4u);
    EXPECT_EQ(s.red.size(), 4u);
    EXPECT_NEAR(s.GetLuminenceArray()[0], 0.19f, 1e-6);
    EXPECT_TRUE(s.IsUpdated());
    step();
    // The flag lasts until the next frame has run.
    EXPECT_FALSE(s.IsUpdated());
}

TEST_F(FieldsTest, HuesLeaveOutRedEqualToGreenOrBlue) {
    // Yellow and blue have red equal to green, so both give -1; only the third pixel, pure red,
    // has a hue, which is 0.
    const engine::Color32 pixels[] = {
        {255, 255, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}};
    VVImageStorage& s = storage(image(4, 1, [&](int x, int) { return pixels[x]; }));
    // Pure green has red equal to blue: no hue either.
    EXPECT_EQ(s.GetHueArray(), (std::vector<float>{-1, -1, 0, -1}));
    EXPECT_FLOAT_EQ(s.GetRed(4 + 2, 0), 1);  // wraps to (2, 0)
    s.storeAlpha = false;
    // The first pixel is yellow, so a pass that wrote red would put 1 here. The 0.5 shows whether
    // the list was left alone.
    s.red.assign(4, 0.5f);
    s.ProcessTexture();
    EXPECT_FLOAT_EQ(s.red[0], 0.5f);  // the channels are written only all together
}

TEST_F(FieldsTest, AnImageFieldPointsDownTheBrightnessSlope) {
    // Brighter to the right: the field points left, from bright towards dark.
    VVImageStorage& s = storage(image(8, 8, [](int x, int) {
        // At most 7 * 30 = 210, which fits in a byte.
        const auto v = static_cast<std::uint8_t>(x * 30);
        return engine::Color32{v, v, v, 255};
    }));
    auto& object = world().createObject("Field");
    object.setActive(false);
    object.transform().setPosition({4, 0, 4});  // the box follows its object
    auto& box = object.addComponent<VVBounds>();
    // Centred on the object, the box runs from 0 to 8 in x and z, one unit for each pixel of the 8
    // x 8 picture.
    box.bounds = engine::Bounds({4, 0, 4}, {8, 2, 8});
    auto& field = object.addComponent<VectorImageField>();
    field.imageStorage = &s;
    field.vvbounds = &box;
    object.setActive(true);
    EXPECT_EQ(field.GetDirection({4, 0, 4}), Vector3{});  // no grid before the image is new
    // Marks the image as new again, now that the field is active; the frame that follows builds
    // the grid.
    s.ProcessTexture();
    step();
    const Vector3 d = field.GetDirection({4.2f, 0.5f, 4.2f});
    EXPECT_LT(d.x, 0);
    EXPECT_NEAR(d.z, 0, 1e-6);
    EXPECT_EQ(field.GetDirection({0, 0, 4}), Vector3{});  // on the box's face
    field.crossProductMixPercentage = 3;
    field.CalculateField();
    // A share above 1 is cut back to 1.
    EXPECT_EQ(field.crossProductMixPercentage, 1);
    const Vector3 turned = field.GetDirection({4.2f, 0.5f, 4.2f});
    EXPECT_NEAR(turned.x, 0, 1e-6);
    // At a full share the direction is turned by a quarter in the ground plane: (d.x, 0, 0)
    // becomes (0, 0, d.x).
    EXPECT_NEAR(turned.z, d.x, 1e-6);
}

TEST_F(FieldsTest, ANoiseFieldFillsAllButItsLastLayersAndParticlesFollowIt) {
    auto& object = world().createObject("Noise");
    object.setActive(false);
    auto& box = object.addComponent<VVBounds>();
    box.bounds = engine::Bounds({0, 0, 0}, {10, 10, 10});
    auto& field = object.addComponent<VectorNoiseField>();
    field.vvbounds = &box;
    field.gridnoise = 0.37f;
    auto& particles = object.addComponent<engine::ParticleSystem>();
    // Keeps the system from emitting by itself, so that the count below is just the three
    // particles set by hand.
    particles.playOnAwake = false;
    auto& follow = object.addComponent<ParticleSystemFieldFollow>();
    follow.field = &field;
    follow.pSystem = &particles;
    object.setActive(true);
    step();
    int nonZero = 0;
    for (float x = -4.5f; x < 5; x += 1)
        if (field.GetDirection({x, 0.5f, 0.5f}) != Vector3{}) ++nonZero;
    // Ten samples are taken, from -4.5 to 4.5. The last layers of the grid stay empty, so up to
    // two of them may be zero.
    EXPECT_GE(nonZero, 8);
    std::vector<engine::Particle> some(3);
    for (std::size_t i = 0; i < 3; ++i) some[i].position = {static_cast<float>(i) - 1.3f, 0.5f, 0.5f};
    particles.setParticles(some);
    step();
    EXPECT_EQ(follow.count, 3);
    // Compared exactly: the field's direction replaces the velocity and isn't blended into it.
    for (const engine::Particle& p : particles.particles())
        EXPECT_EQ(p.velocity, field.GetDirection(p.position));
}

}  // namespace
}  // namespace Tarnwick
