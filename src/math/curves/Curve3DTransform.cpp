/*
 * Fits one animation curve per axis through the positions of a list of transforms. At start the
 * list is settled, keys are spread evenly over time 0..1 and the curves are built from them. After
 * that update compares the transforms with cached positions, and only when one has moved does it
 * write new key values and rebuild the curves; key times stay as they were built.
 */
#include "math/curves/Curve3DTransform.hpp"

#include <algorithm>

#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "math/curves/CurveCombiner3D.hpp"
#include "math/gizmos/GizmoExtensions.hpp"

using engine::Vector3;

ENGINE_REGISTER(Curve3DTransform);

void Curve3DTransform::describe(engine::Type<Curve3DTransform>& type) {
    type.field<&Curve3DTransform::positions>("positions")
        .field<&Curve3DTransform::useChildren>("useChildren")
        .field<&Curve3DTransform::sortAlphabetical>("sortAlphabetical")
        .field<&Curve3DTransform::loop>("loop")
        .field<&Curve3DTransform::tangent>("tangent")
        .field<&Curve3DTransform::drawGizmos>("drawGizmos");
}

void Curve3DTransform::start() {
    if (useChildren) {
        // Descendants replace whatever was listed before.
        positions.clear();
        for (engine::Transform* t : Tarnwick::TransformExtensions::GetChildTransforms(transform()))
            positions.emplace_back(&t->sceneObject());
    }
    if (sortAlphabetical)
        std::stable_sort(positions.begin(), positions.end(),
                         [](const auto& a, const auto& b) { return a->name() < b->name(); });
    BuildKeys();
    RebuildCurves();
    cachePositions.assign(positions.size(), {});
    // Set by hand because the cache starts at zeros: transforms that all sit at the origin would
    // compare as unmoved, yet readers must sample the new curves.
    wasDirty = true;
    UpdateCachePositions();
}

void Curve3DTransform::BuildKeys() {
    xKeys.clear(), yKeys.clear(), zKeys.clear();
    const int n = static_cast<int>(positions.size());
    // One transform gives no span of time to spread keys over.
    if (n < 2) return;
    // A loop repeats the first transform as its last key, so the curve ends where it began.
    const int count = loop ? n + 1 : n;
    for (int i = 0; i < count; ++i) {
        const Vector3 p = positions[static_cast<std::size_t>(i % n)]->transform().position();
        // With at least two transforms count - 1 is never zero. Four in a loop give times 0, 0.25,
        // 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        xKeys.emplace_back(t, p.x), yKeys.emplace_back(t, p.y), zKeys.emplace_back(t, p.z);
    }
    wrapped_ = loop && n > 2;
    if (!wrapped_) return;
    // Extra keys beyond both ends give the keys at 0 and 1 the same neighbours, so smoothing
    // yields matching tangents at the join. With four transforms the fourth is repeated at 0.75 -
    // 1 = -0.25 and the second at 0.25 + 1 = 1.25.
    for (auto* keys : {&xKeys, &yKeys, &zKeys}) {
        // Both are copied before the insert, which shifts the keys and may reallocate the list.
        const engine::Keyframe front = (*keys)[keys->size() - 2], back = (*keys)[1];
        keys->insert(keys->begin(), engine::Keyframe(front.time - 1, front.value));
        keys->push_back(engine::Keyframe(back.time + 1, back.value));
    }
}

// The key lists are the source and the curves are made anew from them, so the smoothing has to be
// applied again each time.
void Curve3DTransform::RebuildCurves() {
    x = engine::AnimationCurve(xKeys), y = engine::AnimationCurve(yKeys), z = engine::AnimationCurve(zKeys);
    for (engine::AnimationCurve* curve : {&x, &y, &z})
        Tarnwick::CurveCombiner3D::SmoothCurve(*curve, tangent);
}

// Updates the cache as it compares, so a move is reported once. The comparison is exact: the
// smallest change counts.
bool Curve3DTransform::UpdateCachePositions() {
    bool moved = false;
    for (std::size_t i = 0; i < positions.size() && i < cachePositions.size(); ++i) {
        const Vector3 p = positions[i]->transform().position();
        const Vector3 c = cachePositions[i];
        if (p.x == c.x && p.y == c.y && p.z == c.z) continue;
        cachePositions[i] = p;
        moved = true;
    }
    return moved;
}

void Curve3DTransform::RefreshKeyValues() {
    const std::size_t n = cachePositions.size(), keys = xKeys.size();
    // Also keeps the modulo operations below from dividing by zero.
    if (n == 0) return;
    // Maps a key index to its transform, matching the order laid down by BuildKeys. For a wrapped
    // loop of four, keys 0 to 6 read positions 3, 0, 1, 2, 3, 0, 1.
    auto source = [&](std::size_t k) {
        if (!wrapped_) return cachePositions[k % n];
        if (k == 0) return cachePositions[n - 1];
        if (k == keys - 1) return cachePositions[1 % n];
        return cachePositions[(k - 1) % n];
    };
    for (std::size_t k = 0; k < keys; ++k) {
        const Vector3 p = source(k);
        xKeys[k].value = p.x, yKeys[k].value = p.y, zKeys[k].value = p.z;
    }
}

void Curve3DTransform::update() {
    dirty = UpdateCachePositions();
    wasDirty = dirty;
    if (!dirty) return;
    RefreshKeyValues();
    RebuildCurves();
}

std::vector<Vector3> Curve3DTransform::GetVector3List(int subdiv) const {
    std::vector<Vector3> points;
    for (int i = 0; i <= subdiv; ++i)
        points.push_back(GetVector3AtTime(static_cast<float>(i) / static_cast<float>(subdiv)));
    return points;
}

void Curve3DTransform::UpdateTransforms(std::vector<engine::Ref<engine::SceneObject>> p) {
    // Resized to the new list first, because UpdateCachePositions stops at the shorter of the two.
    cachePositions.assign(p.size(), {});
    positions = std::move(p);
    dirty = UpdateCachePositions();
    wasDirty = true;
}

void Curve3DTransform::Draw(int subdiv) const {
    engine::GizmoSink* sink = Tarnwick::GizmoExtensions::Sink();
    // Without a sink there is nothing to draw on, so the curve isn't sampled at all.
    if (!sink) return;
    sink->setColor(engine::Color::magenta());
    Tarnwick::GizmoExtensions::DrawLineArray(GetVector3List(subdiv));
}

void Curve3DTransform::onDrawGizmos() {
    if (drawGizmos) Draw(50);
}
