#pragma once
// The swarm as the tightest loop we know: positions in flat arrays, the spheres moved and counted
// into a grid of cells in one pass, this step's and the last step's positions side by side, then
// sorted into cell order, and each box testing the few cells its reach covers. It is the
// practical limit the engine's run is measured by, and counts the very entries the engine does.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SwarmField.hpp"

namespace bench {

class FlatSwarm {
public:
    explicit FlatSwarm(int spheres) : field_(spheres), spheres_(field_.spheres), boxes_(field_.boxes) {
        columns_ = static_cast<int>(std::ceil(field_.width * columnsPerUnit));
        rows_ = static_cast<int>(std::ceil(field_.depth * rowsPerUnit));
        starts_.resize(static_cast<std::size_t>(columns_) * rows_ + 1);
        cellOf_.resize(spheres_.size());
        sorted_.resize(spheres_.size());
        moved_.resize(spheres_.size());
    }

    /// The step's length, the world's fixed step.
    static constexpr float dt = 1.0f / 60.0f;

    /// One step: every mover moves, then the pairs that touch now and did not in the step before
    /// are counted. Returns that count.
    int step() {
        boxes_.move(field_.width, field_.depth);
        moveAndSortSpheres();
        return countEntries();
    }

private:
    /// Movers as one array per coordinate, with where they stood before the last move (kept by
    /// `move`, which the boxes take).
    struct Movers {
        std::vector<float> x, z, vx, vz, lastX, lastZ;

        explicit Movers(const std::vector<SwarmField::Mover>& from) {
            for (const auto& m : from)
                x.push_back(m.x), z.push_back(m.z), vx.push_back(m.vx), vz.push_back(m.vz);
            lastX = x, lastZ = z;
        }
        std::size_t size() const { return x.size(); }
        void move(float width, float depth) {
            lastX = x, lastZ = z;
            for (std::size_t i = 0; i < x.size(); ++i) x[i] = SwarmField::wrap(x[i] + vx[i] * dt, width);
            for (std::size_t i = 0; i < z.size(); ++i) z[i] = SwarmField::wrap(z[i] + vz[i] * dt, depth);
        }
    };
    /// A sphere: where it stands and where it stood a step before.
    struct Sorted {
        float x, z, lastX, lastZ;
    };

    static constexpr float radius = SwarmField::radius, half = SwarmField::boxSize / 2;
    // A sphere touches a box whose centre lies within this much on both axes.
    static constexpr float reach = half + radius;
    // The cells are a third of a unit wide and two units deep: a box's reach covers one or two rows
    // of four or five cells, long runs of spheres, few of them out of reach.
    static constexpr float columnsPerUnit = 3, rowsPerUnit = 0.5f;

    // max(v, 0) as arithmetic: std::max keeps its answer for a NaN, and the compiler branches for
    // it, which mispredicted on a third of the spheres tested and made the whole loop four times slower.
    static float positive(float v) { return 0.5f * (v + std::abs(v)); }
    // Whether a sphere touches a box: no branch, so that the loop over a cell's spheres runs in
    // vector registers, both steps' tests at once.
    static bool touches(float sx, float sz, float bx, float bz) {
        const float dx = positive(std::abs(sx - bx) - half), dz = positive(std::abs(sz - bz) - half);
        return dx * dx + dz * dz < radius * radius;
    }

    int cellX(float x) const { return std::clamp(static_cast<int>(x * columnsPerUnit), 0, columns_ - 1); }
    int cellZ(float z) const { return std::clamp(static_cast<int>(z * rowsPerUnit), 0, rows_ - 1); }

    // Moves the spheres, counting them by cell and writing where each stands and stood side by side
    // as they go, then sorts those by cell, row by row, so that a run of cells in a row is one range
    // of the sorted copies. (The sphere movers' own last positions are not kept.)
    void moveAndSortSpheres() {
        std::fill(starts_.begin(), starts_.end(), 0);
        float* const x = spheres_.x.data();
        float* const z = spheres_.z.data();
        const float* const vx = spheres_.vx.data();
        const float* const vz = spheres_.vz.data();
        std::uint32_t* const cellOf = cellOf_.data();
        std::uint32_t* const starts = starts_.data();
        // The loops read what they need through locals, which their stores cannot change.
        const float width = field_.width, depth = field_.depth;
        const std::size_t count = spheres_.size();
        const int columns = columns_;
        Sorted* const moved = moved_.data();
        for (std::size_t i = 0; i < count; ++i) {
            const float wasX = x[i], wasZ = z[i];
            const float nowX = SwarmField::wrap(wasX + vx[i] * dt, width);
            const float nowZ = SwarmField::wrap(wasZ + vz[i] * dt, depth);
            x[i] = nowX, z[i] = nowZ;
            moved[i] = {nowX, nowZ, wasX, wasZ};
            const auto cell = static_cast<std::uint32_t>(cellZ(nowZ) * columns + cellX(nowX));
            cellOf[i] = cell;
            ++starts[cell + 1];
        }
        for (std::size_t c = 1; c < starts_.size(); ++c) starts[c] += starts[c - 1];
        Sorted* const sorted = sorted_.data();
        for (std::size_t i = 0; i < count; ++i) sorted[starts[cellOf[i]]++] = moved[i];
        // Each start has moved to the next cell's start: move them back by one cell.
        std::copy_backward(starts_.begin(), starts_.end() - 1, starts_.end());
        starts_[0] = 0;
    }

    // A pair touched in the step before when the same test on where both stood then says so: the
    // test is the one that step made, so no list of touches is kept. Inline in the step: as a call
    // of its own, the same loops measured a quarter slower.
    [[gnu::always_inline]] int countEntries() const {
        const Sorted* const sorted = sorted_.data();
        const std::uint32_t* const starts = starts_.data();
        const int columns = columns_;
        int entries = 0;
        for (std::size_t box = 0; box < boxes_.size(); ++box) {
            const float bx = boxes_.x[box], bz = boxes_.z[box];
            const float lastX = boxes_.lastX[box], lastZ = boxes_.lastZ[box];
            const int x0 = cellX(bx - reach), x1 = cellX(bx + reach);
            for (int z = cellZ(bz - reach), z1 = cellZ(bz + reach); z <= z1; ++z) {
                const std::uint32_t to = starts[z * columns + x1 + 1];
                for (std::uint32_t k = starts[z * columns + x0]; k < to; ++k) {
                    const Sorted& s = sorted[k];
                    entries += touches(s.x, s.z, bx, bz) & !touches(s.lastX, s.lastZ, lastX, lastZ);
                }
            }
        }
        return entries;
    }

    SwarmField field_;
    Movers spheres_, boxes_;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> starts_;  // per cell, then one past the end
    std::vector<std::uint32_t> cellOf_;
    std::vector<Sorted> moved_;   // by sphere, as the move left them
    std::vector<Sorted> sorted_;  // by cell
};

}  // namespace bench
