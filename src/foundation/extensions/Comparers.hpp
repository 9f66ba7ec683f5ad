#pragma once
#include "engine/values/Vector3.hpp"

namespace engine {
class Transform;
class SceneObject;
}  // namespace engine

namespace Tarnwick {

// Orderings for sorts: each answers negative, zero or positive. Names compare as people read them;
// positions compare one coordinate, with NaN equal to everything.

struct Transform_SortByName {
    int operator()(const engine::Transform* a, const engine::Transform* b) const;
};
struct Entity_SortByName {
    int operator()(const engine::SceneObject* a, const engine::SceneObject* b) const;
};
struct Transform_SortByPositionX {
    int operator()(const engine::Transform* a, const engine::Transform* b) const;
};
struct Transform_SortByPositionY {
    int operator()(const engine::Transform* a, const engine::Transform* b) const;
};
struct Transform_SortByPositionZ {
    int operator()(const engine::Transform* a, const engine::Transform* b) const;
};
struct Vector3_SortByPositionX {
    int operator()(engine::Vector3 a, engine::Vector3 b) const;
};
struct Vector3_SortByPositionY {
    int operator()(engine::Vector3 a, engine::Vector3 b) const;
};
struct Vector3_SortByPositionZ {
    int operator()(engine::Vector3 a, engine::Vector3 b) const;
};

}  // namespace Tarnwick
