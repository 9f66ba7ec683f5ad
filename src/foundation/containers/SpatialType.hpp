#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/values/Bounds.hpp"
#include "engine/values/Mathf.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// A volume that hands out its box, as the bounds component does.
template <class V>
concept BoxedVolume = requires(const V& volume) {
    { volume.GetBounds() } -> std::convertible_to<engine::Bounds>;
};

/// One value per corner of a regular lattice laid over a world box: cell (0, 0, 0) is the box's
/// minimum corner and the highest index its maximum. Width, height and depth run along x, y and z.
template <class T>
class SpatialType {
public:
    SpatialType(std::int32_t width, std::int32_t height, std::int32_t depth, const engine::Bounds& box)
        : x_width(count(width)),
          y_height(count(height)),
          z_depth(count(depth)),
          maxIndex{static_cast<float>(width), static_cast<float>(height), static_cast<float>(depth)},
          cells(static_cast<std::size_t>(x_width) * y_height * z_depth) {
        UpdateWorldPosition(box);
    }
    template <BoxedVolume V>
    SpatialType(std::int32_t width, std::int32_t height, std::int32_t depth, const V& volume)
        : SpatialType(width, height, depth, volume.GetBounds()) {
        UpdateWorldPosition(volume);
    }

    std::int32_t Width() const { return x_width; }
    std::int32_t Height() const { return y_height; }
    std::int32_t Depth() const { return z_depth; }
    engine::Vector3 CellSize() const { return cellSpatialSize; }
    engine::Vector3 Min() const { return minWorld; }
    engine::Vector3 Max() const { return maxWorld; }
    /// The cells, x outermost and z innermost.
    std::vector<T>& Cells() { return cells; }
    const std::vector<T>& Cells() const { return cells; }
    /// Replaces the cells wholesale; the new ones must be as many.
    void SetCells(std::vector<T> replacement) {
        if (replacement.size() != cells.size()) throw std::invalid_argument("cell array of another size");
        cells = std::move(replacement);
    }

    /// A single-cell axis has no cell size.
    template <BoxedVolume V>
    void UpdateWorldPosition(const V& volume) {
        place(volume.GetBounds(), false);
    }
    /// A single-cell axis takes the box's whole extent as its cell size.
    void UpdateWorldPosition(const engine::Bounds& box) { place(box, true); }

    /// The fractional index of a world position, not clamped.
    engine::Vector3 GetSpatialIndex(engine::Vector3 p) const {
        engine::Vector3 r;
        for (int i = 0; i < 3; ++i) r[i] = (p[i] - minWorld[i]) / (maxWorld[i] - minWorld[i]) * maxIndex[i];
        return r;
    }
    /// A single-cell axis gives 0, not the minimum.
    engine::Vector3 GetPositionForIndex(std::int32_t x, std::int32_t y, std::int32_t z) const {
        const float index[3] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        engine::Vector3 r;
        for (int i = 0; i < 3; ++i) {
            float v = index[i] / maxIndex[i] * (maxWorld[i] - minWorld[i]) + minWorld[i];
            r[i] = std::isnan(v) ? 0 : v;
        }
        return r;
    }
    /// Strictly inside: the faces are outside.
    bool IsPositionInside(engine::Vector3 p) const {
        for (int i = 0; i < 3; ++i)
            if (!(minWorld[i] < p[i] && p[i] < maxWorld[i])) return false;
        return true;
    }
    bool IsIndexInside(std::int32_t x, std::int32_t y, std::int32_t z) const {
        return x >= 0 && x < x_width && y >= 0 && y < y_height && z >= 0 && z < z_depth;
    }

    /// Throw std::out_of_range outside the lattice.
    T& GetAtIndex(std::int32_t x, std::int32_t y, std::int32_t z) { return cells[at(x, y, z)]; }
    const T& GetAtIndex(std::int32_t x, std::int32_t y, std::int32_t z) const { return cells[at(x, y, z)]; }
    void SetAtIndex(T value, std::int32_t x, std::int32_t y, std::int32_t z) {
        cells[at(x, y, z)] = std::move(value);
    }
    T& GetAtLocation(engine::Vector3 p) { return cells[at(p)]; }
    void SetAtLocation(T value, engine::Vector3 p) { cells[at(p)] = std::move(value); }

    /// False and the default value outside.
    bool TryGetAtIndex(T& value, std::int32_t x, std::int32_t y, std::int32_t z) const {
        bool inside = IsIndexInside(x, y, z);
        value = inside ? cells[at(x, y, z)] : T{};
        return inside;
    }
    bool TrySetAtIndex(T value, std::int32_t x, std::int32_t y, std::int32_t z) {
        if (!IsIndexInside(x, y, z)) return false;
        return SetAtIndex(std::move(value), x, y, z), true;
    }
    bool TryGetAtLocation(T& value, engine::Vector3 p) const {
        bool inside = IsPositionInside(p);
        value = inside ? cells[at(p)] : T{};
        return inside;
    }
    bool TrySetAtLocation(T value, engine::Vector3 p) {
        if (!IsPositionInside(p)) return false;
        return SetAtLocation(std::move(value), p), true;
    }

    void Reset() {
        for (T& cell : cells) cell = T{};
    }

    /// The flat place of a cell; throws std::out_of_range outside the lattice.
    std::size_t at(std::int32_t x, std::int32_t y, std::int32_t z) const {
        if (!IsIndexInside(x, y, z)) throw std::out_of_range("cell index outside the lattice");
        return (static_cast<std::size_t>(x) * y_height + y) * z_depth + z;
    }
    /// Truncated toward zero, so up to one cell beyond a face still reaches the edge cell.
    std::size_t at(engine::Vector3 p) const {
        engine::Vector3 i = GetSpatialIndex(p);
        return at(engine::mathf::toInt(i.x), engine::mathf::toInt(i.y), engine::mathf::toInt(i.z));
    }

private:
    static std::int32_t count(std::int32_t highest) {
        if (highest < 0 || highest == std::numeric_limits<std::int32_t>::max())
            throw std::invalid_argument("a lattice needs a highest index of 0 or more");
        return highest + 1;
    }
    void place(const engine::Bounds& box, bool singleCellTakesExtent) {
        minWorld = box.min();
        maxWorld = box.max();
        const std::int32_t counts[3] = {x_width, y_height, z_depth};
        for (int i = 0; i < 3; ++i) {
            float extent = std::abs(maxWorld[i] - minWorld[i]);
            cellSpatialSize[i] = counts[i] > 1 ? extent / static_cast<float>(counts[i] - 1)
                                               : (singleCellTakesExtent ? extent : 0);
        }
    }

    std::int32_t x_width, y_height, z_depth;
    engine::Vector3 minWorld, maxWorld;
    engine::Vector3 maxIndex;
    engine::Vector3 cellSpatialSize;
    std::vector<T> cells;
};

}  // namespace Tarnwick
