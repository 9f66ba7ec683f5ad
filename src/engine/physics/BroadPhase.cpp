#include "engine/physics/BroadPhase.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
constexpr std::uint8_t skipped = 0, gridded = 1, large = 2;
// A box wider than this many cells is tested against every other box.
constexpr float largeSpan = 4;
// The grid holds at most this many cells per box (and never fewer than the floor).
constexpr float cellsPerBox = 4, cellsFloor = 64;

bool finite(const BroadPhase::Box& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minZ) && std::isfinite(b.maxX) && std::isfinite(b.maxZ);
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
    chooseGrid(boxes);
    mapLayers(boxes, meets);
    fillBuckets(boxes);
    pairsInGrid(boxes, out);
    pairsOfLarge(boxes, meets, out);
}

// The cell is twice the mean box size, enlarged when the boxes spread so far that the grid would
// hold more than a few cells per box.
void BroadPhase::chooseGrid(const std::vector<Box>& boxes) {
    float minX = INFINITY, minZ = INFINITY, maxX = -INFINITY, maxZ = -INFINITY, sizes = 0;
    std::size_t counted = 0;
    kind_.assign(boxes.size(), skipped);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (!finite(b) || b.layer < 0 || b.layer >= 32) continue;
        kind_[i] = gridded;
        minX = std::min(minX, b.minX), minZ = std::min(minZ, b.minZ);
        maxX = std::max(maxX, b.maxX), maxZ = std::max(maxZ, b.maxZ);
        sizes += std::max(b.maxX - b.minX, b.maxZ - b.minZ);
        ++counted;
    }
    if (counted == 0) {
        columns_ = rows_ = 0;
        return;
    }
    cell_ = std::max(2 * sizes / static_cast<float>(counted), 1e-3f);
    const float budget = std::max(cellsFloor, cellsPerBox * static_cast<float>(counted));
    const float spanX = maxX - minX, spanZ = maxZ - minZ;
    const float wanted = (spanX / cell_ + 1) * (spanZ / cell_ + 1);
    if (!(wanted <= budget)) cell_ = std::max(spanX, spanZ) / std::sqrt(budget) + cell_;
    inverseCell_ = 1 / cell_;
    originX_ = minX, originZ_ = minZ;
    columns_ = clampedIndex(spanX * inverseCell_, 1 << 20) + 1;
    rows_ = clampedIndex(spanZ * inverseCell_, 1 << 20) + 1;
}

void BroadPhase::mapLayers(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets) {
    std::uint32_t present = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (kind_[i] != skipped) present |= 1u << boxes[i].layer;
    slots_ = 0;
    std::array<int, 32> layerOfSlot{};
    for (int layer = 0; layer < 32; ++layer) {
        slotOfLayer_[layer] = (present >> layer) & 1u ? slots_ : -1;
        if (slotOfLayer_[layer] >= 0) layerOfSlot[slots_++] = layer;
    }
    // A slot looks only into slots of the same or a higher layer, so each pair is found once.
    for (int s = 0; s < slots_; ++s) {
        slotsMet_[s] = 0;
        for (int t = s; t < slots_; ++t)
            if ((meets[layerOfSlot[s]] >> layerOfSlot[t]) & 1u) slotsMet_[s] |= 1u << t;
    }
}

void BroadPhase::fillBuckets(const std::vector<Box>& boxes) {
    large_.clear();
    const std::size_t buckets = static_cast<std::size_t>(columns_) * rows_ * slots_;
    starts_.assign(buckets + 1, 0);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (kind_[i] == skipped) continue;
        const Range r = rangeOf(boxes[i]);
        if (r.x1 - r.x0 > largeSpan || r.z1 - r.z0 > largeSpan) {
            kind_[i] = large;
            large_.push_back(i);
            continue;
        }
        const int slot = slotOfLayer_[boxes[i].layer];
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) ++starts_[bucket(x, z, slot)];
    }
    // Each bucket's count becomes its end; filling then moves it back to its start.
    for (std::size_t b = 1; b < buckets; ++b) starts_[b] += starts_[b - 1];
    starts_[buckets] = buckets > 0 ? starts_[buckets - 1] : 0;
    members_.resize(starts_[buckets]);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (kind_[i] != gridded) continue;
        const Range r = rangeOf(boxes[i]);
        const int slot = slotOfLayer_[boxes[i].layer];
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) members_[--starts_[bucket(x, z, slot)]] = i;
    }
}

void BroadPhase::pairsInGrid(const std::vector<Box>& boxes, std::vector<Pair>& out) const {
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (kind_[i] != gridded) continue;
        const Range r = rangeOf(boxes[i]);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) pairsInCell(boxes, i, x, z, out);
    }
}

void BroadPhase::pairsInCell(const std::vector<Box>& boxes, std::uint32_t i, int x, int z,
                             std::vector<Pair>& out) const {
    const Box& a = boxes[i];
    const int slot = slotOfLayer_[a.layer];
    for (std::uint32_t met = slotsMet_[slot]; met != 0; met &= met - 1) {
        const int other = std::countr_zero(met);
        const std::size_t b = bucket(x, z, other);
        for (std::uint32_t k = starts_[b]; k < starts_[b + 1]; ++k) {
            const std::uint32_t j = members_[k];
            if ((other == slot && j <= i) || !overlap(a, boxes[j])) continue;
            // Boxes that share several cells meet in the one holding the corner of their overlap.
            const Box& c = boxes[j];
            if (cellX(std::max(a.minX, c.minX)) != x || cellZ(std::max(a.minZ, c.minZ)) != z) continue;
            out.push_back({i, j});
        }
    }
}

void BroadPhase::pairsOfLarge(const std::vector<Box>& boxes, const std::array<std::uint32_t, 32>& meets,
                              std::vector<Pair>& out) const {
    for (std::uint32_t i : large_) {
        const Box& a = boxes[i];
        for (std::uint32_t j = 0; j < boxes.size(); ++j) {
            if (kind_[j] == skipped || j == i || (kind_[j] == large && j < i)) continue;
            if (((meets[a.layer] >> boxes[j].layer) & 1u) && overlap(a, boxes[j])) out.push_back({i, j});
        }
    }
}

BroadPhase::Range BroadPhase::rangeOf(const Box& box) const {
    return {cellX(box.minX), cellZ(box.minZ), cellX(box.maxX), cellZ(box.maxZ)};
}
int BroadPhase::cellX(float x) const { return clampedIndex((x - originX_) * inverseCell_, columns_); }
int BroadPhase::cellZ(float z) const { return clampedIndex((z - originZ_) * inverseCell_, rows_); }
std::size_t BroadPhase::bucket(int x, int z, int slot) const {
    return (static_cast<std::size_t>(z) * columns_ + x) * slots_ + slot;
}

}  // namespace engine
