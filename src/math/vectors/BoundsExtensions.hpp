#pragma once
#include "engine/values/Bounds.hpp"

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
};

}  // namespace Tarnwick
