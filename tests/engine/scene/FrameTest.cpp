/*
 * Checks the frame loop of the world: the order of its phases, its clocks, catching up after a
 * delay, work posted to it, and that a warmed-up frame allocates nothing. A system and a component
 * write a line to the shared journal from each phase, so the order of a frame can be read as one
 * list. Tests clear the journal between steps to look at a single frame. The clock is driven by
 * hand, through step() or advance(), so the results do not depend on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/scene/Probe.hpp"
#include "support/AllocationCounter.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::Routine;
using ::testing::ElementsAre;

class PhaseSystem final : public engine::WorldSystem {
public:
    void beginFrame() override { journal().lines.push_back("input"); }
    void afterFixedStep() override { journal().lines.push_back("contacts"); }
    void draw() override { journal().lines.push_back("draw"); }
    void endFrame() override { journal().lines.push_back("endFrame"); }
};

class PhaseProbe final : public engine::Component {
public:
    // Gives the method the name by which invoke("timer", 0) asks for it.
    static void describe(engine::Type<PhaseProbe>& type) { type.operation<&PhaseProbe::timer>("timer"); }
    // Everything launched here comes due in the following frame, so that one frame shows the
    // timer, the routine and the end of frame together.
    void start() override {
        add("start");
        startRoutine(routine());
        startRoutine(atEnd());
        invoke("timer", 0);
    }
    void fixedUpdate() override { add("fixedUpdate"); }
    void update() override { add("update"); }
    void lateUpdate() override { add("lateUpdate"); }
    void onDestroy() override { add("destroyed"); }
    void timer() { add("timer"); }

private:
    static void add(const char* line) { journal().lines.push_back(line); }
    Routine routine() {
        co_await engine::nextFrame();
        add("routine");
    }
    Routine atEnd() {
        // Skips the rest of the starting frame; otherwise the object would be destroyed before the
        // frame that the test examines.
        co_await engine::nextFrame();
        co_await engine::endOfFrame();
        add("endOfFrame");
        world().destroy(sceneObject());
    }
};

class Frames : public testing_support::WorldFixture {};

TEST_F(Frames, RunTheirPhasesInTheFixedOrder) {
    world().addSystem(std::make_shared<PhaseSystem>());
    world().createObject("o").addComponent<PhaseProbe>();
    step();
    // Drops the frame in which start ran, because the next one is the first to contain all the
    // phases.
    journal().lines.clear();
    world().step(true);
    EXPECT_THAT(journal().lines, ElementsAre("input", "fixedUpdate", "contacts", "update", "timer", "routine",
                                             "lateUpdate", "draw", "endOfFrame", "destroyed", "endFrame"));
    journal().lines.clear();
    step();
    EXPECT_THAT(journal().lines, ElementsAre("input", "contacts", "endFrame"))
        << "undrawn, and the object is gone";
}

TEST_F(Frames, AreAFixedStepTimesTheTimeScaleOrTheCaptureRate) {
    EXPECT_EQ(world().frameCount(), 0);
    step();
    EXPECT_FLOAT_EQ(world().deltaTime(), 1.0f / 60);
    world().setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(world().deltaTime(), 1.0f / 60) << "constant within a frame";
    step();
    EXPECT_FLOAT_EQ(world().deltaTime(), 1.0f / 120);
    world().setCaptureFramerate(30);
    // The time scale is still 0.5 here, yet the frame lasts the full 1/30: the capture rate
    // replaces the scaled step. The unscaled clock also advances by 1/30.
    step();
    EXPECT_FLOAT_EQ(world().deltaTime(), 1.0f / 30);
    EXPECT_DOUBLE_EQ(world().time(), 1.0 / 60 + 1.0 / 120 + 1.0 / 30);
    EXPECT_DOUBLE_EQ(world().unscaledTime(), 2.0 / 60 + 1.0 / 30);
    EXPECT_EQ(world().frameCount(), 3);
    world().setTimeScale(-2);
    EXPECT_EQ(world().timeScale(), 0);
}

TEST_F(Frames, CatchUpIsBoundedAndOnlyTheLastFrameIsDrawn) {
    auto system = std::make_shared<PhaseSystem>();
    world().addSystem(system);
    // Half a frame runs nothing but is remembered, so the second half completes one frame.
    EXPECT_EQ(world().advance(0.5 / 60), 0);
    EXPECT_EQ(world().advance(0.5 / 60), 1);
    EXPECT_EQ(journal().count("draw"), 1u);
    journal().lines.clear();
    // Ten seconds would be 600 frames at 60 per second; the second argument limits the call to 4.
    EXPECT_EQ(world().advance(10.0, 4), 4);
    EXPECT_EQ(journal().count("input"), 4u);
    EXPECT_EQ(journal().count("draw"), 1u);
    EXPECT_EQ(world().advance(0.0), 0) << "the frames beyond the bound are not owed";
    world().requestDraw();
    // A plain step() does not draw, so the second draw line comes from the request.
    step();
    EXPECT_EQ(journal().count("draw"), 2u);
}

TEST_F(Frames, WorkPostedFromAnotherThreadRunsInTheNextTimerStep) {
    // join() makes sure the work is posted before the journal is read. The journal is still empty
    // then, so posting alone does not run it.
    std::thread([this] { world().post([] { journal().lines.push_back("posted"); }); }).join();
    EXPECT_TRUE(journal().lines.empty());
    step();
    EXPECT_THAT(journal().lines, ElementsAre("posted"));
}

// Work that waits asks to run again: it keeps its place among the work posted after it, frame
// after frame, and waiting copies nothing.
TEST_F(Frames, PostedWorkThatAsksToRunAgainKeepsItsPlaceAndCopiesNothing) {
    int waits = 3;
    // Copying the posted work would copy this text and allocate, which the counter below would
    // notice.
    const std::string longName = "a name too long to sit inside a text";  // a capture the heap holds
    world().post([this, &waits, longName] {
        journal().lines.push_back(waits > 0 ? "waited" : longName);
        // Starting from 3, the work runs four times: three times it writes "waited" and asks
        // again, and the fourth time it writes the name and is done.
        if (waits-- > 0) world().postAgain();
    });
    world().post([] { journal().lines.push_back("once"); });
    step();
    EXPECT_THAT(journal().lines, ElementsAre("waited", "once"));
    journal().lines.clear();
    world().post([] { journal().lines.push_back("later"); });
    std::size_t allocations = 0;
    {
        // The scope holds just the step, so that allocations made by the expectations are not
        // counted. The journal kept its room for two lines when it was cleared.
        const testing_support::AllocationCounter counter;
        step();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    step();
    step();
    EXPECT_THAT(journal().lines, ElementsAre("waited", "later", "waited", longName));
    journal().lines.clear();
    step();
    EXPECT_TRUE(journal().lines.empty()) << "done once it stopped asking";
}

class Mover final : public engine::Component {
public:
    void update() override { transform().setPosition(transform().position() + engine::Vector3(0, 0, 1)); }
    void onTriggerEnter(engine::Collider&) override {}
};

// Keeps a timed routine, a repeating timer and a message sent by name running at once; both the
// timer and the message raise the same counter.
class Blinker final : public engine::Component {
public:
    static void describe(engine::Type<Blinker>& type) { type.operation<&Blinker::blink>("blink"); }
    void start() override {
        startRoutine(loop());
        invokeRepeating("blink", 0, 0.05);
    }
    void blink() { ++blinks; }
    int blinks = 0;

private:
    Routine loop() {
        for (;;) {
            co_await engine::seconds(0.05);
            co_await engine::nextFrame();
            sceneObject().sendMessage("blink");
        }
    }
};

TEST_F(Frames, AllocateNothingOnceWarm) {
    for (int i = 0; i < 200; ++i) world().createObject("mover").addComponent<Mover>();
    Blinker& blinker = world().createObject("blinker").addComponent<Blinker>();
    // Lets start() run and storage grow to its working size before counting begins.
    step(30);
    const testing_support::AllocationCounter allocations;
    step(60);
    EXPECT_EQ(allocations.count(), 0u);
    // Shows that the zero is not due to idleness: 90 frames are 1.5 seconds, about 30 calls from
    // the 0.05 second timer alone.
    EXPECT_GT(blinker.blinks, 20);
}

}  // namespace
}  // namespace scene_tests
