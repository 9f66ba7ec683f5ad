// The swarm in flat arrays (see FlatSwarm.hpp), the limit the engine's run is measured by.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "FlatSwarm.hpp"

namespace bench {
namespace {

void flat(benchmark::State& state) {
    FlatSwarm swarm(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i) swarm.step();
    std::int64_t entries = 0;
    for (auto _ : state) entries += swarm.step();
    state.counters["entries/step"] =
        benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}

}  // namespace
}  // namespace bench

BENCHMARK(bench::flat)->Name("Swarm/flat")->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
