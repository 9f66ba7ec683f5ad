/*
 * Checks what a copy of a scene tree looks like: where its references lead, when it wakes, where
 * it stands and what it is called. The fixture builds one template whose wiring refers to objects
 * inside and outside the tree, directly, in a record, in a vector and in a list. The tests then
 * copy the template or a live object and compare addresses in the copy with those of the original.
 * Callbacks show up as "label:event" lines in the journal, so an empty journal means that nothing
 * has woken.
 */
#include <gtest/gtest.h>

#include "engine/scene/Probe.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::Ref;
using engine::SceneObject;
using ::testing::ElementsAre;

// A plain record, not a component. It puts references one and two levels below a component field,
// so copying has to follow the description into records and into vectors of records.
struct CopyLink {
    Ref<SceneObject> target;
    std::vector<Ref<engine::Component>> helpers;
    int weight = 0;
    static void describe(engine::Type<CopyLink>& type) {
        type.field<&CopyLink::target>("target").field<&CopyLink::helpers>("helpers").field<&CopyLink::weight>(
            "weight");
    }
};

class Wiring final : public engine::Component {
public:
    Ref<SceneObject> self;
    Ref<SceneObject> child;
    Ref<Probe> probe;
    Ref<SceneObject> outside;
    CopyLink link;
    std::vector<CopyLink> links;
    engine::ObjectList<Ref<SceneObject>> list;  // copied as a plain list is
    // Left out of describe(), so a copy keeps the default 0 although SetUp() writes 5 into the
    // original.
    int undescribed = 0;

    static void describe(engine::Type<Wiring>& type) {
        type.field<&Wiring::self>("self")
            .field<&Wiring::child>("child")
            .field<&Wiring::probe>("probe")
            .field<&Wiring::outside>("outside")
            .field<&Wiring::link>("link")
            .field<&Wiring::links>("links")
            .field<&Wiring::list>("list");
    }
};

ENGINE_REGISTER(Wiring);

class Copies : public testing_support::WorldFixture {
protected:
    // A template "T" with a child "Child" carrying a probe, and a wiring on T that points inside
    // and outside the template.
    void SetUp() override {
        other = &world().createTemplate("Other");
        original = &world().createTemplate("T");
        SceneObject& child = world().createTemplate("Child", &original->transform());
        child.transform().setLocalPosition({1, 2, 3});
        Probe& probe = child.addComponent<Probe>();
        probe.label = "authored";
        // Points up from the child to the root. That is inside the tree when T is copied, but
        // outside it when the child is copied alone.
        probe.partner = original;
        Wiring& wiring = original->addComponent<Wiring>();
        wiring.self = original;
        wiring.child = &child;
        wiring.probe = &probe;
        wiring.outside = other;
        // The helpers mix a component of the child, an empty reference and the wiring itself. The
        // copy must keep their order, as the tests look them up by index.
        wiring.link = {&child, {&probe, nullptr, &wiring}, 7};
        // The second entry is a default record, which must arrive in the copy with an empty
        // target.
        wiring.links = {{original, {}, 1}, {}};
        wiring.list = {&child, nullptr, other};
        wiring.undescribed = 5;
    }
    SceneObject* original = nullptr;
    SceneObject* other = nullptr;
};

TEST_F(Copies, ATemplateNeverWakesButItsComponentsCanBeCalled) {
    step(2);
    EXPECT_TRUE(journal().lines.empty());
    // The search finds the probe although the template is not active in the hierarchy.
    Probe* probe = original->getComponentInChildren<Probe>();
    ASSERT_NE(probe, nullptr);
    probe->ping();
    EXPECT_THAT(journal().lines, ElementsAre("authored:ping"));
    EXPECT_FALSE(original->isActiveInHierarchy());
    EXPECT_TRUE(world().roots().empty());
}

TEST_F(Copies, ReferencesInsideTheTreePointIntoTheCopyAndOthersStayShared) {
    SceneObject& copy = world().instantiate(*original);
    EXPECT_EQ(copy.name(), "T(Clone)");
    SceneObject& copiedChild = copy.transform().child(0).sceneObject();
    EXPECT_EQ(copiedChild.name(), "Child");
    Probe& copiedProbe = *copiedChild.getComponent<Probe>();
    const Wiring& wiring = *copy.getComponent<Wiring>();
    EXPECT_EQ(wiring.self.get(), &copy);
    EXPECT_EQ(wiring.child.get(), &copiedChild);
    EXPECT_EQ(wiring.probe.get(), &copiedProbe);
    EXPECT_EQ(wiring.outside.get(), other);
    EXPECT_EQ(wiring.link.target.get(), &copiedChild);
    EXPECT_EQ(wiring.link.helpers[0].get(), &copiedProbe);
    EXPECT_TRUE(wiring.link.helpers[1].isNone());
    EXPECT_EQ(wiring.link.helpers[2].get(), &wiring);
    EXPECT_EQ(wiring.link.weight, 7);
    EXPECT_EQ(wiring.links[0].target.get(), &copy);
    EXPECT_TRUE(wiring.links[1].target.isNone());
    // The list keeps its order and its empty middle entry: the child is swapped for its copy,
    // while the outside object stays the same one.
    EXPECT_THAT(wiring.list,
                ElementsAre(Ref<SceneObject>(&copiedChild), Ref<SceneObject>(), Ref<SceneObject>(other)));
    EXPECT_EQ(copiedProbe.partner.get(), &copy);
    EXPECT_EQ(wiring.undescribed, 0) << "only described fields are copied";
    EXPECT_TRUE(copiedChild.transform().localPosition() == engine::Vector3(1, 2, 3));
}

TEST_F(Copies, TheCopyWakesWithItsFieldsSetAndStartsLater) {
    world().instantiate(*original);
    // The label in these lines was set on the template, so the fields were filled in before awake
    // ran. Both lines are written inside instantiate(), before a frame has run.
    EXPECT_THAT(journal().lines, ElementsAre("authored:awake", "authored:onEnable"));
    step();
    // Index 2 is the first line after the two checked above, so start leads the callbacks of the
    // first frame.
    EXPECT_EQ(journal().lines[2], "authored:start");
}

TEST_F(Copies, ACopyKeepsTheActiveFlagAndALiveObjectCanBeCopiedToo) {
    original->setActive(false);
    SceneObject& asleep = world().instantiate(*original);
    EXPECT_FALSE(asleep.isActive());
    EXPECT_TRUE(journal().lines.empty());
    // Wakes the first copy. The second copy is taken from a now active object and wakes in its own
    // call, which makes the two awake lines counted at the end.
    asleep.setActive(true);
    SceneObject& again = world().instantiate(asleep);
    EXPECT_EQ(again.name(), "T(Clone)(Clone)");
    EXPECT_EQ(again.getComponent<Wiring>()->self.get(), &again);
    EXPECT_EQ(journal().count("authored:awake"), 2u);
}

TEST_F(Copies, ACopyStandsWhereTheOriginalStandsOrKeepsItsLocalValuesUnderAParent) {
    SceneObject& holder = world().createObject("holder");
    holder.transform().setLocalPosition({10, 0, 0});
    SceneObject& source = world().createObject("source", &holder.transform());
    source.transform().setLocalPosition({0, 5, 0});
    // Without a parent the copy takes the world position of the source: 10 from the holder and 5
    // of its own give (10, 5, 0).
    EXPECT_TRUE(world().instantiate(source).transform().position() == engine::Vector3(10, 5, 0));
    SceneObject& place = world().createObject("place");
    place.transform().setLocalPosition({0, 0, 7});
    // Under a parent the local (0, 5, 0) is kept and the parent's 7 is added, giving (0, 5, 7).
    EXPECT_TRUE(world().instantiate(source, &place.transform()).transform().position() ==
                engine::Vector3(0, 5, 7));
    // With true as the third argument the world position is kept instead, so the parent's 7 does
    // not show.
    SceneObject& kept = world().instantiate(source, &place.transform(), true);
    EXPECT_TRUE(kept.transform().position() == engine::Vector3(10, 5, 0));
    EXPECT_EQ(place.transform().childCount(), 2u);
}

TEST_F(Copies, CopyingAComponentGivesItsCounterpartAndChildrenCanBeCopiedAsOne) {
    // Given a component, instantiate() copies the object that holds it and returns the matching
    // component of the copy.
    Probe& copied = world().instantiate(*original->getComponentInChildren<Probe>());
    EXPECT_EQ(copied.sceneObject().name(), "Child(Clone)");
    EXPECT_EQ(copied.partner.get(), original) << "its partner lies outside what was copied";
    const std::vector<SceneObject*> made = world().instantiateChildren(*original);
    ASSERT_EQ(made.size(), 1u);
    // Children copied this way keep their plain name and become roots. The earlier copy is called
    // "Child(Clone)", so the path "/Child" finds this one.
    EXPECT_EQ(made[0]->name(), "Child");
    EXPECT_EQ(made[0]->transform().parent(), nullptr);
    EXPECT_EQ(world().find("/Child"), made[0]);
}

}  // namespace
}  // namespace scene_tests
