#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"

namespace engine {
class LineRenderer;
}
class Curve3DTransform;

/// Copies a transform curve's samples into a line renderer every frame.
class LineRendererFromCurve3DTransform : public engine::Component {
public:
    engine::Ref<Curve3DTransform> curve3DTransform;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::int32_t subdivisionLevel = 30;

    static void describe(engine::Type<LineRendererFromCurve3DTransform>& type);
    void onEnable() override;
    void update() override;
};
