#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector3.hpp"
#include "toolkit/lines/VVLineRenderer.hpp"

class Curve3DTransform;
class CurveFromMovingTransform;
namespace engine {
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Tarnwick {

/// Hands a transform curve's samples to a ribbon as its centre line every frame.
class VVLineRendererFromCurve3DTransform : public engine::Component {
public:
    engine::Ref<Curve3DTransform> curve3DTransform;
    engine::Ref<VVLineRenderer> vvlineRenderer;
    int subdivisionLevel = 30;

    static void describe(engine::Type<VVLineRendererFromCurve3DTransform>& type);
    void start() override;
    void update() override;
};

/// Hands two curves' samples to a ribbon as its sides, in frames in which either moved.
class VVLineRendererFromMultiCurve3DTransform : public engine::Component {
public:
    engine::Ref<Curve3DTransform> left, right;
    engine::Ref<VVLineRenderer> vvlineRenderer;
    int subdivisionLevel = 30;

    static void describe(engine::Type<VVLineRendererFromMultiCurve3DTransform>& type);
    void update() override;
};

/// Hands the recent paths of two moving transforms to a ribbon as its sides every frame.
class VVLineRendererFromMultiMovingTransform : public engine::Component {
public:
    engine::Ref<VVLineRenderer> vvLineRenderer;
    engine::Ref<CurveFromMovingTransform> movingTransformLeft, movingTransformRight;

    static void describe(engine::Type<VVLineRendererFromMultiMovingTransform>& type);
    void start() override;
    void update() override;

private:
    SharedLine leftLine_ = std::make_shared<std::vector<engine::Vector3>>();
    SharedLine rightLine_ = std::make_shared<std::vector<engine::Vector3>>();
};

/// Keeps an engine line of two points between two transforms.
class VVLineRendererFromMovingPoints : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::SceneObject> movingTransformLeft, movingTransformRight;  // their transforms
    std::vector<engine::Vector3> points;

    static void describe(engine::Type<VVLineRendererFromMovingPoints>& type);
    void start() override;
    void lateUpdate() override;
};

/// A filled disc in the local x-z plane, as a mesh.
class VVCircleRenderer : public engine::Component {
public:
    float radius = 1;
    float resolutionPerRadius = 8;
    int minSegments = 32;
    bool castShadows = false, receiveShadows = false;
    engine::Ref<engine::Material> useMaterial;
    engine::Ref<engine::Mesh> mesh;
    bool initialised = false;
    bool isDirty = false;

    static void describe(engine::Type<VVCircleRenderer>& type);
    void awake() override;
    void lateUpdate() override;
    /// Marks the disc for rebuilding unless the radius is about the same.
    void SetRadius(float radius);
    void Rebuild();
    void Init();
};

}  // namespace Tarnwick
