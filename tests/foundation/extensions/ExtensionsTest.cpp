/*
 * Checks text parsing and escaping, UTF-16 conversion, natural sorting, colour conversion and
 * helpers for lists and scene trees. The text and colour tests compare results for literal inputs.
 * The tree tests share a fixture with A and B under Root and Deep under A, and they search,
 * destroy and copy objects in that live world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/World.hpp"
#include "foundation/extensions/ColorUtilities.hpp"
#include "foundation/extensions/IListExtensions.hpp"
#include "foundation/extensions/NaturalStringComparer.hpp"
#include "foundation/extensions/StringExtensions.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using engine::Vector3;

TEST(StringExtensions, ToVector3NeedsTheParentheses) {
    // Spaces around the parentheses are ignored, as are those after the commas in the next case.
    EXPECT_EQ(StringExtensions::ToVector3(" (0.5,1,2) "), (Vector3{0.5f, 1, 2}));
    EXPECT_EQ(StringExtensions::ToVector3("(1.5, 2, -3)"), (Vector3{1.5f, 2, -3}));
    // A part that is not a number reads as 0, and the others are still used.
    EXPECT_EQ(StringExtensions::ToVector3("(a, 1, 2)"), (Vector3{0, 1, 2}));
    // Without parentheses the first number is lost, the others move up and the last place is 0.
    EXPECT_EQ(StringExtensions::ToVector3("1, 2, 3"), (Vector3{2, 3, 0}));
    EXPECT_EQ(StringExtensions::ToVector3(""), (Vector3{0, 0, 0}));
}

TEST(StringExtensions, XmlEscapes) {
    // An ampersand alone leaves the text as it is. Once a character such as the less-than sign is
    // present, ampersands are escaped too.
    EXPECT_EQ(StringExtensions::EscapeXML("a & b"), "a & b");
    EXPECT_EQ(StringExtensions::EscapeXML("a < b & c"), "a &lt; b &amp; c");
    EXPECT_EQ(StringExtensions::EscapeXML("\"x\" > 'y'"), "&quot;x&quot; &gt; &apos;y&apos;");
    // The ampersand produced here is not read again with the letters behind it, so each call
    // undoes one level of escaping.
    EXPECT_EQ(StringExtensions::UnEscapeXML("&amp;lt;"), "&lt;");
    EXPECT_EQ(StringExtensions::UnEscapeXML("&lt;b&gt; &quot;&apos;"), "<b> \"'");
}

TEST(StringExtensions, BytesAreUtf16LittleEndian) {
    EXPECT_EQ(StringExtensions::StringToBytes("A"), (std::vector<std::uint8_t>{65, 0}));
    // The euro sign is U+20AC: three bytes in UTF-8 but one 16-bit unit, stored low byte first.
    EXPECT_EQ(StringExtensions::StringToBytes("\xE2\x82\xAC"), (std::vector<std::uint8_t>{0xAC, 0x20}));
    // The 66 is half a unit, so the odd last byte is dropped.
    EXPECT_EQ(StringExtensions::BytesToString(std::vector<std::uint8_t>{65, 0, 66}), "A");
    // This character lies above U+FFFF and becomes two 16-bit units, which the way back must join
    // again.
    std::string emoji = "\xF0\x9F\x98\x80 ok";
    EXPECT_EQ(StringExtensions::BytesToString(StringExtensions::StringToBytes(emoji)), emoji);
}

TEST(NaturalStringComparer, DigitRunsCompareAsNumbers) {
    NaturalStringComparer compare;
    EXPECT_LT(compare.Compare("file9", "file10"), 0);
    EXPECT_GT(compare.Compare("b", "a10"), 0);
    // Where one text ends first, the longer one comes first, unlike in plain string order. Spaces
    // do not count, so the next pair is equal.
    EXPECT_LT(compare.Compare("a1", "a"), 0);
    EXPECT_EQ(compare.Compare("a 1", "a1"), 0);
    EXPECT_EQ(compare.Compare("x", "x"), 0);
    std::vector<std::string> names{"item10", "item2", "item1"};
    std::sort(names.begin(), names.end(), [&](auto& a, auto& b) { return compare.Compare(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"item1", "item2", "item10"}));
    compare.Dispose();
}

TEST(ColorUtilities, ChannelsOver255) {
    engine::Color c = ColorUtilities::FromRGBCode(255, 0, 128, 255);
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.b, 128.0f / 255);
    // Channels are not clamped: 510 / 255 gives 2.
    EXPECT_EQ(ColorUtilities::FromRGBCode(510, 0, 0, 0).r, 2);
}

class TreeTest : public ::testing::Test {
protected:
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    engine::SceneObject& root = world.createObject("Root");
    // Each parent must be declared above its children, whose initialisers use its transform.
    engine::SceneObject& a = world.createObject("A", &root.transform());
    engine::SceneObject& deep = world.createObject("Deep", &a.transform());
    engine::SceneObject& b = world.createObject("B", &root.transform());
};

TEST_F(TreeTest, SearchesBelowAnObject) {
    // This search includes the starting transform, reaches every depth and respects case.
    // FindChildByName below ignores case but stops at direct children.
    EXPECT_EQ(TransformExtensions::FindChildTransform(root.transform(), "Root"), &root.transform());
    EXPECT_EQ(TransformExtensions::FindChildTransform(root.transform(), "Deep"), &deep.transform());
    EXPECT_EQ(TransformExtensions::FindChildTransform(root.transform(), "deep"), nullptr);
    EXPECT_EQ(EntityExtensions::FindChildByName(root, "a"), &a);
    EXPECT_EQ(EntityExtensions::FindChildByName(root, "Deep"), nullptr);
    a.setActive(false);
    // With A inactive, neither it nor Deep below it is listed.
    EXPECT_EQ(TransformExtensions::GetChildTransforms(root.transform()),
              std::vector<engine::Transform*>{&b.transform()});
}

TEST_F(TreeTest, ChildrenInBulk) {
    EntityExtensions::SetActiveInChildren(root, false);
    EXPECT_FALSE(a.isActive() || b.isActive());
    // A Ref turns false once its object is gone, so it can be tested after the step that ends the
    // frame. Deep goes together with its parent A.
    engine::Ref<engine::SceneObject> refA(&a), refB(&b), refDeep(&deep);
    TransformExtensions::DestroyChildren(root.transform());
    EXPECT_TRUE(refA);  // until the end of the frame
    logged.step();
    EXPECT_FALSE(refA || refB || refDeep);
    EXPECT_TRUE(root.isAlive());
}

TEST_F(TreeTest, CopiesPlacedUnderAnObject) {
    root.transform().setPosition({10, 0, 0});
    engine::SceneObject& copy = EntityExtensions::InstantiateAsChild(root, b, {1, 2, 3});
    EXPECT_EQ(copy.transform().parent(), &root.transform());
    // The position is in world space: as a local offset under Root it would give 11, 2, 3. Without
    // one, the copy lands where Root is.
    EXPECT_EQ(copy.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(EntityExtensions::InstantiateAsChild(root, b).transform().position(), (Vector3{10, 0, 0}));
}

TEST_F(TreeTest, ShuffleKeepsTheItems) {
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    IListExtensions::Shuffle(std::span<int>(items));
    // The shuffled order is random, so only lost or doubled items can be detected.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace Tarnwick
