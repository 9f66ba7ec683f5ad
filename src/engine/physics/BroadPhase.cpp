#include "engine/physics/BroadPhase.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
// A box wider than this many cells is tested against every other box.
constexpr float largeSpan = 4;
// The grid holds at most this many cells per box in it (and never fewer than the floor).
constexpr float cellsPerBox = 8, cellsFloor = 64;

// Finite bounds on a layer of the table: one sum, which is not a number when any bound is not,
// added in pairs so that the additions do not wait on each other.
bool usable(const BroadPhase::Box& b) {
    return ((b.minX * 0 + b.minZ * 0) + (b.maxX * 0 + b.maxZ * 0)) == 0 &&
           static_cast<unsigned>(b.layer) < 32u;
}
bool overlap(const BroadPhase::Box& a, const BroadPhase::Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}
// Float to index, defined for every finite input.
int indexUpTo(float cells, float last) { return static_cast<int>(std::clamp(cells, 0.0f, last)); }
int clampedIndex(float cells, int count) { return indexUpTo(cells, static_cast<float>(count - 1)); }
}  // namespace

void BroadPhase::findPairs(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                           std::vector<Pair>& out, bool layersKept) {
    out_ = &out;
    found_ = 0;
    if (mapLayers(boxes, meets, layersKept)) chooseGrid();
    fillGrid(boxes);
    const Kind* const kinds = kind_.data();
    const auto count = static_cast<std::uint32_t>(boxes.size());
    for (std::uint32_t i = 0; i < count; ++i)
        if ((kinds[i] == Kind::looking || kinds[i] == Kind::gridded) && looks_[boxes[i].layer] != 0)
            lookInGrid(boxes[i], i);
    pairsOfLarge(boxes, meets);
    out.resize(found_);
}

// Within its capacity first: the list shrinks to the pairs found at the end of every pass. One
// that must grow takes twice what the pass needs, so that a pass that finds a few more pairs than
// any before does not allocate.
void BroadPhase::grow(std::size_t need) {
    if (out_->capacity() < need) out_->reserve(2 * need);
    out_->resize(out_->capacity());
}

// Of two layers that meet, the one with fewer boxes looks into the other's, so that each pair is
// found once and the grid holds the crowd (a layer that meets itself looks into its own); only the
// layers looked into get slots in the grid.
//
// While every layer counts as many boxes as when the layers were last summed, and the same layers
// meet, the same layers look into the same others, and the grid measured then finds every pair
// still, a box outside it being filed in its nearest cell: the sizes and extents are summed again
// only every few passes, or as soon as a count changes. Returns whether they were.
//
// Boxes kept on their layers, with the same layers meeting, keep their kinds and counts from the
// last pass: a box skipped then is skipped now, and the grid gives any other its kind again as it
// is filled.
bool BroadPhase::mapLayers(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                           bool layersKept) {
    const Box* const all = boxes.data();
    const std::size_t total = boxes.size();
    std::array<std::uint32_t, 33> counts = counted_;  // by layer, then the boxes skipped
    if (!layersKept || kind_.size() != total || meets != meets_) counts = countLayers(boxes);
    const Kind* const kinds = kind_.data();
    if (counts == counted_ && meets == meets_ && passesSinceSums_ + 1 < passesBetweenSums) {
        ++passesSinceSums_;
        return false;
    }
    counted_ = counts, meets_ = meets, passesSinceSums_ = 0;
    std::uint32_t present = 0;
    const Layer none{0, 0, INFINITY, INFINITY, -INFINITY, -INFINITY};
    layers_.fill(none);
    // Boxes of a layer mostly come in runs: a run is summed in locals and added to its layer at its
    // end, in the same order of additions as box by box.
    int current = -1;
    Layer run = none;
    const auto endRun = [&] {
        if (current < 0) return;
        layers_[current] = run;
    };
    for (std::size_t i = 0; i < total; ++i) {
        const Box& b = all[i];
        if (kinds[i] == Kind::skipped) continue;
        if (b.layer != current) {
            endRun();
            current = b.layer;
            run = layers_[current];
        }
        present |= 1u << b.layer;
        ++run.count;
        run.sizes += std::max(b.maxX - b.minX, b.maxZ - b.minZ);
        run.minX = std::min(run.minX, b.minX), run.minZ = std::min(run.minZ, b.minZ);
        run.maxX = std::max(run.maxX, b.maxX), run.maxZ = std::max(run.maxZ, b.maxZ);
    }
    endRun();
    looks_.fill(0);
    for (int a = 0; a < 32; ++a) {
        if (!((present >> a) & 1u)) continue;
        for (std::uint32_t others = meets[a] & present & ~((1u << a) - 1); others != 0;
             others &= others - 1) {
            const int b = std::countr_zero(others);
            if (layers_[a].count <= layers_[b].count)
                looks_[a] |= 1u << b;
            else
                looks_[b] |= 1u << a;
        }
    }
    wanted_ = 0;
    for (std::uint32_t looks : looks_) wanted_ |= looks;
    slots_ = 0;
    for (int layer = 0; layer < 32; ++layer) slotOfLayer_[layer] = (wanted_ >> layer) & 1u ? slots_++ : -1;
    return true;
}

// The cell is the mean size of the boxes in the grid, or of the boxes that look into it where
// those are larger (a few targets looking into a crowd of small bullets scan a few cells each
// instead of many nearly empty ones), enlarged when they spread so far that the grid would hold
// more than a few cells per box.
std::array<std::uint32_t, 33> BroadPhase::countLayers(const std::vector<Box>& boxes) {
    kind_.resize(boxes.size());
    Kind* const kinds = kind_.data();
    std::array<std::uint32_t, 33> counts{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        const bool use = usable(b);
        kinds[i] = use ? Kind::looking : Kind::skipped;
        ++counts[use ? static_cast<std::size_t>(b.layer) : 32];
    }
    return counts;
}

void BroadPhase::chooseGrid() {
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY, sizes = 0, lookerSizes = 0;
    std::size_t counted = 0, lookers = 0;
    for (int l = 0; l < 32; ++l) {
        const Layer& layer = layers_[l];
        if (layer.count == 0) continue;
        if (looks_[l] != 0) lookerSizes += layer.sizes, lookers += layer.count;
        if (!((wanted_ >> l) & 1u)) continue;
        minX = std::min(minX, layer.minX), minZ = std::min(minZ, layer.minZ);
        maxX = std::max(maxX, layer.maxX), maxZ = std::max(maxZ, layer.maxZ);
        sizes += layer.sizes, counted += layer.count;
    }
    columns_ = rows_ = 1;
    originX_ = originZ_ = 0;
    if (counted == 0) return;
    const float lookerMean = lookers > 0 ? lookerSizes / static_cast<float>(lookers) : 0;
    cell_ = std::max({sizes / static_cast<float>(counted), lookerMean, 1e-3f});
    const float budget = std::max(cellsFloor, cellsPerBox * static_cast<float>(counted));
    const float spanX = maxX - minX, spanZ = maxZ - minZ;
    if (!((spanX / cell_ + 1) * (spanZ / cell_ + 1) <= budget))
        cell_ += std::max(spanX, spanZ) / std::sqrt(budget);
    inverseCell_ = 1 / cell_;
    originX_ = minX, originZ_ = minZ;
    columns_ = clampedIndex(spanX * inverseCell_, 1 << 20) + 1;
    rows_ = clampedIndex(spanZ * inverseCell_, 1 << 20) + 1;
}

// Each box of the grid goes into one bucket: the cell of its lower corner, in its layer's slot. The
// buckets are counted, then filled with copies of their boxes, so that a look into a row of cells
// reads one run of memory.
void BroadPhase::fillGrid(const std::vector<Box>& boxes) {
    large_.clear();
    widest_.fill(0);
    deepest_.fill(0);
    const std::size_t buckets = static_cast<std::size_t>(columns_) * rows_ * slots_;
    starts_.assign(buckets + 1, 0);
    bucketOf_.resize(boxes.size());
    const float largest = largeSpan * cell_;
    // The loop reads the grid's measures from locals, which its stores cannot change; the widest
    // and deepest box of a slot are kept in locals over a run of boxes of one slot.
    const float originX = originX_, originZ = originZ_, inverse = inverseCell_;
    const int columns = columns_, rows = rows_;
    const float lastColumn = static_cast<float>(columns - 1), lastRow = static_cast<float>(rows - 1);
    const std::uint32_t wanted = wanted_;
    const Box* const all = boxes.data();
    const auto total = static_cast<std::uint32_t>(boxes.size());
    Kind* const kinds = kind_.data();
    std::uint32_t* const bucketOf = bucketOf_.data();
    std::uint32_t* const counts = starts_.data();
    int slot = -1;
    float widest = 0, deepest = 0;
    const auto endRun = [&] {
        if (slot < 0) return;
        widest_[slot] = widest, deepest_[slot] = deepest;
    };
    for (std::uint32_t i = 0; i < total; ++i) {
        const Box& b = all[i];
        if (kinds[i] == Kind::skipped || !((wanted >> b.layer) & 1u)) continue;
        const float width = b.maxX - b.minX, depth = b.maxZ - b.minZ;
        if (width > largest || depth > largest) {
            kinds[i] = Kind::large;
            large_.push_back(i);
            continue;
        }
        kinds[i] = Kind::gridded;
        if (const int own = slotOfLayer_[b.layer]; own != slot) {
            endRun();
            slot = own;
            widest = widest_[slot], deepest = deepest_[slot];
        }
        widest = std::max(widest, width);
        deepest = std::max(deepest, depth);
        const int x = indexUpTo((b.minX - originX) * inverse, lastColumn);
        const int z = indexUpTo((b.minZ - originZ) * inverse, lastRow);
        const auto at = static_cast<std::uint32_t>((static_cast<std::size_t>(slot) * rows + z) * columns + x);
        bucketOf[i] = at;
        ++counts[at];
    }
    endRun();
    // Each bucket's count becomes its end; filling then moves it back to its start.
    for (std::size_t b = 1; b < buckets; ++b) starts_[b] += starts_[b - 1];
    starts_[buckets] = buckets > 0 ? starts_[buckets - 1] : 0;
    members_.resize(starts_[buckets]);
    Member* const members = members_.data();
    for (std::uint32_t i = 0; i < total; ++i)
        if (kinds[i] == Kind::gridded) {
            const Box& b = all[i];
            members[--counts[bucketOf[i]]] = {b.minX, b.minZ, b.maxX, b.maxZ, i};
        }
}

// The lower corners that can overlap a box lie up to the widest box of the slot below and left of
// it. Each candidate is written out and counted only when it overlaps, without a branch; room for
// all the candidates of a slot is made once, before its rows are read.
void BroadPhase::lookInGrid(const Box& a, std::uint32_t i) {
    const std::uint32_t* const starts = starts_.data();
    for (std::uint32_t looks = looks_[a.layer]; looks != 0; looks &= looks - 1) {
        const int layer = std::countr_zero(looks), slot = slotOfLayer_[layer];
        const bool same = layer == a.layer;
        const int x0 = cellX(a.minX - widest_[slot]), x1 = cellX(a.maxX);
        const int z0 = cellZ(a.minZ - deepest_[slot]), z1 = cellZ(a.maxZ);
        if (x0 > x1 || z0 > z1) continue;  // a box turned inside out overlaps nothing
        const std::size_t first = bucket(slot, x0, z0), last = bucket(slot, x1, z1);
        // The rows' runs lie in order within [starts[first], starts[last + 1]).
        Pair* out = room(starts[last + 1] - starts[first]);
        const Pair* const begun = out;
        const Member* const members = members_.data();
        for (std::size_t row = first; row <= last; row += static_cast<std::size_t>(columns_)) {
            const std::uint32_t end = starts[row + static_cast<std::size_t>(x1 - x0) + 1];
            for (std::uint32_t k = starts[row]; k < end; ++k) {
                const Member& b = members[k];
                const bool hit = (a.minX <= b.maxX) & (b.minX <= a.maxX) & (a.minZ <= b.maxZ) &
                                 (b.minZ <= a.maxZ) & (!same | (b.index > i));
                *out = {i, b.index};
                out += hit;
            }
        }
        found_ += static_cast<std::size_t>(out - begun);
    }
}

void BroadPhase::pairsOfLarge(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets) {
    for (std::uint32_t i : large_) {
        const Box& a = boxes[i];
        for (std::uint32_t j = 0; j < boxes.size(); ++j) {
            if (kind_[j] == Kind::skipped || j == i || (kind_[j] == Kind::large && j < i)) continue;
            if (((meets[a.layer] >> boxes[j].layer) & 1u) && overlap(a, boxes[j]))
                *room(1) = {i, j}, ++found_;
        }
    }
}

int BroadPhase::cellX(float x) const { return clampedIndex((x - originX_) * inverseCell_, columns_); }
int BroadPhase::cellZ(float z) const { return clampedIndex((z - originZ_) * inverseCell_, rows_); }

}  // namespace engine
