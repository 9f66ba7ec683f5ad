#pragma once
#include "engine/values/Vector2.hpp"

namespace engine {

/// An axis-aligned rectangle: position of its minimum corner, and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect minMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect zero() { return {}; }

    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr void setCenter(Vector2 c) { x = c.x - width / 2, y = c.y - height / 2; }

    /// The minimum edges are inside, the maximum ones are not.
    constexpr bool contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    /// True when the two share some area; touching edges do not overlap.
    constexpr bool overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    /// The point at normalised coordinates (0, 0 = min corner; 1, 1 = max corner).
    constexpr Vector2 normalizedToPoint(Vector2 n) const {
        return {xMin() + (xMax() - xMin()) * n.x, yMin() + (yMax() - yMin()) * n.y};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
