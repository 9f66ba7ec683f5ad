/*
 * Runs coroutines on a Runner component and checks in which frame each one resumes, by the
 * "tag@frame" lines they leave in the journal. A test starts routines, advances the world with
 * step, and compares the lines in order. Work done before the first wait is written inside
 * startRoutine, so it bears the frame number of the moment of starting. The first step after the
 * world is made still counts as frame 0, which is why a routine that waits one frame from there
 * writes "@0" again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Probe.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::Routine;
using ::testing::ElementsAre;

/// Hosts the routines under test; each writes "tag@frame" when it gets somewhere.
class Runner : public engine::Component {
public:
    void note(const std::string& tag) {
        journal().lines.push_back(tag + "@" + std::to_string(world().frameCount()));
    }

    // The tag is taken by value, as in the other routines, because a coroutine keeps its own copy
    // across waits while a reference could outlive the caller's string. With a count of 2, started
    // before any step, the line is written in the second step, as "@1".
    Routine frames(int count, std::string tag) {
        for (int i = 0; i < count; ++i) co_await engine::nextFrame();
        note(tag);
    }
    Routine after(double seconds, std::string tag) {
        co_await engine::seconds(seconds);
        note(tag);
    }
    // Has no end of its own; it goes on until it is stopped or its host is deactivated or
    // destroyed.
    Routine ticking(std::string tag) {
        for (;;) {
            note(tag);
            co_await engine::nextFrame();
        }
    }
    Routine outer(std::string tag) {
        note(tag + ":outer");
        // The inner routine starts at once, within the same step, and when it ends the outer one
        // goes on without waiting for another frame.
        co_await inner(tag);
        note(tag + ":back");
    }
    Routine inner(std::string tag) {
        note(tag + ":inner");
        co_await engine::nextFrame();
        note(tag + ":inner done");
    }
    // Writes "caught" in both cases; with false it then throws again, so the failure leaves the
    // outermost routine and reaches whatever ran the step.
    Routine failing(bool catchIt) {
        try {
            co_await throwing();
        } catch (const std::runtime_error&) {
            note("caught");
            if (!catchIt) throw;
        }
    }
    Routine throwing() {
        co_await engine::nextFrame();
        throw std::runtime_error("boom");
    }
    Routine stoppingAll(std::string tag) {
        note(tag);
        // Stops this routine as well, yet the running step goes on to its next wait. The survivor
        // is started after the stop and is not covered by it, and the "resumed" line is not
        // reached.
        stopAllRoutines();
        startRoutine(ticking("survivor"));
        note(tag + " ends its step");
        co_await engine::nextFrame();
        note(tag + " resumed");
    }
    Routine untilFlag(const bool* flag) {
        // Captures the pointer, not the flag's value, so a later change is seen; the flag has to
        // live as long as the wait.
        co_await engine::waitUntil([flag] { return *flag; });
        note("flag");
    }
    Routine endOfFrame() {
        co_await engine::endOfFrame();
        note("end of frame");
    }
    Routine waitingFor(engine::RoutineHandle other) {
        co_await other;
        note("other ended");
    }
    // Deactivates the host from within its own routine, when the target is that host.
    Routine through(engine::Ref<engine::SceneObject> target) {
        co_await engine::nextFrame();
        target->setActive(false);
    }
};

class Routines : public testing_support::WorldFixture {
protected:
    // Makes a new object at each call, even under a name already used.
    Runner& runner(const std::string& name = "runner") {
        return world().createObject(name).addComponent<Runner>();
    }
    /// Steps until the journal has a line starting with `tag`, and gives the number of steps.
    int stepsUntil(const std::string& tag, int limit = 100) {
        // The whole journal is searched after each step, so clear it first if the tag may be there
        // from before. Gives -1 when the limit is reached.
        for (int steps = 1; steps <= limit; ++steps) {
            step();
            for (const std::string& line : journal().lines)
                if (line.starts_with(tag + "@")) return steps;
        }
        return -1;
    }
};

TEST_F(Routines, TheFirstStepRunsInsideTheStartAndNextFrameNeverInTheSameFrame) {
    Runner& r = runner();
    r.startRoutine(r.ticking("tick"));
    EXPECT_THAT(journal().lines, ElementsAre("tick@0"));
    step(2);
    EXPECT_THAT(journal().lines, ElementsAre("tick@0", "tick@0", "tick@1"));
}

TEST_F(Routines, WaitsOfGameTimeCountWholeFramesWithATolerance) {
    // Seconds and the steps expected, at 60 frames a second: 0.1 s is 6 frames and 0.5 s is 30.
    // Zero and negative waits still take one frame, and rounding in the sums must not add another.
    const std::pair<double, int> table[] = {{1.0 / 12, 5}, {0.1, 6},      {0, 1},
                                            {-1, 1},       {1.0 / 60, 1}, {0.5, 30}};
    for (const auto& [seconds, frames] : table) {
        journal().lines.clear();
        Runner& r = runner();
        r.startRoutine(r.after(seconds, "done"));
        EXPECT_EQ(stepsUntil("done"), frames) << seconds << " s";
    }
}

TEST_F(Routines, AWaitAskedInsideAFrameCountsFromThatFrame) {
    Runner& r = runner();
    step(3);
    r.startRoutine(r.after(0.1, "done"));
    // Three steps have passed, so this is frame 3. The first of the six steps below still runs as
    // frame 3, which puts the resumption in frame 3 + 5 = 8.
    const auto asked = world().frameCount();
    EXPECT_EQ(stepsUntil("done"), 6);
    EXPECT_EQ(journal().lines.back(), "done@" + std::to_string(asked + 5));
}

TEST_F(Routines, RoutinesDueTogetherResumeInTheOrderTheyWereScheduled) {
    Runner& r = runner();
    r.startRoutine(r.after(0.05, "asked first, waits longer"));
    // At 60 frames a second 0.045 s is 2.7 frames and so ends in the third, together with the 0.05
    // s wait; the length asked for does not change the order. The frame counter schedules itself
    // anew each frame and therefore comes last.
    r.startRoutine(r.after(0.045, "asked second"));
    r.startRoutine(r.frames(3, "counted frames"));
    step(3);
    EXPECT_THAT(journal().lines,
                ElementsAre("asked first, waits longer@2", "asked second@2", "counted frames@2"));
}

TEST_F(Routines, AStoppedTimeScaleHoldsWaitsOfGameTimeButNotOfFrames) {
    Runner& r = runner();
    world().setTimeScale(0);
    r.startRoutine(r.after(0.01, "timed"));
    r.startRoutine(r.frames(2, "framed"));
    // Ten steps at scale 0 are frames 0 to 9: the frame count is served in frame 1, while the 0.01
    // s wait makes no progress until time runs again in frame 10.
    step(10);
    EXPECT_THAT(journal().lines, ElementsAre("framed@1"));
    world().setTimeScale(1);
    step();
    EXPECT_EQ(journal().lines.back(), "timed@10");
}

TEST_F(Routines, StopByHandleByNameAndAllEndThemForGood) {
    Runner& r = runner();
    // A second runner on the same object, to show that stopping all is bound to the component and
    // not to the object.
    Runner& neighbour = r.sceneObject().addComponent<Runner>();
    const engine::RoutineHandle byHandle = r.startRoutine(r.ticking("handle"));
    r.startRoutine("named", r.ticking("name"));
    neighbour.startRoutine(neighbour.ticking("neighbour"));
    EXPECT_TRUE(byHandle.isRunning());
    r.stopRoutine(byHandle);
    r.stopRoutine("named");
    EXPECT_FALSE(byHandle.isRunning());
    // Started after the two stops above, so that stopAllRoutines has a running routine to end.
    r.startRoutine(r.ticking("all"));
    r.stopAllRoutines();
    journal().lines.clear();
    step(2);
    EXPECT_THAT(journal().lines, ElementsAre("neighbour@0", "neighbour@1"))
        << "stop all is for one component";
}

TEST_F(Routines, StopAllFromInsideLetsTheStepFinishAndSparesLaterStarts) {
    Runner& r = runner();
    r.startRoutine(r.ticking("earlier"));
    r.startRoutine(r.stoppingAll("stopper"));
    // "earlier" is missing from these two steps because the stopper ended it during its start; the
    // survivor ticks in both.
    step(2);
    EXPECT_THAT(journal().lines, ElementsAre("earlier@0", "stopper@0", "survivor@0",
                                             "stopper ends its step@0", "survivor@0", "survivor@1"));
}

TEST_F(Routines, DeactivatingOrDestroyingTheHostEndsThemAndAnInactiveHostStartsNone) {
    Runner& r = runner();
    r.startRoutine(r.ticking("a"));
    r.sceneObject().setActive(false);
    // Activating the host again does not bring the routine back, so the step below adds no line.
    r.sceneObject().setActive(true);
    step();
    EXPECT_THAT(journal().lines, ElementsAre("a@0"));
    r.sceneObject().setActive(false);
    // Not even the first step runs on an inactive host: no "never" line appears, and the handle
    // reports nothing running.
    const engine::RoutineHandle none = r.startRoutine(r.ticking("never"));
    EXPECT_FALSE(none.isRunning());
    r.sceneObject().setActive(true);
    const engine::RoutineHandle handle = r.startRoutine(r.ticking("b"));
    world().destroyImmediate(r.sceneObject());
    EXPECT_FALSE(handle.isRunning());
    step();
    EXPECT_THAT(journal().lines, ElementsAre("a@0", "b@1"));
}

TEST_F(Routines, AStepThatDeactivatesItsOwnHostRunsToItsEnd) {
    Runner& r = runner();
    r.startRoutine(r.through(r.objectRef()));
    // The first of these steps resumes the routine, which switches off its own host. Its coroutine
    // state must stay alive until that step returns.
    step(3);
    EXPECT_FALSE(r.sceneObject().isActive());
}

TEST_F(Routines, ANestedRoutineRunsOnTheSameHostAndHandsBack) {
    Runner& r = runner();
    r.startRoutine(r.outer("n"));
    EXPECT_THAT(journal().lines, ElementsAre("n:outer@0", "n:inner@0"));
    step();
    EXPECT_THAT(journal().lines, ElementsAre("n:outer@0", "n:inner@0", "n:inner done@0", "n:back@0"));
    journal().lines.clear();
    // Stopped while the inner routine waits: neither "inner done" nor "back" may follow, so the
    // deactivation has to end both levels.
    r.startRoutine(r.outer("stopped"));
    r.sceneObject().setActive(false);
    step();
    EXPECT_THAT(journal().lines, ElementsAre("stopped:outer@1", "stopped:inner@1"));
}

TEST_F(Routines, AFailurePassesOutOfANestedRoutineAndIsCaughtAtTheStepWithThePath) {
    Runner& r = runner("thrower");
    r.startRoutine(r.failing(true));
    step();
    EXPECT_THAT(journal().lines, ElementsAre("caught@0"));
    r.startRoutine(r.failing(false));
    step();
    // The rethrown failure is expected to be logged, once; without this the fixture would not be
    // told that it belongs to the test.
    expectFailures(1);
    const auto exceptions = logged(engine::LogKind::exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].text, "boom");
    // The context is the object's path followed by the component's class.
    EXPECT_EQ(exceptions[0].context, "/thrower:Runner");
}

TEST_F(Routines, WaitsForAConditionTheEndOfFrameAndAnotherRoutine) {
    Runner& r = runner();
    bool flag = false;
    r.startRoutine(r.untilFlag(&flag));
    r.startRoutine(r.endOfFrame());
    const engine::RoutineHandle other = r.startRoutine(r.frames(2, "other"));
    r.startRoutine(r.waitingFor(other));
    step();
    // Set between the steps, so the condition first holds in frame 1. The counted routine ends in
    // that frame too, and the one waiting for it resumes a frame later, in frame 2.
    flag = true;
    step(2);
    EXPECT_THAT(journal().lines, ElementsAre("end of frame@0", "flag@1", "other@1", "other ended@2"));
}

}  // namespace
}  // namespace scene_tests
