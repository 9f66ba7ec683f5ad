/*
 * Checks how classes are described at run time: their names, bases, fields, operations and update
 * order. Small components describe themselves and are registered; the tests then look members up
 * by name and use them on live components. The shared journal shows in which order the updates
 * ran.
 */
#include <gtest/gtest.h>

#include "engine/scene/Probe.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::TypeInfo;

class TypedBase : public engine::Component {
public:
    int level = 1;
    std::string title = "base";
    static void describe(engine::Type<TypedBase>& type) {
        // TypedLeaf sets no order of its own and so inherits the -5.
        type.field<&TypedBase::level>("level").field<&TypedBase::title>("title").updateOrder(-5);
        type.operation<&TypedBase::rise>("rise");
    }
    void rise() { ++level; }
    void update() override { journal().lines.push_back(sceneObject().name()); }
};

// Not registered: its registered base is found all the same.
class TypedMiddle : public TypedBase {};

// Describes its own field and no more; level, title and rise come from TypedBase, past the
// unregistered TypedMiddle.
class TypedLeaf final : public TypedMiddle {
public:
    float speed = 2;
    static void describe(engine::Type<TypedLeaf>& type) { type.field<&TypedLeaf::speed>("speed"); }
};

class LateRunner final : public engine::Component {
public:
    static void describe(engine::Type<LateRunner>& type) { type.updateOrder(10); }
    void update() override { journal().lines.push_back(sceneObject().name()); }
};

// Its Object part does not start the class, and it hears of every write through its description.
class Tally {
public:
    virtual ~Tally() = default;
    int tallied = 0;
};
class Heard final : public Tally, public engine::Component {
public:
    float pitch = 1;
    std::string tune = "hum";
    int changes = 0;
    static void describe(engine::Type<Heard>& type) {
        // &Heard::tallied is by type a pointer to a member of Tally, which is no Object, so access
        // has to go from the Object to Heard and on to its Tally part.
        type.field<&Heard::pitch>("pitch").field<&Heard::tune>("tune").field<&Heard::tallied>("tallied");
    }
    // Called for each write made through a field's description, not for a plain assignment to a
    // member.
    void valuesChanged() { ++changes; }
};

ENGINE_REGISTER(TypedBase);
ENGINE_REGISTER(Heard);
ENGINE_REGISTER(TypedLeaf);
ENGINE_REGISTER(LateRunner);

TEST(TypeNames, DropNamespacesFromSourceAndMangledNames) {
    // Mangled names differ between compilers, so those rows take theirs from typeid. In the last
    // row the outer namespace goes and the one inside the angle brackets stays.
    const std::pair<std::string, std::string> table[] = {
        {"Beacon", "Beacon"},
        {"game::ui::Beacon", "Beacon"},
        {typeid(engine::SceneObject).name(), "SceneObject"},
        {typeid(TypedLeaf).name(), "TypedLeaf"},
        {"engine::Ref<game::Beacon>", "Ref<game::Beacon>"},
    };
    for (const auto& [given, expected] : table)
        EXPECT_EQ(engine::detail::unqualifiedName(given), expected) << given;
}

TEST(TypeRegistry, FindsClassesByNameAndTypeAndInheritsFromTheNearestRegisteredBase) {
    const TypeInfo* leaf = TypeInfo::find("TypedLeaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf, TypeInfo::find(typeid(TypedLeaf)));
    EXPECT_EQ(TypeInfo::find("TypedMiddle"), nullptr);
    EXPECT_EQ(leaf->base(), &engine::Type<TypedBase>::info());
    EXPECT_TRUE(leaf->isA(engine::Type<TypedBase>::info()));
    EXPECT_EQ(leaf->category(), TypeInfo::Category::component);
    std::vector<std::string> names;
    for (const engine::FieldInfo* field : leaf->fields()) names.push_back(field->name());
    EXPECT_EQ(names, (std::vector<std::string>{"level", "title", "speed"}));
    EXPECT_NE(leaf->findOperation("rise"), nullptr);
    EXPECT_EQ(leaf->updateOrder(), -5);
    EXPECT_TRUE(leaf->hasUpdate());
    EXPECT_FALSE(leaf->hasLateUpdate());
}

using Types = testing_support::WorldFixture;

TEST_F(Types, FieldsHaveTypedAccessAndMessageValues) {
    TypedLeaf& leaf = world().createObject("leaf").addComponent<TypedLeaf>();
    const TypeInfo& type = *leaf.type();
    engine::Object* owner = &leaf;
    const engine::FieldInfo& level = *type.findField("level");
    EXPECT_TRUE(level.set(owner, 4));
    // A value of the wrong type is refused and the 4 stays.
    EXPECT_FALSE(level.set(owner, "four"));
    EXPECT_EQ(level.get(owner).asInt(), 4);
    ASSERT_NE(level.as<int>(owner), nullptr);
    // The typed pointer is given for the field's own type; an int field is not handed out as a
    // float.
    EXPECT_EQ(level.as<float>(owner), nullptr);
    *type.findField("speed")->as<float>(owner) = 9;
    EXPECT_EQ(leaf.speed, 9);
    type.findOperation("rise")->invoke(leaf, {});
    EXPECT_EQ(leaf.level, 5);
}

TEST_F(Types, FieldsFindTheirMembersWhereverTheObjectLiesAndTheOwnerHearsOfEveryWrite) {
    engine::SceneObject& object = world().createObject("heard");
    Heard& heard = object.addComponent<Heard>();
    engine::Object* owner = &heard;
    // The premise of the test: were both addresses the same, a missing pointer adjustment would go
    // unnoticed.
    ASSERT_NE(static_cast<void*>(owner), static_cast<void*>(&heard));
    const TypeInfo& type = *heard.type();
    EXPECT_TRUE(type.findField("pitch")->set(owner, 3.5f));
    EXPECT_TRUE(type.findField("tune")->set(owner, "drone"));
    EXPECT_TRUE(type.findField("tallied")->set(owner, 7));
    EXPECT_EQ(heard.changes, 3);
    EXPECT_EQ(heard.pitch, 3.5f);
    EXPECT_EQ(heard.tune, "drone");
    EXPECT_EQ(heard.tallied, 7);
    EXPECT_EQ(type.findField("tune")->get(owner).asText(), "drone");
    EXPECT_EQ(type.findField("tallied")->as<int>(owner), &heard.tallied);
    // Tells the owner of a write made past set(), such as one through the pointer from as(); no
    // value needs to have changed.
    type.findField("pitch")->wrote(owner);
    EXPECT_EQ(heard.changes, 4);

    // A copy carries every field, and each write is heard by the copy.
    const Heard& copy = *world().instantiate(object).getComponent<Heard>();
    EXPECT_EQ(copy.pitch, 3.5f);
    EXPECT_EQ(copy.tune, "drone");
    EXPECT_EQ(copy.tallied, 7);
    // One for each described field. The count is the copy's own: the source stands at 4 by now.
    EXPECT_EQ(copy.changes, 3);

    // A class without the hook is written all the same.
    TypedLeaf& leaf = world().createObject("leaf").addComponent<TypedLeaf>();
    EXPECT_TRUE(leaf.type()->findField("title")->set(&leaf, "leaf"));
    EXPECT_EQ(leaf.title, "leaf");
}

TEST_F(Types, UpdateOrderOfTheClassComesBeforeTheOrderOfEnabling) {
    // Created in the opposite order, so that the update orders, -5 before 10, are what puts early
    // first.
    world().createObject("late").addComponent<LateRunner>();
    world().createObject("early").addComponent<TypedLeaf>();
    step();
    EXPECT_EQ(journal().lines, (std::vector<std::string>{"early", "late"}));
}

}  // namespace
}  // namespace scene_tests
