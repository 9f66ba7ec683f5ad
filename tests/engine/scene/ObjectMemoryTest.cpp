#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/ObjectMemory.hpp"
#include "support/AllocationCounter.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::SceneObject;
using engine::detail::NameTable;
using engine::detail::objectMemoryFigures;

class Ballast final : public engine::Component {
public:
    std::int64_t weight[11] = {};  // a size of its own among the components of the tests
    engine::Ref<SceneObject> anchor;
    static void describe(engine::Type<Ballast>& type) { type.field<&Ballast::anchor>("anchor"); }
};

ENGINE_REGISTER(Ballast);

class ObjectMemory : public testing_support::WorldFixture {
protected:
    // A template with names too long to sit inside a text, three parts and a component on each.
    void SetUp() override {
        original = &world().createTemplate("a template with a long name");
        original->addComponent<Ballast>();
        for (const char* name : {"the first part of it", "the second part of it", "the third part of it"})
            world().createTemplate(name, &original->transform()).addComponent<Ballast>().anchor = original;
    }

    /// Copies the template eight times, checks the copies, and destroys them by the end of a frame.
    void copyAndDestroy() {
        std::array<SceneObject*, 8> made{};
        for (SceneObject*& copy : made) copy = &world().instantiate(*original);
        for (SceneObject* copy : made) {
            ASSERT_EQ(copy->name(), "a template with a long name(Clone)");
            ASSERT_EQ(copy->transform().childCount(), 3u);
            const SceneObject& part = copy->transform().child(1).sceneObject();
            ASSERT_EQ(part.name(), "the second part of it");
            ASSERT_EQ(part.getComponent<Ballast>()->anchor.get(), copy) << "pointed into the copy";
        }
        EXPECT_NE(world().find("a template with a long name(Clone)"), nullptr);
        for (SceneObject* copy : made) world().destroy(*copy);
        step();
        EXPECT_EQ(world().find("a template with a long name(Clone)"), nullptr);
    }

    SceneObject* original = nullptr;
};

// As pools and spawners do: the copies made once the first ones are gone take their memory, their
// names and their lists again.
TEST_F(ObjectMemory, CopiesMadeAgainTakeNothingFromTheHeapOnceWarm) {
    copyAndDestroy();
    copyAndDestroy();
    const engine::detail::ObjectMemoryFigures before = objectMemoryFigures(sizeof(Ballast));
    std::size_t allocations = 0;
    {
        const testing_support::AllocationCounter counter;
        copyAndDestroy();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    const engine::detail::ObjectMemoryFigures after = objectMemoryFigures(sizeof(Ballast));
    EXPECT_EQ(after.lent, before.lent) << "every block lent was given back";
    EXPECT_GE(after.spare, 32u) << "the 32 components of a round wait for the next";
}

// A name is the object's own however many bear the same text; the texts no one bears go in time.
TEST_F(ObjectMemory, NamesAreSharedButEachObjectKeepsItsOwn) {
    SceneObject& copy = world().instantiate(*original);
    SceneObject& part = copy.transform().child(0).sceneObject();
    part.setName("renamed part with a long name");
    EXPECT_EQ(original->transform().child(0).sceneObject().name(), "the first part of it");
    EXPECT_EQ(world().find("renamed part with a long name"), &part);
    EXPECT_EQ(world().find("the first part of it"), nullptr) << "templates are not looked up";
    part.setName("");
    EXPECT_EQ(part.name(), "");

    const std::size_t kept = NameTable::size();
    for (int i = 0; i < 10000; ++i) {
        SceneObject& object =
            world().createObject("a name made for one object only, number " + std::to_string(i));
        world().destroy(object);
    }
    step();
    EXPECT_LE(NameTable::unborne(), 4096u + 1);
    EXPECT_LT(NameTable::size(), kept + 4096 + 2) << "names of objects gone do not pile up";
    EXPECT_EQ(copy.name(), "a template with a long name(Clone)");
}

}  // namespace
}  // namespace scene_tests
