/*
 * Keeps a growable list in every cell of a SpatialType lattice and adds list operations on top of
 * its cell access. Calls by index or location resolve to a cell reference and edit that list in
 * place. The plain forms throw outside the lattice, while the Try forms test first and return
 * false.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "foundation/containers/SpatialType.hpp"

namespace Tarnwick {

/// A list of values per corner of a lattice over a world box; values compare with ==.
template <class T>
class SpatialList {
public:
    using List = std::vector<T>;

    // The sizes are highest indices, not counts: a width of 4 gives 5 cells along x, and Width()
    // then returns 5.
    SpatialList(std::int32_t width, std::int32_t height, std::int32_t depth, const engine::Bounds& box)
        : list(width, height, depth, box) {}
    // Differs from the box form on an axis of size 0: its cell size is 0 here, but the box's whole
    // extent there.
    template <BoxedVolume V>
    SpatialList(std::int32_t width, std::int32_t height, std::int32_t depth, const V& volume)
        : list(width, height, depth, volume) {}

    std::int32_t Width() const { return list.Width(); }
    std::int32_t Height() const { return list.Height(); }
    std::int32_t Depth() const { return list.Depth(); }
    engine::Vector3 CellSize() const { return list.CellSize(); }
    engine::Vector3 Min() const { return list.Min(); }
    engine::Vector3 Max() const { return list.Max(); }
    // Only the mapping from world to cells moves. Lists stay at their indices, so the same
    // position may reach another list afterwards.
    template <BoxedVolume V>
    void UpdateWorldPosition(const V& volume) {
        list.UpdateWorldPosition(volume);
    }

    List& GetAtIndex(int x, int y, int z) { return list.GetAtIndex(x, y, z); }
    // Copies the list out, so changes to `value` do not reach the cell; outside, `value` becomes
    // empty.
    bool TryGetAtIndex(List& value, int x, int y, int z) const { return list.TryGetAtIndex(value, x, y, z); }
    List& GetAtLocation(engine::Vector3 p) { return list.GetAtLocation(p); }
    bool TryGetAtLocation(List& value, engine::Vector3 p) const { return list.TryGetAtLocation(value, p); }
    void SetAtIndex(List value, int x, int y, int z) { list.SetAtIndex(std::move(value), x, y, z); }
    bool TrySetAtIndex(List value, int x, int y, int z) {
        return list.TrySetAtIndex(std::move(value), x, y, z);
    }
    void SetAtLocation(List value, engine::Vector3 p) { list.SetAtLocation(std::move(value), p); }
    bool TrySetAtLocation(List value, engine::Vector3 p) {
        return list.TrySetAtLocation(std::move(value), p);
    }

    void AddAtIndex(const T& value, int i, int j, int k) { GetAtIndex(i, j, k).push_back(value); }
    // Accepts more than TryAddAtLocation does, because the index is truncated toward zero. With x
    // from 0 to 10 and a width of 5, x = 11 gives 5.5 and lands in cell 5, whereas the Try form
    // refuses even x = 10, the face itself.
    void AddAtLocation(const T& value, engine::Vector3 p) { GetAtLocation(p).push_back(value); }
    void AddWithoutDuplicatesAtIndex(const T& value, int i, int j, int k) {
        addOnce(GetAtIndex(i, j, k), value);
    }
    void AddWithoutDuplicatesAtLocation(const T& value, engine::Vector3 p) {
        addOnce(GetAtLocation(p), value);
    }
    bool TryAddAtIndex(const T& value, int i, int j, int k) {
        // The comma makes the result true once the add has run; && skips the add when the index is
        // outside.
        return list.IsIndexInside(i, j, k) && (AddAtIndex(value, i, j, k), true);
    }
    bool TryAddAtLocation(const T& value, engine::Vector3 p) {
        return list.IsPositionInside(p) && (AddAtLocation(value, p), true);
    }
    /// True when inside, also when the value was there already.
    bool TryAddWithoutDuplicatesAtIndex(const T& value, int i, int j, int k) {
        return list.IsIndexInside(i, j, k) && (AddWithoutDuplicatesAtIndex(value, i, j, k), true);
    }
    bool TryAddWithoutDuplicatesAtLocation(const T& value, engine::Vector3 p) {
        return list.IsPositionInside(p) && (AddWithoutDuplicatesAtLocation(value, p), true);
    }
    void ClearAtIndex(int i, int j, int k) { GetAtIndex(i, j, k).clear(); }
    void ClearAtLocation(engine::Vector3 p) { GetAtLocation(p).clear(); }
    bool RemoveAtIndex(const T& value, int i, int j, int k) {
        return removeFirst(GetAtIndex(i, j, k), value);
    }
    bool RemoveAtLocation(const T& value, engine::Vector3 p) { return removeFirst(GetAtLocation(p), value); }
    /// From the first cell, x outermost and z innermost, that holds the value; other cells keep it.
    bool Remove(const T& value) {
        for (List& cell : list.Cells())
            if (removeFirst(cell, value)) return true;
        return false;
    }
    void Reset() { ClearAll(); }
    void ClearAll() {
        // Empties each list but leaves the lattice's size and placement as they were.
        for (List& cell : list.Cells()) cell.clear();
    }

private:
    static void addOnce(List& cell, const T& value) {
        // Searches the whole cell, so the cost grows with its length. Duplicates added by the
        // plain forms stay.
        if (std::find(cell.begin(), cell.end(), value) == cell.end()) cell.push_back(value);
    }
    static bool removeFirst(List& cell, const T& value) {
        auto found = std::find(cell.begin(), cell.end(), value);
        if (found == cell.end()) return false;
        // Erasing keeps the order of the remaining values; further equal ones stay in the cell.
        return cell.erase(found), true;
    }

    SpatialType<List> list;
};

}  // namespace Tarnwick
