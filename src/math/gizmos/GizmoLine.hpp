#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"

namespace Tarnwick {

/// Joins its transforms with gizmo lines, in order and not closed.
class GizmoLine : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> transforms;  // their transforms are joined

    static void describe(engine::Type<GizmoLine>& type);
    void onDrawGizmos() override;
};

}  // namespace Tarnwick
