// The flat loop is the limit the engine's swarm is measured by only while both count the same
// entries: step by step, from the first step on, at both sizes the benchmarks run.
#include <gtest/gtest.h>

#include "EngineSwarm.hpp"
#include "FlatSwarm.hpp"

namespace bench {
namespace {

TEST(Swarm, TheFlatLoopCountsTheEnginesEntriesStepByStep) {
    for (const int spheres : {2000, 20000}) {
        SCOPED_TRACE(spheres);
        EngineSwarm engine(spheres);
        FlatSwarm flat(spheres);
        // The engine's first step enters every pair touching where the movers start, and each
        // later one finds the contacts of where they stood after the step before.
        engine.step();
        const int steps = spheres == 2000 ? 400 : 40;
        std::int64_t entries = 0;
        for (int step = 0; step < steps; ++step) {
            const std::int64_t before = engine.entries();
            engine.step();
            const int expected = flat.step();
            ASSERT_EQ(engine.entries() - before, expected) << "step " << step;
            entries += expected;
        }
        EXPECT_GT(entries, steps * spheres / 20);  // about a tenth of the spheres enter a box each step
    }
}

}  // namespace
}  // namespace bench
