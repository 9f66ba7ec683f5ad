#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// Tells whether a point lies inside a convex outline of transforms, seen from above (x and z).
/// Edges join consecutive transforms only: a closed outline lists its first corner again at the end.
class VVTransformEnclosedArea : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> transforms;  // the corners, in order
    engine::Ref<engine::SceneObject> inside;                   // a point known to be inside

    static void describe(engine::Type<VVTransformEnclosedArea>& type);
    bool IsInside(const engine::Transform& t) const;
    bool IsInside(engine::Vector3 v) const;
};

}  // namespace Tarnwick
