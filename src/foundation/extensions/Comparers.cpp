/*
 * Implements three-way comparisons for sorting transforms, scene objects and vectors. The name
 * orderings meet in byName, which handles absent objects before comparing text, and the position
 * orderings meet in byCoordinate.
 */
#include "foundation/extensions/Comparers.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "foundation/text/TextCompare.hpp"

namespace Tarnwick {
namespace {

// Both tests are false when either value is NaN, which gives 0. Otherwise 2 against 5 gives -1 and
// 5 against 2 gives 1.
int byCoordinate(float a, float b) { return a > b ? 1 : (a < b ? -1 : 0); }

// An absent object has no name and orders first.
int byName(const engine::SceneObject* a, const engine::SceneObject* b) {
    // With only a absent this is 0 - 1 = -1, with only b absent 1, and with both absent 0.
    if (!a || !b) return (a != nullptr) - (b != nullptr);
    return compareText(a->name(), b->name());
}

}  // namespace

int Transform_SortByName::operator()(const engine::Transform* a, const engine::Transform* b) const {
    return byName(a ? &a->sceneObject() : nullptr, b ? &b->sceneObject() : nullptr);
}
int Entity_SortByName::operator()(const engine::SceneObject* a, const engine::SceneObject* b) const {
    return byName(a, b);
}
// The position orderings read through both pointers at once, so unlike the name orderings they
// need two existing transforms.
int Transform_SortByPositionX::operator()(const engine::Transform* a, const engine::Transform* b) const {
    return byCoordinate(a->position().x, b->position().x);
}
int Transform_SortByPositionY::operator()(const engine::Transform* a, const engine::Transform* b) const {
    return byCoordinate(a->position().y, b->position().y);
}
int Transform_SortByPositionZ::operator()(const engine::Transform* a, const engine::Transform* b) const {
    return byCoordinate(a->position().z, b->position().z);
}
int Vector3_SortByPositionX::operator()(engine::Vector3 a, engine::Vector3 b) const {
    return byCoordinate(a.x, b.x);
}
int Vector3_SortByPositionY::operator()(engine::Vector3 a, engine::Vector3 b) const {
    return byCoordinate(a.y, b.y);
}
int Vector3_SortByPositionZ::operator()(engine::Vector3 a, engine::Vector3 b) const {
    return byCoordinate(a.z, b.z);
}

}  // namespace Tarnwick
