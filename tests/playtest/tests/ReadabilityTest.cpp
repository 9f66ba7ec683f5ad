/*
 * Checks how colours are judged, and how they are measured on a model. The first tests hand
 * made-up palettes, lists of colours with the share each covers, to readabilityFaults and compare
 * the exact messages. The last bakes a small mesh and checks the shares that paletteOf reads from
 * it.
 */
#include "Readability.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ModelBaker.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace playtest {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xFF8A1E becomes 1, 0.54 and 0.12.
engine::Color hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, 1};
}

// A meadow of pale grass with a muted tree and a grey rock on it.
const Terrain meadow{"meadow",
                     {{"ground", {{hex(0xB7C89E), 1}}},
                      {"tree", {{hex(0x8FAE84), 0.7f}, {hex(0x8A7462), 0.3f}}},
                      {"rock", {{hex(0xB3B0A6), 1}}}}};

// With one actor and one terrain, an empty result also means that the meadow itself raises no
// fault.
std::vector<std::string> faultsOf(const Readable& actor, const Terrain& terrain = meadow) {
    return readabilityFaults({actor}, {terrain});
}

TEST(Readability, AnActorMustBeVividAndUnlikeTheSceneryItFliesOver) {
    struct Case {
        const char* what;
        Readable actor;
        std::vector<std::string> faults;
    };
    // The cases lie on both sides of the limits: the bee's 30 % of yellow clears the 25 % for
    // vividness, while the saucer's grey half exceeds the 35 % allowed for scenery colours, though
    // its green half keeps it from being dull.
    const std::vector<Case> cases = {
        {"an orange cat with dark eyes", {"cat", {{hex(0xFF8A1E), 0.9f}, {hex(0x2A1A10), 0.1f}}}, {}},
        {"a yellow and black bee: a third vivid is enough",
         {"bee", {{hex(0xFFC21A), 0.3f}, {hex(0x1C1A22), 0.4f}, {hex(0xDDF6FF), 0.3f}}},
         {}},
        {"a brown owl",
         {"owl", {{hex(0x8A5A32), 0.7f}, {hex(0xF2DDB0), 0.3f}}},
         {"owl is dull: 0 % of it is vivid, below 25 %"}},
        {"a grey saucer with a green dome, the colours of the rocks",
         {"saucer", {{hex(0xB8C4D6), 0.5f}, {hex(0x5AF0A0), 0.5f}}},
         {"saucer wears the scenery's colours over meadow: 50 % of it, above 35 %"}},
        {"a tree that took wing",
         {"walking tree", {{hex(0x8FAE84), 1}}},
         {"walking tree is dull: 0 % of it is vivid, below 25 %",
          "walking tree wears the scenery's colours over meadow: 100 % of it, above 35 %"}},
    };
    // The comparison includes order, so the dull fault must come before the one about scenery.
    for (const Case& c : cases) EXPECT_EQ(faultsOf(c.actor), c.faults) << c.what;
}

TEST(Readability, LoudSceneryIsAFaultOfTheTerrain) {
    // A copy, so that the shared meadow stays quiet for the other test; no actor is passed, since
    // loudness is judged on the scenery alone.
    Terrain loud = meadow;
    loud.scenery.push_back({"lantern", {{hex(0xE8342C), 0.2f}, {hex(0x5E5452), 0.8f}}});
    loud.scenery.push_back({"flag", {{hex(0x3A9AF0), 0.02f}, {hex(0x8A7462), 0.98f}}});  // too small to see
    EXPECT_EQ(readabilityFaults({}, {loud}),
              std::vector<std::string>{"meadow: lantern is loud: #E8342C over 20 % of it"});
}

// The palette is what the camera sees from above: tops weigh their area, sides and bottoms nothing.
class PaletteTest : public testing_support::WorldFixture {
protected:
    // The renderer is given a pointer to this mesh, so it is kept in the fixture rather than in
    // the test body.
    engine::Mesh baked;
};

TEST_F(PaletteTest, APaletteWeighsWhatTheCameraSeesFromAbove) {
    engine::ModelBaker baker;
    // A red slab 2 x 2 seen from above, and a tall blue post of 1 x 1 whose sides show nothing.
    baker.add(
        {engine::Primitive::box, {2, 0.2f, 2}, {0, 0, 0}, engine::Quaternion::identity(), hex(0xFF0000)});
    // Its top is 1 against the slab's 4, which gives shares of 1/5 and 4/5. Were the sides
    // counted, their area of 20 would make blue the larger. At x 4 it stands clear of the slab, so
    // neither hides the other.
    baker.add({engine::Primitive::box, {1, 5, 1}, {4, 0, 0}, engine::Quaternion::identity(), hex(0x0000FF)});
    auto& mesh = world().createObject("mesh holder").addComponent<engine::MeshRenderer>();
    baker.bakeInto(baked);
    mesh.mesh = &baked;
    engine::SceneObject& root = world().createObject("model");
    // The mesh hangs on a child, so the palette has to be gathered from below the root it is asked
    // for.
    mesh.transform().setParent(&root.transform());
    root.transform().setPosition({10, 3, -2});  // where the model stands does not matter
    const Palette palette = paletteOf(root);
    ASSERT_EQ(palette.size(), 2u);
    EXPECT_NEAR(palette[0].share, 0.8f, 1e-3f);
    EXPECT_LT(colourDistance(palette[0].colour, hex(0xFF0000)), 1);
    EXPECT_NEAR(palette[1].share, 0.2f, 1e-3f);
}

}  // namespace
}  // namespace playtest
