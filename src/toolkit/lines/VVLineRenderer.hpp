#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Tarnwick {

/// A list of points that a renderer and its feeder share: the renderer reads it again at every
/// rebuild, so a feeder may go on filling the same list.
using SharedLine = std::shared_ptr<std::vector<engine::Vector3>>;

/// Turns a polyline into a flat ribbon mesh: two vertices a point, a half-width along the line from
/// a curve, colours blended along it and UVs running along it. It is fed the centre line or both
/// sides, rebuilds in frames it was marked dirty, and can fade out and then remove its object.
class VVLineRenderer : public engine::Component {
public:
    enum class Alignment { CAMERA = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, FORWARD = 5, BACKWARDS = 6 };
    enum class RollupStyle {
        ScaledUVFront = 0,
        ScaledUVBack = 1,
        VertexTransitonFront = 2,
        VertexTransitonBack = 3,
        VertexScaleIn = 4,
        ColorAlphaFade = 5
    };

    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::Ref<engine::Mesh> mesh;
    SharedLine rawLine, left, right;
    bool castShadows = true, receiveShadows = true;
    engine::Ref<engine::Material> material;
    engine::Color startVertColor{1, 1, 1, 1}, endVertColor{1, 1, 1, 1};
    bool computeLeftRightSide = true;
    bool closeLineLoop = false;
    engine::AnimationCurve lineWidth;  // half-width over the normalised distance along the line
    float lineWidthMultiplier = 1;
    float useSideNormals = 0.5f;
    bool dirty = false;
    bool constantUpdate = false;
    bool worldSpace = true;
    engine::Ref<engine::Camera> cam;
    float killingTime = 2;  // seconds
    bool killing = false;
    float currentkillingTime = 0;
    float previousAmount = 0, amount = 0, amountDelta = 0;
    Alignment alignment = Alignment::CAMERA;
    RollupStyle rollupStyle = RollupStyle::ScaledUVBack;
    bool debugDrawLine = false;

    static void describe(engine::Type<VVLineRenderer>& type);
    void awake() override;
    void update() override;
    void onDrawGizmos() override;

    bool CloseLineLoop() const { return closeLineLoop; }
    void CloseLineLoop(bool value) { closeLineLoop = value; }
    float LineWidthMultiplier() const { return lineWidthMultiplier; }
    void LineWidthMultiplier(float value) { lineWidthMultiplier = value; }
    bool ComputeLeftRightSide() const { return computeLeftRightSide; }
    void ComputeLeftRightSide(bool value) { computeLeftRightSide = value; }

    /// Shares `line` as the centre line; rebuilds at once when asked.
    void SetPositions(SharedLine line, bool forceRebuild);
    /// Shares both sides; the centre line becomes their midpoints.
    void SetPositions(SharedLine leftSide, SharedLine rightSide);
    /// Empties the lists (a feeder's too) and the mesh.
    void Clear();
    void EndCurrentTrail();
    void KillMe() { EndCurrentTrail(); }
    void IveMadeMyPeace();
    void RebuildTrailGeometry(std::span<const engine::Vector3> inputValues);
    void RebuildTrailGeometry(std::span<const engine::Vector3> a, std::span<const engine::Vector3> b);
    /// The backward direction at a point, not normalised.
    static engine::Vector3 GetDirectionAtLineIndex(std::span<const engine::Vector3> l, std::size_t index);

private:
    struct Arrays;
    void Rebuild();
    engine::Vector3 ViewVector() const;
    engine::Vector3 Local(engine::Vector3 p) const;
    void Finish(Arrays& arrays, std::size_t n);
    void FadeStep(Arrays& arrays, std::size_t n);
};

inline std::span<const engine::EnumName> enumNames(VVLineRenderer::Alignment) {
    static constexpr engine::EnumName names[] = {{"CAMERA", 0}, {"UP", 1},      {"DOWN", 2},     {"LEFT", 3},
                                                 {"RIGHT", 4},  {"FORWARD", 5}, {"BACKWARDS", 6}};
    return names;
}
inline std::span<const engine::EnumName> enumNames(VVLineRenderer::RollupStyle) {
    static constexpr engine::EnumName names[] = {{"ScaledUVFront", 0},        {"ScaledUVBack", 1},
                                                 {"VertexTransitonFront", 2}, {"VertexTransitonBack", 3},
                                                 {"VertexScaleIn", 4},        {"ColorAlphaFade", 5}};
    return names;
}

}  // namespace Tarnwick
