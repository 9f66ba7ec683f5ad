#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"

namespace Tarnwick {

/// A Hermite curve whose control points are the children of its object, renamed cp_0, cp_1, ...
/// in child order whenever it is enabled.
class HermiteSpline : public engine::Component {
public:
    int steps = 10;  // samples per segment when drawn
    float width = 1;
    bool closed = true;
    float tension = 1;
    float bias = 0;

    static void describe(engine::Type<HermiteSpline>& type);

    void onEnable() override { UpdateSpline(); }
    /// Rebuilds the control points from the children.
    void UpdateSpline();
    /// At least two control points, none of them destroyed.
    bool ControlPointsValid() const;
    const std::vector<engine::Ref<engine::SceneObject>>& controlPoints() const { return controlPoints_; }

private:
    std::vector<engine::Ref<engine::SceneObject>> controlPoints_;
};

}  // namespace Tarnwick
