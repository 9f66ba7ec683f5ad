/*
 * Turns the positions of an object's child markers into a smooth path that is looked up by
 * distance. The points are cached, stretched if asked, keyed per axis over a parameter from 0 to 1
 * and smoothed; the result is then sampled into a second set of curves keyed by running length.
 * Lookups read that second set, so new points or settings take effect once LoadCurve and
 * SmoothCurve have run, in that order.
 */
#include "world/spawn/SplinePath.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/TextForm.hpp"
#include "game/GameController.hpp"

namespace zorbly {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector3;

ENGINE_REGISTER(SplinePath);

void SplinePath::describe(engine::Type<SplinePath>& type) {
    type.field<&SplinePath::smoothNess>("smoothNess").field<&SplinePath::samples>("samples");
}

void SplinePath::generateSpline(float widthFactor, float heightFactor) {
    cachePoints();
    if (originalPoints.size() != transform().childCount())
        Tarnwick::VDebug::LogError("Bad transform count in this spline");
    // Rebuilt from the originals on each call, so new factors replace the former ones instead of
    // multiplying with them.
    widthAdjustedPoints.clear();
    for (Vector3 p : originalPoints)
        widthAdjustedPoints.push_back({p.x * widthFactor, p.y, p.z * heightFactor});
    LoadCurve();
    SmoothCurve();
}

void SplinePath::cachePoints() {
    // Outside the editor the first read is final, even if it found no markers; the editor tries
    // again while the list is empty.
    if (!originalPoints.empty() || (!firstRun && !world().isEditor())) return;
    for (engine::Transform* child : transform().children()) originalPoints.push_back(child->position());
    firstRun = false;
}

const std::vector<Vector3>& SplinePath::fittedPoints() const {
    return widthAdjustedPoints.empty() ? originalPoints : widthAdjustedPoints;
}

void SplinePath::LoadCurve() {
    if (transform().childCount() == 0 || originalPoints.empty()) return;
    const std::vector<Vector3>& points = fittedPoints();
    xCurve = yCurve = zCurve = AnimationCurve();
    // Keys spread evenly over 0 to 1: five points give a step of 0.25. A single point takes a step
    // of 0, which avoids dividing by zero.
    float step = points.size() > 1 ? 1.0f / static_cast<float>(points.size() - 1) : 0.0f;
    float t = 0;
    for (Vector3 p : points) {
        xCurve.addKey(t, p.x);
        yCurve.addKey(t, p.y);
        zCurve.addKey(t, p.z);
        t += step;
    }
}

void SplinePath::SmoothCurve() {
    if (transform().childCount() == 0 || originalPoints.empty()) return;
    if (xCurve.length() == 0) LoadCurve();
    AnimationCurve* axes[] = {&xCurve, &yCurve, &zCurve};
    for (int k = 0; k < xCurve.length(); ++k)
        for (AnimationCurve* axis : axes) {
            const Keyframe& key = (*axis)[k];
            // Building the key from time and value alone drops its old tangents before smoothing.
            // The time is unchanged, so k still names the same key.
            axis->moveKey(k, Keyframe(key.time, key.value));
            axis->smoothTangents(k, smoothNess);
        }
    parameteriseByDistance();
}

void SplinePath::parameteriseByDistance() {
    resultantXCurve = resultantYCurve = resultantZCurve = AnimationCurve();
    curveLength = 0;
    Vector3 previous{xCurve.evaluate(0), yCurve.evaluate(0), zCurve.evaluate(0)};
    float step = samples > 1 ? 1.0f / static_cast<float>(samples - 1) : 0.0f;
    float s = 0;
    for (int j = 0; j < samples; ++j, s += step) {
        Vector3 p{xCurve.evaluate(s), yCurve.evaluate(s), zCurve.evaluate(s)};
        // The first sample equals the starting point, so the keys begin at distance 0. Straight
        // chords are summed, 99 of them for 100 samples, so curveLength approximates the curve.
        curveLength += Vector3::distance(p, previous);
        resultantXCurve.addKey(curveLength, p.x);
        resultantYCurve.addKey(curveLength, p.y);
        resultantZCurve.addKey(curveLength, p.z);
        previous = p;
    }
}

Vector3 SplinePath::pointOnCurveAtDistance(float distance) const {
    return {resultantXCurve.evaluate(distance), GameController::playFieldHeight,
            resultantZCurve.evaluate(distance)};
}

void SplinePath::placeOnCurve(engine::Transform& item, float lerp) const {
    item.setPosition(pointOnCurveAtLerp(lerp));
}

std::string SplinePath::keypointString() {
    std::string out;
    for (engine::Transform* child : transform().children()) {
        pos = child->position();
        if (!out.empty()) out += '\t';
        out += Tarnwick::textForm(pos.x) + "," + Tarnwick::textForm(pos.y) + "," + Tarnwick::textForm(pos.z);
    }
    return out;
}

}  // namespace zorbly
