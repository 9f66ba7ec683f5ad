/*
 * Checks a point against each edge of an outline by asking whether it lies on the same side as a
 * reference object. Positions are read anew on each call, so moving a corner or the reference
 * takes effect at once.
 */
#include "math/shapes/VVTransformEnclosedArea.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "math/lines/VVLine2D.hpp"

namespace Tarnwick {

ENGINE_REGISTER(VVTransformEnclosedArea);

void VVTransformEnclosedArea::describe(engine::Type<VVTransformEnclosedArea>& type) {
    type.field<&VVTransformEnclosedArea::transforms>("transforms")
        .field<&VVTransformEnclosedArea::inside>("inside");
}

bool VVTransformEnclosedArea::IsInside(const engine::Transform& t) const { return IsInside(t.position()); }

static engine::Vector2 xz(engine::Vector3 v) { return {v.x, v.z}; }

bool VVTransformEnclosedArea::IsInside(engine::Vector3 v) const {
    // Without an edge everything counts as inside, and `inside` is not read, so it may stay unset.
    if (transforms.size() < 2) return true;
    const engine::Vector2 r = xz(inside->transform().position()), q = xz(v);
    // n transforms give n - 1 edges: a closed square needs five entries.
    for (std::size_t i = 0; i + 1 < transforms.size(); ++i) {
        VVLine2D edge(xz(transforms[i]->transform().position()),
                      xz(transforms[i + 1]->transform().position()));
        if (!edge.SameSide(r, q)) return false;
    }
    return true;
}

}  // namespace Tarnwick
