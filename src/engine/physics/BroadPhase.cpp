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

bool usable(const BroadPhase::Box& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minZ) && std::isfinite(b.maxX) && std::isfinite(b.maxZ) &&
           b.layer >= 0 && b.layer < 32;
}
bool overlap(const BroadPhase::Box& a, const BroadPhase::Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}
// Float to index, defined for every finite input.
int clampedIndex(float cells, int count) {
    return static_cast<int>(std::clamp(cells, 0.0f, static_cast<float>(count - 1)));
}
}  // namespace

void BroadPhase::findPairs(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                           std::vector<Pair>& out) {
    out.clear();
    mapLayers(boxes, meets);
    chooseGrid(boxes);
    fillGrid(boxes);
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        if (kind_[i] == Kind::looking || kind_[i] == Kind::gridded) lookInGrid(boxes, i, out);
    pairsOfLarge(boxes, meets, out);
}

// Of two layers that meet, the one with fewer boxes looks into the other's, so that each pair is
// found once and the grid holds the crowd (a layer that meets itself looks into its own); only the
// layers looked into get slots in the grid.
void BroadPhase::mapLayers(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets) {
    std::uint32_t present = 0;
    std::array<std::uint32_t, 32> counts{};
    kind_.resize(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        kind_[i] = usable(boxes[i]) ? Kind::looking : Kind::skipped;
        if (kind_[i] == Kind::skipped) continue;
        present |= 1u << boxes[i].layer;
        ++counts[boxes[i].layer];
    }
    looks_.fill(0);
    for (int a = 0; a < 32; ++a) {
        if (!((present >> a) & 1u)) continue;
        for (std::uint32_t others = meets[a] & present & ~((1u << a) - 1); others != 0;
             others &= others - 1) {
            const int b = std::countr_zero(others);
            if (counts[a] <= counts[b])
                looks_[a] |= 1u << b;
            else
                looks_[b] |= 1u << a;
        }
    }
    wanted_ = 0;
    for (std::uint32_t looks : looks_) wanted_ |= looks;
    slots_ = 0;
    for (int layer = 0; layer < 32; ++layer) slotOfLayer_[layer] = (wanted_ >> layer) & 1u ? slots_++ : -1;
}

// The cell is the mean size of the boxes in the grid, or of the boxes that look into it where
// those are larger (a few targets looking into a crowd of small bullets scan a few cells each
// instead of many nearly empty ones), enlarged when they spread so far that the grid would hold
// more than a few cells per box.
void BroadPhase::chooseGrid(const std::vector<Box>& boxes) {
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY, sizes = 0, lookerSizes = 0;
    std::size_t counted = 0, lookers = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (kind_[i] == Kind::skipped) continue;
        if (looks_[b.layer] != 0) {
            lookerSizes += std::max(b.maxX - b.minX, b.maxZ - b.minZ);
            ++lookers;
        }
        if (!((wanted_ >> b.layer) & 1u)) continue;
        kind_[i] = Kind::gridded;
        minX = std::min(minX, b.minX), minZ = std::min(minZ, b.minZ);
        maxX = std::max(maxX, b.maxX), maxZ = std::max(maxZ, b.maxZ);
        sizes += std::max(b.maxX - b.minX, b.maxZ - b.minZ);
        ++counted;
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

// Each box of the grid goes into one bucket: the cell of its lower corner, in its layer's slot.
void BroadPhase::fillGrid(const std::vector<Box>& boxes) {
    large_.clear();
    widest_.fill(0);
    deepest_.fill(0);
    const std::size_t buckets = static_cast<std::size_t>(columns_) * rows_ * slots_;
    starts_.assign(buckets + 1, 0);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (kind_[i] != Kind::gridded) continue;
        const Box& b = boxes[i];
        const float width = b.maxX - b.minX, depth = b.maxZ - b.minZ;
        if (width > largeSpan * cell_ || depth > largeSpan * cell_) {
            kind_[i] = Kind::large;
            large_.push_back(i);
            continue;
        }
        const int slot = slotOfLayer_[b.layer];
        widest_[slot] = std::max(widest_[slot], width);
        deepest_[slot] = std::max(deepest_[slot], depth);
        ++starts_[bucket(slot, cellX(b.minX), cellZ(b.minZ))];
    }
    // Each bucket's count becomes its end; filling then moves it back to its start.
    for (std::size_t b = 1; b < buckets; ++b) starts_[b] += starts_[b - 1];
    starts_[buckets] = buckets > 0 ? starts_[buckets - 1] : 0;
    members_.resize(starts_[buckets]);
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        if (kind_[i] == Kind::gridded) {
            const Box& b = boxes[i];
            members_[--starts_[bucket(slotOfLayer_[b.layer], cellX(b.minX), cellZ(b.minZ))]] = i;
        }
}

// The lower corners that can overlap a box lie up to the widest box of the slot below and left of it.
void BroadPhase::lookInGrid(const std::vector<Box>& boxes, std::uint32_t i, std::vector<Pair>& out) const {
    const Box& a = boxes[i];
    for (std::uint32_t looks = looks_[a.layer]; looks != 0; looks &= looks - 1) {
        const int layer = std::countr_zero(looks), slot = slotOfLayer_[layer];
        const bool same = layer == a.layer;
        const int x0 = cellX(a.minX - widest_[slot]), x1 = cellX(a.maxX);
        for (int z = cellZ(a.minZ - deepest_[slot]), z1 = cellZ(a.maxZ); z <= z1; ++z) {
            for (std::uint32_t k = starts_[bucket(slot, x0, z)], end = starts_[bucket(slot, x1, z) + 1];
                 k < end; ++k) {
                const std::uint32_t j = members_[k];
                if ((!same || j > i) && overlap(a, boxes[j])) out.push_back({i, j});
            }
        }
    }
}

void BroadPhase::pairsOfLarge(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                              std::vector<Pair>& out) const {
    for (std::uint32_t i : large_) {
        const Box& a = boxes[i];
        for (std::uint32_t j = 0; j < boxes.size(); ++j) {
            if (kind_[j] == Kind::skipped || j == i || (kind_[j] == Kind::large && j < i)) continue;
            if (((meets[a.layer] >> boxes[j].layer) & 1u) && overlap(a, boxes[j])) out.push_back({i, j});
        }
    }
}

int BroadPhase::cellX(float x) const { return clampedIndex((x - originX_) * inverseCell_, columns_); }
int BroadPhase::cellZ(float z) const { return clampedIndex((z - originZ_) * inverseCell_, rows_); }

}  // namespace engine
