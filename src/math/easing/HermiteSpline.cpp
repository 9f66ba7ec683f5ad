#include "math/easing/HermiteSpline.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"

namespace Tarnwick {

ENGINE_REGISTER(HermiteSpline);

void HermiteSpline::describe(engine::Type<HermiteSpline>& type) {
    type.field<&HermiteSpline::steps>("steps")
        .field<&HermiteSpline::width>("width")
        .field<&HermiteSpline::closed>("closed")
        .field<&HermiteSpline::tension>("tension")
        .field<&HermiteSpline::bias>("bias");
}

void HermiteSpline::UpdateSpline() {
    controlPoints_.clear();
    for (engine::Transform* child : transform().children()) {
        child->sceneObject().setName("cp_" + std::to_string(controlPoints_.size()));
        controlPoints_.emplace_back(&child->sceneObject());
    }
}

bool HermiteSpline::ControlPointsValid() const {
    return controlPoints_.size() >= 2 && std::all_of(controlPoints_.begin(), controlPoints_.end(),
                                                     [](const auto& point) { return bool(point); });
}

}  // namespace Tarnwick
