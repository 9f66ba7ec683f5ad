#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/Content.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/World.hpp"
#include "support/AllocationCounter.hpp"
#include "support/WorldFixture.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the trigger steps its object hears, and may act on an entering.
class Recorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider&)> onEnter;
    static void describe(Type<Recorder>&) {}

    void onTriggerEnter(Collider& other) override {
        note("enter", other);
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }

private:
    void note(const char* what, Collider& other) {
        log->push_back(sceneObject().name() + " " + what + " " + other.sceneObject().name());
    }
};

class Contacts : public testing_support::WorldFixture {
protected:
    std::vector<std::string> log;

    template <class C = SphereCollider>
    C& add(std::string name, Vector3 at) {
        SceneObject& object = world().createObject(std::move(name));
        object.transform().setPosition(at);
        C& collider = object.addComponent<C>();
        object.addComponent<Recorder>().log = &log;
        return collider;
    }
    static Recorder& recorder(Collider& c) { return *c.getComponent<Recorder>(); }
    static void moveTo(Collider& c, Vector3 at) { c.transform().setPosition(at); }

    std::vector<std::string> frame() {
        log.clear();
        step();
        return log;
    }
};

TEST_F(Contacts, EnterStayAndExitGoToBothSidesInTheOrderTheCollidersWereEnabled) {
    auto& a = add("A", {0, 1, 0});
    add<BoxCollider>("B", {5, 1, 0});
    add("C", {5, 1, 0.6f});
    EXPECT_THAT(frame(), ElementsAre("B enter C", "C enter B"));
    moveTo(a, {4.3f, 1, 0});
    EXPECT_THAT(frame(),
                ElementsAre("A enter B", "B enter A", "A enter C", "C enter A", "B stay C", "C stay B"));
    moveTo(a, {4.1f, 1, 0});
    EXPECT_THAT(frame(), ElementsAre("A stay B", "B stay A", "A exit C", "C exit A", "B stay C", "C stay B"));
    moveTo(a, {0, 1, 0});
    EXPECT_THAT(frame(), ElementsAre("A exit B", "B exit A", "B stay C", "C stay B"));
    EXPECT_EQ(world().physics().contactCount(), 1u);
}

TEST_F(Contacts, DisablingLeavesAndEnablingEntersAgain) {
    add("A", {0, 1, 0});
    auto& b = add("B", {0.5f, 1, 0});
    frame();
    b.setEnabled(false);
    EXPECT_THAT(frame(), ElementsAre("A exit B"));
    EXPECT_THAT(frame(), IsEmpty());
    b.setEnabled(true);
    EXPECT_THAT(frame(), ElementsAre("A enter B", "B enter A"));
    b.sceneObject().setActive(false);
    EXPECT_THAT(frame(), ElementsAre("A exit B"));
    b.sceneObject().setActive(true);
    EXPECT_THAT(frame(), ElementsAre("A enter B", "B enter A"));
}

TEST_F(Contacts, AColliderDisabledAndEnabledBetweenPassesIsANewParty) {
    add("A", {0, 1, 0});
    auto& b = add("B", {0.5f, 1, 0});
    frame();
    b.setEnabled(false);
    b.setEnabled(true);
    EXPECT_THAT(frame(), ElementsAre("A exit B", "A enter B", "B enter A"));
}

TEST_F(Contacts, ADestroyedColliderLeavesWithoutAWord) {
    add("A", {0, 1, 0});
    auto& b = add("B", {0.5f, 1, 0});
    frame();
    world().destroy(b.sceneObject());
    EXPECT_THAT(frame(), ElementsAre("A stay B", "B stay A"));  // destroyed at the end of that frame
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_EQ(world().physics().contactCount(), 0u);
}

TEST_F(Contacts, AHandlerMayDeactivateEitherSideWhileContactsArePending) {
    auto& a = add("A", {0, 1, 0});
    auto& b = add("B", {0.5f, 1, 0});
    auto& c = add("C", {-0.5f, 1, 0});
    auto& d = add("D", {0, 1, 0.5f});
    recorder(a).onEnter = [&](Collider& other) {
        if (&other == &b) c.sceneObject().setActive(false);
    };
    recorder(d).onEnter = [&](Collider&) { d.sceneObject().setActive(false); };
    EXPECT_THAT(frame(), ElementsAre("A enter B", "B enter A", "A enter D", "D enter A"));
    EXPECT_THAT(frame(), ElementsAre("A stay B", "B stay A", "A exit D"));
}

TEST_F(Contacts, OnlyLayersThatMeetAndPairsWithATriggerMakeContacts) {
    Physics& physics = world().physics();
    physics.setLayersMeet(8, 8, true);
    physics.setLayersMeet(8, 9, false);
    auto& a = add("A", {0, 1, 0});
    auto& b = add("B", {0.5f, 1, 0});
    a.sceneObject().setLayer(8);
    b.sceneObject().setLayer(9);
    EXPECT_THAT(frame(), IsEmpty());
    b.sceneObject().setLayer(8);
    EXPECT_THAT(frame(), ElementsAre("A enter B", "B enter A"));
    a.setTrigger(false);
    b.setTrigger(false);
    EXPECT_THAT(frame(), ElementsAre("A exit B", "B exit A"));
    b.setTrigger(true);
    a.sceneObject().addComponent<BoxCollider>();  // a second collider on A meets B, never A's own
    EXPECT_THAT(frame(), ElementsAre("A enter B", "B enter A", "B enter A", "A enter B"));
}

TEST_F(Contacts, TriggersFollowTheirTransformsScaleIncluded) {
    SceneObject& parent = world().createObject("Parent");
    auto& a = add("A", {0, 1, 0});
    a.transform().setParent(&parent.transform(), false);
    add<BoxCollider>("B", {3, 1, 0});
    EXPECT_THAT(frame(), IsEmpty());
    parent.transform().setPosition({2.2f, 0, 0});
    EXPECT_THAT(frame(), ElementsAre("A enter B", "B enter A"));
    parent.transform().setPosition({0, 0, 0});
    parent.transform().setLocalScale({1, 1, 5.2f});  // the radius grows by the largest axis
    EXPECT_THAT(frame(), ElementsAre("A stay B", "B stay A"));
    a.transform().setParent(nullptr);  // a root again, where it stood and as large
    EXPECT_THAT(frame(), ElementsAre("A stay B", "B stay A"));
    parent.transform().setPosition({-5, 0, 0});  // no longer its parent: A stays
    parent.transform().setLocalScale({1, 1, 1});
    EXPECT_THAT(frame(), ElementsAre("A stay B", "B stay A"));
    a.transform().setParent(&parent.transform(), false);  // its local values now under the parent
    EXPECT_THAT(frame(), ElementsAre("A exit B", "B exit A"));
}

// A collider's volume is kept from pass to pass while nothing moves: changing its own values with
// the transform standing still must still be seen, each kind of value on each kind of collider.
TEST_F(Contacts, ColliderValuesChangedWhileStandingStillAreSeen) {
    auto& sphere = add("A", {0, 1, 0});
    auto& box = add<BoxCollider>("B", {3, 1, 0});
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the radius grows", [&] { sphere.setRadius(2.7f); }},
        {"the radius shrinks", [&] { sphere.setRadius(0.5f); }},
        {"the sphere's centre moves",
         [&] {
             sphere.setCenter({2.2f, 0, 0});
         }},
        {"the sphere's centre moves back", [&] { sphere.setCenter({}); }},
        {"the box grows",
         [&] {
             box.setSize({5.2f, 1, 1});
         }},
        {"the box shrinks",
         [&] {
             box.setSize({1, 1, 1});
         }},
        {"the box's centre moves",
         [&] {
             box.setCenter({-2.2f, 0, 0});
         }},
        {"the box's centre is written back in place through its description",
         [&] {
             void* owner = static_cast<Object*>(&box);
             const FieldInfo* field = box.type()->findField("center");
             *field->as<Vector3>(owner) = {};
             field->wrote(owner);
         }},
        {"the radius is set through its description",
         [&] {
             ASSERT_TRUE(sphere.type()->findField("radius")->set(static_cast<Object*>(&sphere), Value(2.7f)));
         }},
        {"the sphere is no longer a trigger", [&] { sphere.setTrigger(false); }},
        {"nor is the box", [&] { box.setTrigger(false); }},
        {"the box is a trigger again", [&] { box.setTrigger(true); }},
    };
    const std::vector<std::vector<std::string>> expected = {
        {"A enter B", "B enter A"}, {"A exit B", "B exit A"},   {"A enter B", "B enter A"},
        {"A exit B", "B exit A"},   {"A enter B", "B enter A"}, {"A exit B", "B exit A"},
        {"A enter B", "B enter A"}, {"A exit B", "B exit A"},   {"A enter B", "B enter A"},
        {"A stay B", "B stay A"},   {"A exit B", "B exit A"},   {"A enter B", "B enter A"},
    };
    EXPECT_THAT(frame(), IsEmpty());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].second();
        EXPECT_EQ(frame(), expected[i]) << changes[i].first;
    }
}

// A copy's collider is enabled before the fields of the copied tree are written into it.
TEST_F(Contacts, ACopyMeetsWithTheValuesOfItsOriginal) {
    add("A", {0, 1, 0});
    SceneObject& original = world().createTemplate("B");
    original.transform().setPosition({3, 1, 0});
    original.addComponent<BoxCollider>().setSize({5.2f, 1, 1});
    EXPECT_THAT(frame(), IsEmpty());
    world().instantiate(original).setName("C");
    EXPECT_THAT(frame(), ElementsAre("A enter C"));
}

TEST_F(Contacts, AFailingHandlerIsCaughtAndTheRestOfTheObjectStillHears) {
    auto& a = add("A", {0, 1, 0});
    add("B", {0.5f, 1, 0});
    recorder(a).onEnter = [](Collider&) { throw std::runtime_error("on purpose"); };
    a.sceneObject().addComponent<Recorder>().log = &log;
    expectFailures(1);
    EXPECT_THAT(frame(), ElementsAre("A enter B", "A enter B", "B enter A"));
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER(engine::Recorder);

namespace engine {
namespace {

using GameLayers = testing_support::WorldFixture;
using WarmContacts = testing_support::WorldFixture;

/// Counts the enterings its object hears.
class EntryCount : public Component {
public:
    int entries = 0;
    static void describe(Type<EntryCount>&) {}
    void onTriggerEnter(Collider&) override { ++entries; }
};

// Spheres sweep back and forth through boxes, so contacts begin and end on every pass; once the
// pattern has run once, running it again allocates nothing.
TEST_F(WarmContacts, AllocateNothing) {
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 200; ++i) {
        SceneObject& box = world().createObject("Box");
        box.transform().setPosition({static_cast<float>(i % 20) * 2, 1, static_cast<float>(i / 20) * 2});
        box.addComponent<BoxCollider>();
        SceneObject& sphere = world().createObject("Sphere");
        spheres.push_back(&sphere.addComponent<SphereCollider>());
        sphere.addComponent<EntryCount>();
    }
    const auto sweep = [&] {
        for (int frame = 0; frame < 40; ++frame) {
            for (std::size_t i = 0; i < spheres.size(); ++i) {
                const float x = static_cast<float>(i % 20) * 2 + static_cast<float>(frame % 20) * 0.1f - 1;
                spheres[i]->transform().setPosition({x, 1, static_cast<float>(i / 20) * 2});
            }
            step();
        }
    };
    sweep();
    const int entered = spheres[0]->getComponent<EntryCount>()->entries;
    const testing_support::AllocationCounter allocations;
    sweep();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_GT(spheres[0]->getComponent<EntryCount>()->entries, entered);
}

// A crowd that grows past the most contacts it ever had, by a tenth: the lists of the pass keep
// room to spare, so the pass that first needs more allocates nothing.
TEST_F(WarmContacts, AllocateNothingWhenTheyGrowAlittlePastTheirMost) {
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 300; ++i) {
        SceneObject& box = world().createObject("Box");
        box.transform().setPosition({static_cast<float>(i % 20) * 4, 1, static_cast<float>(i / 20) * 4});
        box.addComponent<BoxCollider>();
    }
    // Two spheres on each box, and a tenth as many far away, which come in later.
    for (int i = 0; i < 660; ++i) {
        SceneObject& sphere = world().createObject("Sphere");
        sphere.transform().setPosition({1000, 1, static_cast<float>(i) * 2});
        spheres.push_back(&sphere.addComponent<SphereCollider>());
        sphere.addComponent<EntryCount>();
    }
    // Beside a box, apart from the other spheres there.
    const auto onBox = [&](std::size_t i) {
        const std::size_t box = i % 300;
        const Vector3 side = i < 300   ? Vector3{0, 0, -0.8f}
                             : i < 600 ? Vector3{0, 0, 0.8f}
                                       : Vector3{0.8f, 0, 0};
        spheres[i]->transform().setPosition(
            Vector3{static_cast<float>(box % 20) * 4, 1, static_cast<float>(box / 20) * 4} + side);
    };
    for (std::size_t i = 0; i < 600; ++i) onBox(i);
    step();
    step();
    const std::size_t before = world().physics().contactCount();
    const testing_support::AllocationCounter allocations;
    for (std::size_t i = 600; i < spheres.size(); ++i) onBox(i);
    step();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(before, 600u);
    EXPECT_EQ(world().physics().contactCount(), 660u);
}

/// Hears only the leaving, as a class that cleans up after a contact does.
class ExitOnly : public Component {
public:
    std::vector<std::string>* log = nullptr;
    static void describe(Type<ExitOnly>&) {}
    void onTriggerExit(Collider& other) override { log->push_back("exit " + other.sceneObject().name()); }
};

// Each event goes only to the classes that handle it; a side whose classes handle the leaving
// alone still hears it.
TEST_F(WarmContacts, AClassThatHandlesOnlyTheLeavingHearsIt) {
    std::vector<std::string> log;
    SceneObject& a = world().createObject("A");
    a.addComponent<SphereCollider>();
    a.addComponent<ExitOnly>().log = &log;
    SceneObject& b = world().createObject("B");
    b.transform().setPosition({0.5f, 0, 0});
    b.addComponent<SphereCollider>();
    step();
    EXPECT_THAT(log, IsEmpty());
    b.transform().setPosition({5, 0, 0});
    step();
    EXPECT_THAT(log, ElementsAre("exit B"));
}

// What an object handles is followed as its components come and go, contacts standing: a listener
// added during a contact hears its leaving, and one destroyed hears nothing more.
TEST_F(WarmContacts, ListenersAddedOrRemovedDuringAContactAreHeardOrNot) {
    std::vector<std::string> log;
    SceneObject& a = world().createObject("A");
    a.addComponent<SphereCollider>();
    SceneObject& b = world().createObject("B");
    b.transform().setPosition({0.5f, 0, 0});
    b.addComponent<SphereCollider>();
    step();
    a.addComponent<ExitOnly>().log = &log;
    ExitOnly& leaving = b.addComponent<ExitOnly>();
    leaving.log = &log;
    step();
    world().destroyImmediate(leaving);
    b.transform().setPosition({5, 0, 0});
    step();
    EXPECT_THAT(log, ElementsAre("exit B"));
}

// The game's own table: bullets never meet bullets of their side, so nothing checks who fired.
TEST_F(GameLayers, AreReadFromContent) {
    Physics& physics = world().physics();
    if (!world().content().exists("physics/layers")) GTEST_SKIP() << "run without the game's content";
    const int player = physics.layerIndex("player"), enemyBullet = physics.layerIndex("enemyBullet");
    const int playerBullet = physics.layerIndex("playerBullet");
    ASSERT_GE(player, 0);
    EXPECT_TRUE(physics.layersMeet(player, enemyBullet));
    EXPECT_FALSE(physics.layersMeet(playerBullet, playerBullet));
    EXPECT_FALSE(physics.layersMeet(player, playerBullet));
    EXPECT_EQ(physics.maskOf({"playerInput", "nothing"}).bits, 1u << physics.layerIndex("playerInput"));
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER(engine::EntryCount);
ENGINE_REGISTER(engine::ExitOnly);
