// The swarm as the tightest loop we know: arrays, a grid of box centres rebuilt each step, and a
// short list of current boxes per sphere. It is the practical limit the engine's run is measured by.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "SwarmField.hpp"

namespace bench {
namespace {

class FlatSwarm {
public:
    explicit FlatSwarm(int spheres) : field_(spheres), touching_(field_.spheres.size()) {
        columns_ = static_cast<int>(std::ceil(field_.width));
        rows_ = static_cast<int>(std::ceil(field_.depth));
        starts_.resize(static_cast<std::size_t>(columns_) * rows_ + 1);
        sorted_.resize(field_.boxes.size());
    }

    /// One step; returns the entries it found.
    int step(float dt) {
        for (auto& s : field_.spheres) field_.move(s, dt);
        for (auto& b : field_.boxes) field_.move(b, dt);
        bucketBoxes();
        int entries = 0;
        for (std::size_t i = 0; i < field_.spheres.size(); ++i) entries += contactsOf(i);
        return entries;
    }

private:
    static constexpr int maxTouching = 7;
    // A sphere touches a box whose centre lies within this much on both axes; it is less than a
    // cell, so the centres to look at lie in at most two cells a side.
    static constexpr float reach = SwarmField::boxSize / 2 + SwarmField::radius;
    struct Touching {
        std::uint32_t count = 0;
        std::array<std::uint32_t, maxTouching> boxes;
    };
    struct Placed {
        float x, z;
        std::uint32_t id;
    };

    int cellX(float x) const { return std::clamp(static_cast<int>(x), 0, columns_ - 1); }
    int cellZ(float z) const { return std::clamp(static_cast<int>(z), 0, rows_ - 1); }
    std::size_t cell(int x, int z) const { return static_cast<std::size_t>(z) * columns_ + x; }

    // Boxes by the cell of their centre, each in one cell, with their positions beside them.
    void bucketBoxes() {
        std::fill(starts_.begin(), starts_.end(), 0);
        for (const auto& b : field_.boxes) ++starts_[cell(cellX(b.x), cellZ(b.z))];
        for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
        for (std::uint32_t i = 0; i < field_.boxes.size(); ++i) {
            const auto& b = field_.boxes[i];
            sorted_[--starts_[cell(cellX(b.x), cellZ(b.z))]] = {b.x, b.z, i};
        }
    }

    int contactsOf(std::size_t i) {
        constexpr float r2 = SwarmField::radius * SwarmField::radius, h = SwarmField::boxSize / 2;
        const auto& s = field_.spheres[i];
        Touching now;
        const int x0 = cellX(s.x - reach), x1 = cellX(s.x + reach);
        for (int z = cellZ(s.z - reach), z1 = cellZ(s.z + reach); z <= z1; ++z) {
            for (std::uint32_t k = starts_[cell(x0, z)], end = starts_[cell(x1, z) + 1]; k < end; ++k) {
                const Placed& b = sorted_[k];
                const float dx = std::max(std::abs(s.x - b.x) - h, 0.0f);
                const float dz = std::max(std::abs(s.z - b.z) - h, 0.0f);
                if (dx * dx + dz * dz < r2 && now.count < maxTouching) now.boxes[now.count++] = b.id;
            }
        }
        Touching& before = touching_[i];
        if (now.count == 0 && before.count == 0) return 0;
        int entries = 0;
        for (std::uint32_t k = 0; k < now.count; ++k) {
            auto* end = before.boxes.begin() + before.count;
            entries += std::find(before.boxes.begin(), end, now.boxes[k]) == end;
        }
        before = now;
        return entries;
    }

    SwarmField field_;
    std::vector<Touching> touching_;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> starts_;
    std::vector<Placed> sorted_;
};

void flat(benchmark::State& state) {
    FlatSwarm swarm(static_cast<int>(state.range(0)));
    constexpr float dt = 1.0f / 60.0f;
    for (int i = 0; i < 60; ++i) swarm.step(dt);
    std::int64_t entries = 0;
    for (auto _ : state) entries += swarm.step(dt);
    state.counters["entries/step"] =
        benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}

}  // namespace
}  // namespace bench

BENCHMARK(bench::flat)->Name("Swarm/flat")->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
