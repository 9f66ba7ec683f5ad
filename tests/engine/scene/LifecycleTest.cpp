/*
 * Checks which callbacks a component receives, in what order and how often, as objects are
 * created, switched on and off, moved and destroyed. Probes write "label:event" lines to the
 * journal, and a test compares the whole list or counts one line. Callbacks that belong to an
 * activation or an immediate destruction appear inside the call, while start and the updates need
 * a step(). Where a test must act in the middle of a callback, it sets the probe's hook, which
 * receives the event name without the label.
 */
#include <gtest/gtest.h>

#include "engine/scene/Probe.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::SceneObject;
using ::testing::ElementsAre;
using Lifecycle = testing_support::WorldFixture;

TEST_F(Lifecycle, ANewComponentWakesInTheCallAndStartsBeforeItsFirstUpdate) {
    Probe& probe = probeOn(world(), "a");
    EXPECT_THAT(journal().lines, ElementsAre("a:awake", "a:onEnable"));
    step();
    step();
    // Two frames ran, but start appears just once, ahead of the first fixedUpdate.
    EXPECT_THAT(journal().lines, ElementsAre("a:awake", "a:onEnable", "a:start", "a:fixedUpdate", "a:update",
                                             "a:lateUpdate", "a:fixedUpdate", "a:update", "a:lateUpdate"));
    EXPECT_TRUE(probe.isActiveAndEnabled());
}

TEST_F(Lifecycle, StartWaitsForTheNextFrameAndIsSkippedWhenDeactivatedFirst) {
    Probe& probe = probeOn(world(), "a");
    // Happens before any frame has run, so the pending start has to be dropped rather than run on
    // an inactive object.
    probe.sceneObject().setActive(false);
    step();
    EXPECT_EQ(journal().count("a:start"), 0u);
    probe.sceneObject().setActive(true);
    EXPECT_EQ(journal().count("a:start"), 0u) << "never inside an activation";
    step();
    // The second activation enables again but does not wake again: awake appears once in the life
    // of the component.
    EXPECT_THAT(journal().lines, ElementsAre("a:awake", "a:onEnable", "a:onDisable", "a:onEnable", "a:start",
                                             "a:fixedUpdate", "a:update", "a:lateUpdate"));
}

TEST_F(Lifecycle, ADisabledComponentWakesButNeitherEnablesNorStarts) {
    SceneObject& object = world().createObject("a");
    // Switched off first, because a component added to an active object wakes inside
    // addComponent(), before its label and enabled flag could be set.
    object.setActive(false);
    Probe& probe = object.addComponent<Probe>();
    probe.label = "a";
    probe.setEnabled(false);
    object.setActive(true);
    step();
    EXPECT_THAT(journal().lines, ElementsAre("a:awake"));
    // The component is awake already, so enabling it brings onEnable at once and start in the next
    // frame, without a second awake.
    probe.setEnabled(true);
    step();
    EXPECT_THAT(journal().lines,
                ElementsAre("a:awake", "a:onEnable", "a:start", "a:fixedUpdate", "a:update", "a:lateUpdate"));
}

TEST_F(Lifecycle, AnInactiveParentHoldsItsChildrenAsleepUntilItIsActivated) {
    SceneObject& parent = world().createObject("parent");
    parent.setActive(false);
    Probe& child = probeOn(world(), "child", &parent.transform());
    // The object's own flag stays true; only the answer for the hierarchy depends on the parent.
    EXPECT_TRUE(child.sceneObject().isActive());
    EXPECT_FALSE(child.sceneObject().isActiveInHierarchy());
    EXPECT_TRUE(journal().lines.empty());
    parent.setActive(true);
    EXPECT_THAT(journal().lines, ElementsAre("child:awake", "child:onEnable"));
}

TEST_F(Lifecycle, TheWholeTreeIsActiveBeforeTheFirstAwakeRuns) {
    SceneObject& root = world().createObject("root");
    root.setActive(false);
    Probe& top = root.addComponent<Probe>();
    top.label = "top";
    Probe& below = probeOn(world(), "below", &root.transform());
    // Stays false if the hook is never called, so a missing awake fails the test too.
    bool childFound = false;
    // Runs while the top object wakes. The object below must already count as active although its
    // own awake comes later, as the order at the end of the test shows.
    top.hook = [&](Probe&, std::string_view event) {
        if (event == "awake")
            childFound = root.getComponentInChildren<Probe>() == &top &&
                         below.sceneObject().isActiveInHierarchy() &&
                         world().findObjectOfType<Probe>() != nullptr;
    };
    root.setActive(true);
    EXPECT_TRUE(childFound);
    // Each object finishes both awake and onEnable before the object below it begins.
    EXPECT_THAT(journal().lines, ElementsAre("top:awake", "top:onEnable", "below:awake", "below:onEnable"));
}

// Each row: in which callback the first probe deactivates its own object, and what both probes see.
struct SelfDeactivation {
    const char* during;
    std::vector<std::string> expected;
};

class DeactivatingInsideACallback : public testing_support::WorldFixture,
                                    public ::testing::WithParamInterface<SelfDeactivation> {};

TEST_P(DeactivatingInsideACallback, StopsTheRestOfTheActivationButNotTheCallback) {
    SceneObject& object = world().createObject("o");
    object.setActive(false);
    Probe& first = object.addComponent<Probe>();
    first.label = "first";
    Probe& second = object.addComponent<Probe>();
    second.label = "second";
    const std::string during = GetParam().during;
    // The flag lives in the lambda, which is therefore mutable, and limits the test to one
    // deactivation.
    first.hook = [&, done = false](Probe& self, std::string_view event) mutable {
        if (event != during || done) return;
        done = true;
        self.sceneObject().setActive(false);
        // Written once setActive() has returned. The onDisable lines before it show that those
        // callbacks run inside the call, and the line itself that the interrupted callback carries
        // on.
        journal().lines.push_back("after");
    };
    object.setActive(true);
    step();
    EXPECT_EQ(journal().lines, GetParam().expected);
}

// In the awake row nothing was enabled yet, so there is no onDisable, and the second probe never
// wakes. In the start row both are enabled and so both are disabled, but the second never starts.
// In the update row the second misses its update, and neither reaches lateUpdate.
INSTANTIATE_TEST_SUITE_P(
    Table, DeactivatingInsideACallback,
    ::testing::Values(
        SelfDeactivation{"awake", {"first:awake", "after"}},
        SelfDeactivation{"onEnable", {"first:awake", "first:onEnable", "first:onDisable", "after"}},
        SelfDeactivation{"start",
                         {"first:awake", "first:onEnable", "second:awake", "second:onEnable", "first:start",
                          "first:onDisable", "second:onDisable", "after"}},
        SelfDeactivation{"update",
                         {"first:awake", "first:onEnable", "second:awake", "second:onEnable", "first:start",
                          "second:start", "first:fixedUpdate", "second:fixedUpdate", "first:update",
                          "first:onDisable", "second:onDisable", "after"}}));

TEST_F(Lifecycle, DestroyAtTheEndOfTheFrameLeavesTheObjectUsableUntilThen) {
    SceneObject& parent = world().createObject("parent");
    Probe& probe = probeOn(world(), "a", &parent.transform());
    step();
    // Leaves only the lines of the frame in which the destruction is requested.
    journal().lines.clear();
    engine::Ref<Probe> ref(&probe);
    probe.hook = [&](Probe& self, std::string_view event) {
        if (event != "update") return;
        world().destroy(self.sceneObject());
        // Asking twice is allowed: the list below still has a single onDisable and a single
        // onDestroy.
        world().destroy(self.sceneObject());
        // Inside the same callback the reference is still valid and the parent still counts the
        // child. Both change only by the time step() returns.
        EXPECT_TRUE(ref);
        EXPECT_EQ(parent.transform().childCount(), 1u);
    };
    step();
    // lateUpdate still runs after the request, since the object lives until the end of the frame.
    EXPECT_THAT(journal().lines,
                ElementsAre("a:fixedUpdate", "a:update", "a:lateUpdate", "a:onDisable", "a:onDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent.transform().childCount(), 0u);
}

TEST_F(Lifecycle, ADelayedDestroyWaitsForItsGameTime) {
    Probe& probe = probeOn(world(), "a");
    // At 60 frames per second 0.05 seconds are three frames, so two steps are too early and the
    // third is due.
    world().destroy(probe.sceneObject(), 0.05);
    step(2);
    EXPECT_EQ(journal().count("a:onDestroy"), 0u);
    step();
    EXPECT_EQ(journal().count("a:onDestroy"), 1u);
}

TEST_F(Lifecycle, DestroyingAComponentAloneLeavesItsObject) {
    Probe& probe = probeOn(world(), "a");
    // Fetched beforehand, because the probe must not be used once it is destroyed.
    SceneObject& object = probe.sceneObject();
    world().destroyImmediate(probe);
    EXPECT_THAT(journal().lines, ElementsAre("a:awake", "a:onEnable", "a:onDisable", "a:onDestroy"));
    EXPECT_TRUE(object.components().empty());
    EXPECT_TRUE(object.isAlive());
    step();
    // Still the four lines from before the step: the start that was waiting is dropped along with
    // the component.
    EXPECT_EQ(journal().lines.size(), 4u);
}

TEST_F(Lifecycle, AComponentAddedDuringPlayWorksInThatFrame) {
    Probe& host = probeOn(world(), "host");
    Probe* added = nullptr;
    host.hook = [&](Probe& self, std::string_view event) {
        // The second condition keeps the host from adding another probe in the next frame.
        if (event != "update" || added) return;
        added = &self.sceneObject().addComponent<Probe>();
        // Can be called straight away, since awake has already run inside addComponent().
        added->ping();
    };
    step();
    step();
    // The new probe was given no label, so its lines carry "probe". Over the two frames it starts
    // once and updates once, the update belonging to the second frame.
    EXPECT_EQ(journal().count("probe:awake"), 1u);
    EXPECT_EQ(journal().count("probe:ping"), 1u);
    EXPECT_EQ(journal().count("probe:start"), 1u);
    EXPECT_EQ(journal().count("probe:update"), 1u);
}

TEST_F(Lifecycle, ChildListChangesAreToldToTheParentsComponents) {
    Probe& parent = probeOn(world(), "parent");
    Probe& other = probeOn(world(), "other");
    SceneObject& child = world().createObject("child", &parent.transform());
    // Moving the child tells both sides. The old parent hears of the arrival and the departure,
    // the new one of the arrival and the destruction, which makes two lines each.
    child.transform().setParent(&other.transform());
    world().destroyImmediate(child);
    EXPECT_EQ(journal().of("parent").back(), "parent:childrenChanged");
    EXPECT_EQ(journal().count("parent:childrenChanged"), 2u);
    EXPECT_EQ(journal().count("other:childrenChanged"), 2u);
}

TEST_F(Lifecycle, ApplicationMessagesAndQuitComeBeforeTheDisabledCallbacks) {
    probeOn(world(), "a");
    journal().lines.clear();
    world().sendApplicationFocus(false);
    world().sendApplicationPause(true);
    world().sendApplicationPause(false);
    world().quit();
    // No frame has run, so these messages reach a component that has not started. Quitting then
    // disables and destroys it within the call and leaves no roots.
    EXPECT_THAT(journal().lines,
                ElementsAre("a:unfocused", "a:paused", "a:resumed", "a:quit", "a:onDisable", "a:onDestroy"));
    EXPECT_TRUE(world().roots().empty());
}

}  // namespace
}  // namespace scene_tests
