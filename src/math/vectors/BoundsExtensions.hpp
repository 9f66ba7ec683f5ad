#pragma once
#include "engine/values/Bounds.hpp"

namespace engine {
class Transform;
}

namespace Tarnwick {

/// Operations on axis-aligned boxes.
class BoundsExtensions {
public:
    /// a grown to contain b's corners.
    static engine::Bounds Union(engine::Bounds a, const engine::Bounds& b) {
        a.encapsulate(b.min());
        a.encapsulate(b.max());
        return a;
    }
    /// The world box around the meshes drawn on the transform's active subtree; the zero box at the
    /// origin when there are none.
    static engine::Bounds BoundsForTransform(const engine::Transform& transform);
};

}  // namespace Tarnwick
