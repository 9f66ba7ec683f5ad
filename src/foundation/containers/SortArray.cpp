/*
 * Sorts spans in place through one stable helper that takes a three-way comparison and a
 * direction. The public methods differ only in the comparison they hand over: object names, texts
 * or one vector coordinate.
 */
#include "foundation/containers/SortArray.hpp"

#include <algorithm>

#include "engine/scene/Object.hpp"
#include "foundation/text/TextCompare.hpp"

namespace Tarnwick {
namespace {

template <class T, class Compare>
void sortBy(std::span<T> array, bool ascending, Compare compare) {
    // Descending swaps the arguments instead of reversing the result, so equal items keep their
    // earlier order in both directions. For a = 1 and b = 2, compare(b, a) is positive, so 1 does
    // not go before 2.
    std::stable_sort(array.begin(), array.end(),
                     [&](const T& a, const T& b) { return (ascending ? compare(a, b) : compare(b, a)) < 0; });
}

// The axis is a template argument, so one body serves x, y and z.
template <float engine::Vector3::*axis>
void sortOn(std::span<engine::Vector3> array, bool ascending) {
    sortBy(array, ascending,
           [](engine::Vector3 a, engine::Vector3 b) { return compareFloat(a.*axis, b.*axis); });
}

}  // namespace

void SortArray::SortEngineObjectsByName(std::span<engine::Object*> array, bool ascending) {
    sortBy(array, ascending,
           [](engine::Object* a, engine::Object* b) { return compareText(a->name(), b->name()); });
}

void SortArray::SortStrings(std::span<std::string> array, bool ascending) {
    sortBy(array, ascending, [](const std::string& a, const std::string& b) { return compareText(a, b); });
}

void SortArray::SortVector3OnX(std::span<engine::Vector3> array, bool ascending) {
    sortOn<&engine::Vector3::x>(array, ascending);
}
void SortArray::SortVector3OnY(std::span<engine::Vector3> array, bool ascending) {
    sortOn<&engine::Vector3::y>(array, ascending);
}
void SortArray::SortVector3OnZ(std::span<engine::Vector3> array, bool ascending) {
    sortOn<&engine::Vector3::z>(array, ascending);
}

}  // namespace Tarnwick
