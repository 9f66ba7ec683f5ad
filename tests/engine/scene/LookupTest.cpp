/*
 * Builds small scenes in a fixture's world and checks which objects and components the lookups
 * return, by type, tag, name and path. The first tests change the scene between lookups, so an
 * answer held over from an earlier state would show. The later ones repeat the same lookups, to
 * see that the answers stay equal and that a second round takes no memory from the heap.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "engine/scene/Probe.hpp"
#include "support/AllocationCounter.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::SceneObject;

// An interface with no tie to engine::Component, so a lookup by it has to match on what a
// component also derives from.
struct Damageable {
    virtual ~Damageable() = default;
    virtual int armour() const = 0;
};

// Component comes first and the interface second, so a Damageable pointer to this object need not
// hold the same address as the component pointer.
class LookupTarget : public engine::Component, public Damageable {
public:
    int armour() const override { return 3; }
};

class LookupSpecialTarget final : public LookupTarget {};

using Lookups = testing_support::WorldFixture;

TEST_F(Lookups, ByTypeMatchBasesAndInterfacesAndKeepUpWithTheScene) {
    EXPECT_EQ(world().findObjectOfType<LookupTarget>(), nullptr);
    SceneObject& first = world().createObject("first");
    first.setActive(false);
    LookupSpecialTarget& special = first.addComponent<LookupSpecialTarget>();
    // The component exists, but its object is inactive and the plain lookup passes over it; the
    // call below finds it because its second argument is true.
    EXPECT_EQ(world().findObjectOfType<LookupTarget>(), nullptr) << "active objects only";
    std::vector<Damageable*> all;
    world().findObjectsOfType(all, true);
    EXPECT_EQ(all, (std::vector<Damageable*>{&special}));
    first.setActive(true);
    LookupTarget& plain = world().createObject("second").addComponent<LookupTarget>();
    EXPECT_EQ(world().findObjectOfType<Damageable>(), &special);
    // With the first match gone the answer must move on to the second object, not stay at the
    // destroyed one.
    world().destroyImmediate(first);
    EXPECT_EQ(world().findObjectOfType<Damageable>(), &plain);
    world().createTemplate("template").addComponent<LookupTarget>();
    // Emptied so that the size below counts this call alone: one component on "second", none from
    // the destroyed object or the template.
    all.clear();
    world().findObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u) << "templates are not in the scene";
}

// The tree is root with children a and b, and deep under a. Depth first means deep's component is
// met before b's, although b is nearer to the root.
TEST_F(Lookups, BelowAnObjectItselfFirstThenDepthFirst) {
    SceneObject& root = world().createObject("root");
    SceneObject& a = world().createObject("a", &root.transform());
    SceneObject& deep = world().createObject("deep", &a.transform());
    SceneObject& b = world().createObject("b", &root.transform());
    LookupTarget& inDeep = deep.addComponent<LookupTarget>();
    LookupTarget& inB = b.addComponent<LookupTarget>();
    EXPECT_EQ(root.getComponentInChildren<LookupTarget>(), &inDeep);
    // Deactivating a hides deep as well, so the default search falls through to b while the search
    // with true still gives deep's.
    a.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<LookupTarget>(), &inB);
    EXPECT_EQ(root.getComponentInChildren<LookupTarget>(true), &inDeep);
    std::vector<Damageable*> found;
    root.getComponentsInChildren(found, true);
    EXPECT_EQ(found, (std::vector<Damageable*>{&inDeep, &inB}));
    // The upward search starts at the object itself, and finds the component here although a, the
    // parent, is inactive.
    EXPECT_EQ(deep.getComponentInParent<LookupTarget>(), &inDeep);
    EXPECT_EQ(a.getComponentInParent<LookupTarget>(), nullptr);
    LookupTarget& onRoot = root.addComponent<LookupTarget>();
    EXPECT_EQ(a.getComponentInParent<LookupTarget>(), &onRoot);
    EXPECT_EQ(root.getComponentInChildren<LookupTarget>(), &onRoot);
}

// Many concrete classes, each asked twice for several targets, the second answer kept from the first.
template <int N>
class Numbered : public std::conditional_t<N % 2 == 0, LookupTarget, engine::Component> {};

// The fold over the comma runs left to right, so the components are added in the order of their
// numbers and the last number ends up last.
template <int... N>
void addNumbered(SceneObject& object, std::integer_sequence<int, N...>) {
    (object.addComponent<Numbered<N>>(), ...);
}

// Of the numbers 0 to 39 the 20 even ones derive from LookupTarget and so carry the interface; the
// 20 odd ones are bare components and must be left out.
TEST_F(Lookups, ByTypeGiveTheSameAnswerEveryTimeForManyClasses) {
    SceneObject& object = world().createObject("many");
    addNumbered(object, std::make_integer_sequence<int, 40>{});
    for (int round = 0; round < 2; ++round) {
        std::vector<Damageable*> interfaces;
        object.getComponents(interfaces);
        // An assertion that ends the test, because the loop further down indexes this list by the
        // size of the other.
        ASSERT_EQ(interfaces.size(), 20u);
        for (Damageable* interface : interfaces) EXPECT_EQ(interface->armour(), 3);
        std::vector<LookupTarget*> targets;
        object.getComponents(targets);
        ASSERT_EQ(targets.size(), 20u);
        for (std::size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(static_cast<Damageable*>(targets[i]), interfaces[i])
                << "the interface sits past the component";
        EXPECT_EQ(object.getComponent<LookupSpecialTarget>(), nullptr);
        // Number 39 is odd, so it is found by its own class, and it was added last.
        EXPECT_EQ(object.getComponent<Numbered<39>>(), object.components().back());
    }
}

TEST_F(Lookups, ByTagByNameAndByPathFindActiveObjects) {
    SceneObject& menus = world().createObject("Menus");
    SceneObject& pause = world().createObject("Pause", &menus.transform());
    SceneObject& resume = world().createObject("Resume", &pause.transform());
    // A second object of the same name, at the root, so the paths must tell the two apart and the
    // plain name has another to fall back on.
    SceneObject& other = world().createObject("Resume");
    resume.setTag("Button");
    other.setTag("Button");
    EXPECT_EQ(world().find("/Menus/Pause/Resume"), &resume);
    EXPECT_EQ(world().find("Menus/Pause/Resume"), &resume);
    EXPECT_EQ(world().find("/Pause/Resume"), nullptr) << "a path starts at a root";
    EXPECT_EQ(world().find("/Menus"), &menus);
    EXPECT_EQ(world().find("Nothing"), nullptr);
    std::vector<SceneObject*> buttons;
    world().findObjectsWithTag("Button", buttons);
    EXPECT_EQ(buttons.size(), 2u);
    // This takes Resume out of the lookups too, through its parent, without touching its own
    // active flag.
    pause.setActive(false);
    EXPECT_EQ(world().find("Resume"), &other);
    EXPECT_EQ(world().findWithTag("Button"), &other);
    other.setName("Renamed");
    other.setTag("Untagged");
    // The nested object still bears this name, but it is inactive below Pause, so nothing is
    // found.
    EXPECT_EQ(world().find("Resume"), nullptr);
    EXPECT_EQ(world().find("Renamed"), &other);
    EXPECT_EQ(world().findWithTag("Button"), nullptr);
}

TEST_F(Lookups, AllocateNothingOnceWarm) {
    SceneObject& menus = world().createObject("Menus");
    SceneObject& pause = world().createObject("Pause", &menus.transform());
    pause.setTag("Panel");
    pause.addComponent<LookupSpecialTarget>();
    for (int i = 0; i < 50; ++i) world().createObject("filler").addComponent<Probe>();
    std::vector<Damageable*> found;
    // Room set aside beforehand, and kept by clear(), so that the list's own growth is not counted
    // as an allocation of the lookups.
    found.reserve(8);
    const auto lookUp = [&] {
        found.clear();
        int hits = world().findObjectOfType<LookupTarget>() != nullptr;
        hits += world().findWithTag("Panel") != nullptr;
        hits += world().find("/Menus/Pause") != nullptr;
        hits += world().find("Pause") != nullptr;
        hits += menus.getComponentInChildren<Damageable>() != nullptr;
        world().findObjectsOfType(found);
        return hits + static_cast<int>(found.size());
    };
    // Five single lookups that hit and one component in the list make 6. This first call does the
    // warming, so the counter must be created after it.
    EXPECT_EQ(lookUp(), 6);
    const testing_support::AllocationCounter allocations;
    EXPECT_EQ(lookUp(), 6);
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace scene_tests
