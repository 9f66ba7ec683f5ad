// The swarm as the tightest loop we know: positions in flat arrays, the spheres sorted into a grid
// of unit cells each step with their positions copied beside them in cell order, and each box
// testing the few cells its reach covers. It is the practical limit the engine's run is measured by.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SwarmField.hpp"

namespace bench {
namespace {

/// Movers as one array per coordinate, so that a step is four straight loops.
struct Movers {
    std::vector<float> x, z, vx, vz;

    explicit Movers(const std::vector<SwarmField::Mover>& from) {
        for (const auto& m : from) x.push_back(m.x), z.push_back(m.z), vx.push_back(m.vx), vz.push_back(m.vz);
    }
    std::size_t size() const { return x.size(); }
    void move(float dt, float width, float depth) {
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = SwarmField::wrap(x[i] + vx[i] * dt, width);
        for (std::size_t i = 0; i < z.size(); ++i) z[i] = SwarmField::wrap(z[i] + vz[i] * dt, depth);
    }
};

class FlatSwarm {
public:
    explicit FlatSwarm(int spheres)
        : field_(spheres), spheres_(field_.spheres), boxes_(field_.boxes), touching_(spheres_.size()) {
        columns_ = static_cast<int>(std::ceil(field_.width));
        rows_ = static_cast<int>(std::ceil(field_.depth));
        starts_.resize(static_cast<std::size_t>(columns_) * rows_ + 1);
        cellOf_.resize(spheres_.size());
        sortedX_.resize(spheres_.size());
        sortedZ_.resize(spheres_.size());
        sortedId_.resize(spheres_.size());
    }

    /// One step; returns the entries it found.
    int step(float dt) {
        ++frame_;
        spheres_.move(dt, field_.width, field_.depth);
        boxes_.move(dt, field_.width, field_.depth);
        sortSpheres();
        int entries = 0;
        for (std::uint32_t b = 0; b < boxes_.size(); ++b) entries += contactsOf(b);
        return entries;
    }

private:
    static constexpr int maxTouching = 7;
    // A sphere touches a box whose centre lies within this much on both axes; it is less than a
    // cell, so a box covers at most two cells a side.
    static constexpr float reach = SwarmField::boxSize / 2 + SwarmField::radius;
    // The boxes a sphere touched in the step it was last seen touching one.
    struct Touching {
        std::uint32_t frame = 0;
        std::uint32_t count = 0;
        std::array<std::uint32_t, maxTouching> boxes{};
    };

    // max(v, 0) as arithmetic: std::max keeps its answer for a NaN, and the compiler branches for
    // it, which mispredicts on a third of the spheres tested and made the whole loop four times slower.
    static float positive(float v) { return 0.5f * (v + std::abs(v)); }

    int cellX(float x) const { return std::clamp(static_cast<int>(x), 0, columns_ - 1); }
    int cellZ(float z) const { return std::clamp(static_cast<int>(z), 0, rows_ - 1); }

    // A counting sort of the spheres by cell, row by row, so a run of cells in a row is one range.
    void sortSpheres() {
        std::fill(starts_.begin(), starts_.end(), 0);
        for (std::size_t i = 0; i < spheres_.size(); ++i) {
            cellOf_[i] = static_cast<std::uint32_t>(cellZ(spheres_.z[i]) * columns_ + cellX(spheres_.x[i]));
            ++starts_[cellOf_[i] + 1];
        }
        for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
        for (std::uint32_t i = 0; i < spheres_.size(); ++i) {
            const std::uint32_t at = starts_[cellOf_[i]]++;
            sortedX_[at] = spheres_.x[i], sortedZ_[at] = spheres_.z[i], sortedId_[at] = i;
        }
        // Each start has moved to the next cell's start: move them back by one cell.
        std::copy_backward(starts_.begin(), starts_.end() - 1, starts_.end());
        starts_[0] = 0;
    }

    // The spheres in reach are counted without a branch, then only those touching are looked up.
    int contactsOf(std::uint32_t box) {
        constexpr float r2 = SwarmField::radius * SwarmField::radius, h = SwarmField::boxSize / 2;
        const float bx = boxes_.x[box], bz = boxes_.z[box];
        const int x0 = cellX(bx - reach), x1 = cellX(bx + reach);
        int entries = 0;
        for (int z = cellZ(bz - reach), z1 = cellZ(bz + reach); z <= z1; ++z) {
            const std::uint32_t to = starts_[z * columns_ + x1 + 1];
            for (std::uint32_t from = starts_[z * columns_ + x0]; from < to; from += hits_.size()) {
                const std::uint32_t end = std::min<std::uint32_t>(to, from + hits_.size());
                std::uint32_t count = 0;
                for (std::uint32_t k = from; k < end; ++k) {
                    const float dx = positive(std::abs(sortedX_[k] - bx) - h);
                    const float dz = positive(std::abs(sortedZ_[k] - bz) - h);
                    hits_[count] = sortedId_[k];
                    count += dx * dx + dz * dz < r2;
                }
                for (std::uint32_t k = 0; k < count; ++k) entries += touch(hits_[k], box);
            }
        }
        return entries;
    }

    // Records that a sphere touches a box in this step; one when it did not in the step before.
    int touch(std::uint32_t sphere, std::uint32_t box) {
        auto& pair = touching_[sphere];
        Touching& now = pair[frame_ & 1];
        const Touching& before = pair[~frame_ & 1];
        if (now.frame != frame_) now.frame = frame_, now.count = 0;
        if (now.count < maxTouching) now.boxes[now.count++] = box;
        if (before.frame != frame_ - 1) return 1;
        const auto* end = before.boxes.begin() + before.count;
        return std::find(before.boxes.begin(), end, box) == end;
    }

    SwarmField field_;
    Movers spheres_, boxes_;
    std::vector<std::array<Touching, 2>> touching_;  // per sphere, by the parity of the step
    std::uint32_t frame_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> starts_;  // per cell, then one past the end
    std::vector<std::uint32_t> cellOf_;
    std::vector<float> sortedX_, sortedZ_;
    std::vector<std::uint32_t> sortedId_;
    std::array<std::uint32_t, 256> hits_{};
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
