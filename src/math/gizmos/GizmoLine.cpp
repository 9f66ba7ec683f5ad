#include "math/gizmos/GizmoLine.hpp"

#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

namespace Tarnwick {

ENGINE_REGISTER(GizmoLine);

void GizmoLine::describe(engine::Type<GizmoLine>& type) { type.field<&GizmoLine::transforms>("transforms"); }

void GizmoLine::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!sink) return;
    for (std::size_t i = 1; i < transforms.size(); ++i)
        sink->drawLine(transforms[i - 1]->transform().position(), transforms[i]->transform().position());
}

}  // namespace Tarnwick
