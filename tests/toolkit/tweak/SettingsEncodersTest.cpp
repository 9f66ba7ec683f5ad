/*
 * Sends settings through their byte form and through the components that read and apply them.
 * SettingsCodec packs either a list of records or a plain text into one message, and decoding
 * gives an empty result for the malformed input tried here. An encoder component writes its
 * subject's state into a table with Encode(), applies one with Decode(), and answers HasUpdated()
 * by comparing the present state with the one last recorded. Encode() records; whether Decode()
 * does too depends on the encoder, and the tests pin that down for each.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/tweak/NetworkSettingsEncoders.hpp"
#include "toolkit/tweak/NodeData.hpp"

namespace Tarnwick {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bool under "b" must stay the entry written first: the malformed cases below reckon byte
// positions from it and from the length of nodeId.
NodeData everyKind() {
    return {"Root\\Cam\\:Camera",
            {{"b", true},
             {"i", std::int32_t{-7}},
             {"f", 2.5f},
             {"d", 1e300},
             {"e", EnumValue{3}},
             {"v2", Vector2Serializable({1, 2})},
             {"v3", Vector3Serializable({1, 2, 3})},
             {"v4", Vector4Serializable({1, 2, 3, 4})},
             {"q", QuaternionSerializable({0, 0, 0.6f, 0.8f})},
             {"r", RectSerializable({1, 2, 30, 40})}}};
}

TEST(SettingsCodec, RecordsAndTextComeBackAsTheyWent) {
    // The second record has no entries, so an empty table must survive the trip as well.
    std::vector<NodeData> records{everyKind(), {"empty", {}}};
    auto decoded = SettingsCodec::decode(SettingsCodec::encode(records));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<std::vector<NodeData>>(*decoded), records);

    auto text = SettingsCodec::decode(SettingsCodec::encode(std::string("SaveToDisk")));
    ASSERT_TRUE(text);
    EXPECT_EQ(std::get<std::string>(*text), "SaveToDisk");
}

TEST(SettingsCodec, AnythingButOneWholeMessageIsUndecodable) {
    const Bytes good = SettingsCodec::encode(std::vector<NodeData>{everyKind()});
    // Damages a fresh copy of the good message, so each such case holds one fault and the others
    // cannot hide it.
    auto with = [&](auto change) {
        Bytes copy = good;
        change(copy);
        return copy;
    };
    // The cases lean on the layout: byte 4 is the message kind, bytes 5 to 8 count the records,
    // and the first name's length starts at byte 9.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"text instead of a mark", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"unknown message kind", with([](Bytes& b) { b[4] = 9; })},
        {"cut short", with([](Bytes& b) { b.resize(b.size() - 3); })},
        {"bytes left over", with([](Bytes& b) { b.push_back(0); })},
        {"a count far past the end", with([](Bytes& b) { b[5] = b[6] = b[7] = b[8] = 0xff; })},
        {"a name longer than the message", with([](Bytes& b) { b[9] = 0xf0; })},
        {"an unknown value kind", with([](Bytes& b) {
             // the first entry's kind byte follows the name, the entry count and the first key "b"
             std::size_t at = 5 + 4 + 4 + everyKind().nodeId.size() + 4 + 4 + 1;
             b[at] = 42;
         })},
        {"a bool that is neither", with([](Bytes& b) {
             // With the 16 characters of nodeId the sum is 5 + 4 + 4 + 16 + 4 + 4 + 1 + 1 = 39,
             // the bool's value, one past its kind byte at 38.
             std::size_t at = 5 + 4 + 4 + everyKind().nodeId.size() + 4 + 4 + 1 + 1;
             b[at] = 2;
         })},
        {"half a message, as a split read gives", Bytes(good.begin(), good.begin() + good.size() / 2)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(SettingsCodec::decode(bytes)) << name;
}

class SettingsEncoders : public testing_support::WorldFixture {};

TEST_F(SettingsEncoders, IdentifierIsThePathFromTheRootAndTheEncoder) {
    auto& root = world().createObject("Rig");
    auto& parent = world().createObject("Arm", &root.transform());
    auto& cam = world().createObject("Eye", &parent.transform());
    cam.addComponent<engine::Camera>();
    auto& node = cam.addComponent<NetworkSettingsCameraEncoder>();
    EXPECT_EQ(node.Identifier(), "Rig\\Arm\\Eye\\:Camera");

    auto& other = world().createObject("Other").addComponent<NetworkSettingsTransformEncoder>();
    // An override replaces the whole identifier, path and encoder type alike.
    other.overrideIdentifier = "chosen";
    EXPECT_EQ(other.Identifier(), "chosen");
}

TEST_F(SettingsEncoders, TransformCountsRealMovesAndTakesEachScaleFromItsKey) {
    auto& object = world().createObject("Box");
    auto& node = object.addComponent<NetworkSettingsTransformEncoder>();
    EXPECT_TRUE(node.HasUpdated()) << "nothing recorded yet";
    // Called for its side effect: it records the present state, which the next check compares
    // against.
    node.Encode();
    EXPECT_FALSE(node.HasUpdated());

    object.transform().setLocalPosition({0.0005f, 0, 0});
    object.transform().setLocalScale({1.0005f, 1, 1});
    EXPECT_FALSE(node.HasUpdated()) << "under the threshold";
    object.transform().setLocalPosition({0.01f, 0, 0});
    EXPECT_TRUE(node.HasUpdated());

    // The table keeps the moved position, and its scale gets a different number for x and z with y
    // left at 1, so a decode that mixed up the axes would show.
    SettingsTable table = node.Encode();
    table["sx"] = 2.0f;
    table["sz"] = 5.0f;
    node.Decode(table);
    EXPECT_EQ(object.transform().localScale(), engine::Vector3(2, 1, 5));
    EXPECT_FALSE(node.HasUpdated()) << "a decode records";

    // The table still carries a scale of 2, 1, 5. With one rotation key gone Decode() must throw
    // before it applies anything, or the scale reset below would change.
    table.erase("rw");
    object.transform().setLocalScale({1, 1, 1});
    EXPECT_THROW(node.Decode(table), SettingsReadError);
    EXPECT_EQ(object.transform().localScale(), engine::Vector3(1, 1, 1)) << "left untouched";
}

TEST_F(SettingsEncoders, CameraIsSetOnlyFromAWholeTable) {
    auto& object = world().createObject("Cam");
    auto& camera = object.addComponent<engine::Camera>();
    auto& node = object.addComponent<NetworkSettingsCameraEncoder>();
    SettingsTable table = node.Encode();
    // Pins the number of settings carried; adding or dropping one means changing this count.
    EXPECT_EQ(table.size(), 20u);
    EXPECT_FALSE(node.HasUpdated());

    table["fieldOfView"] = 35.0f;
    // Enumerations travel as their number: 1 arrives as ClearMode::depthOnly.
    table["clearFlags"] = EnumValue{1};
    table["hdr"] = true;
    node.Decode(table);
    EXPECT_EQ(camera.fieldOfView, 35);
    EXPECT_EQ(camera.clearMode, engine::ClearMode::depthOnly);
    EXPECT_TRUE(camera.allowHDR);
    EXPECT_FALSE(node.HasUpdated());

    camera.cullingMask.bits = 1;
    EXPECT_TRUE(node.HasUpdated()) << "the culling mask is compared though not carried";
    node.Encode();

    // A valid field of view goes in beside a value of the wrong kind. Since 80 must not reach the
    // camera, every value has to be read before any is set.
    table["fieldOfView"] = 80.0f;
    table["orthographic"] = 1.0f;  // of another kind
    EXPECT_THROW(node.Decode(table), SettingsReadError);
    EXPECT_EQ(camera.fieldOfView, 35) << "untouched";
}

TEST_F(SettingsEncoders, ReflectionCarriesDescribedFieldsByName) {
    auto& object = world().createObject("Lamp");
    auto& light = object.addComponent<engine::Light>();
    auto& node = object.addComponent<NetworkSettingsReflectionEncoder>();
    node.componentType = "Light";
    // Called by hand because componentType can only be named after addComponent() has returned.
    node.awake();  // records, as at creation
    EXPECT_EQ(node.EncoderType(), "Light");
    EXPECT_FALSE(node.HasUpdated());

    light.role = engine::LightRole::fill;
    EXPECT_TRUE(node.HasUpdated()) << "an enumeration changed";
    SettingsTable table = node.Encode();
    EXPECT_EQ(std::get<EnumValue>(table.at("role")).value, 1);
    EXPECT_FALSE(table.contains("color")) << "colours do not travel";
    EXPECT_FALSE(node.HasUpdated());

    light.intensity += 0.0000001f;
    EXPECT_FALSE(node.HasUpdated()) << "floats compare approximately";

    // Unlike the transform and camera encoders, this one accepts a partial table: an unknown key
    // is passed over and an absent one leaves its field alone. A value of the wrong kind still
    // throws, as the last check shows.
    node.Decode({{"intensity", 3.0f}, {"nothing", 1.0f}, {"castShadows", false}});
    EXPECT_EQ(light.intensity, 3);
    EXPECT_FALSE(light.castShadows);
    EXPECT_EQ(light.role, engine::LightRole::fill) << "no key, no change";
    EXPECT_TRUE(node.HasUpdated()) << "a decode does not record";

    EXPECT_THROW(node.Decode({{"intensity", true}}), SettingsReadError);
}

TEST(SerializableTypes, EqualApproximatelyAndOnlyToTheirOwnKind) {
    Vector3Serializable v({1, 2, 3});
    EXPECT_TRUE(v.equals({1, 2, 3.0000001f}));
    EXPECT_FALSE(v.equals({1, 2, 3.01f}));
    EXPECT_TRUE(RectSerializable({1, 2, 3, 4}).equals({1, 2, 3, 4}));
    EXPECT_EQ(RectSerializable({1, 2, 3, 4}).value().x, 1);
    // The shared x and y and a z of 0 do not make them equal: values of different kinds never
    // match.
    EXPECT_FALSE(SettingValue(Vector2Serializable({1, 2})) == SettingValue(Vector3Serializable({1, 2, 0})));
}

}  // namespace
}  // namespace Tarnwick
