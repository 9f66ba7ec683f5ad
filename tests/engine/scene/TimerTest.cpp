/*
 * Checks delayed and repeating calls made by operation name. Each test sets timers on one probe
 * that has already lived through a frame, steps the world and reads from the journal when the
 * pings came. The expected frame numbers rest on steps of 1/60 of a second.
 */
#include <gtest/gtest.h>

#include "engine/scene/Probe.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using ::testing::ElementsAre;

class Timers : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        probe = &probeOn(world(), "p");
        // This step takes the probe's first callbacks out of the way before the journal is
        // cleared.
        step();
        journal().lines.clear();
    }
    /// The frames (counted from 1 after the call) in which a ping came, over `frames` steps.
    std::vector<int> pingFrames(int frames) {
        std::vector<int> out;
        for (int i = 1; i <= frames; ++i) {
            const std::size_t before = journal().count("p:ping");
            step();
            // Two pings in one frame give a single entry.
            if (journal().count("p:ping") > before) out.push_back(i);
        }
        return out;
    }
    Probe* probe = nullptr;
};

TEST_F(Timers, ADelayOfZeroFiresInTheNextFramesTimerStep) {
    probe->hook = [](Probe& self, std::string_view event) {
        if (event == "update" && self.world().frameCount() == 1) self.invoke("ping", 0);
    };
    step(2);
    EXPECT_THAT(journal().lines, ElementsAre("p:fixedUpdate", "p:update", "p:lateUpdate", "p:fixedUpdate",
                                             "p:update", "p:ping", "p:lateUpdate"));
}

TEST_F(Timers, SeveralWaitAndRunOnInactiveObjectsPastStopAll) {
    probe->invoke("ping", 0.05);
    probe->invoke("ping", 0.1);
    probe->stopAllRoutines();
    probe->sceneObject().setActive(false);
    EXPECT_TRUE(probe->isInvoking("ping"));
    // 0.05 s is 3 steps and 0.1 s is 6.
    EXPECT_THAT(pingFrames(10), ElementsAre(3, 6));
    EXPECT_FALSE(probe->isInvoking("ping"));
}

TEST_F(Timers, RepeatingTimersKeepTheirPeriodUntilCancelled) {
    probe->invokeRepeating("ping", 0.05, 0.1);
    // First after 3 steps, then every 6; the next would be 21, past the 20 run here.
    EXPECT_THAT(pingFrames(20), ElementsAre(3, 9, 15));
    probe->cancelInvoke("ping");
    EXPECT_TRUE(pingFrames(20).empty());
    probe->invoke("ping", 0);
    probe->cancelInvoke();
    EXPECT_TRUE(pingFrames(2).empty());
}

TEST_F(Timers, ADestroyedTargetIsDroppedAndAnUnknownOperationIsAnError) {
    probe->invoke("ping", 0.05);
    probe->invoke("noSuchOperation", 0);
    world().destroy(*probe);
    EXPECT_TRUE(pingFrames(5).empty());
    // The one error belongs to the unknown name; the ping dropped with its target logs none.
    ASSERT_EQ(logged(engine::LogKind::error).size(), 1u);
    EXPECT_EQ(logged(engine::LogKind::error)[0].context, "/p");
}

}  // namespace
}  // namespace scene_tests
