// The swarm in the engine (see EngineSwarm.hpp), with its allocations counted.
#include <benchmark/benchmark.h>

#include "AllocationCounter.hpp"
#include "EngineSwarm.hpp"

namespace bench {
namespace {

void engineSwarm(benchmark::State& state) {
    EngineSwarm swarm(static_cast<int>(state.range(0)));
    // Warm-up steps run before the baselines are read, so building the world and early buffer
    // growth stay out of both counts.
    for (int i = 0; i < 120; ++i) swarm.step();
    const std::int64_t entriesBefore = swarm.entries(), allocationsBefore = allocationCount();
    for (auto _ : state) swarm.step();
    const auto perStep = [&state](std::int64_t count) {
        // The total is divided by the iterations: 500 over 1000 steps reports 0.5.
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    // Taken before any counter is stored, since adding one to the map allocates.
    state.counters["allocations/step"] = perStep(allocationCount() - allocationsBefore);
    state.counters["entries/step"] = perStep(swarm.entries() - entriesBefore);
}

}  // namespace
}  // namespace bench

BENCHMARK(bench::engineSwarm)->Name("Swarm/engine")->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
