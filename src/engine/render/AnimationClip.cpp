#include "engine/render/AnimationClip.hpp"

#include <algorithm>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

ENGINE_REGISTER(ClipCurve);
ENGINE_REGISTER(AnimationClip);

void ClipCurve::describe(Type<ClipCurve>& type) {
    type.field<&ClipCurve::path>("path")
        .field<&ClipCurve::property>("property")
        .field<&ClipCurve::curve>("curve");
}

void AnimationClip::describe(Type<AnimationClip>& type) {
    type.field<&AnimationClip::curves>("curves").field<&AnimationClip::wrapMode>("wrapMode");
}

float AnimationClip::length() const {
    float end = 0;
    for (const ClipCurve& c : curves)
        if (c.curve.length() > 0) end = std::max(end, c.curve.keys().back().time);
    return end;
}

void AnimationClip::setCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (ClipCurve& c : curves)
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    curves.push_back({std::move(path), property, std::move(curve)});
}

namespace {
/// The values of one transform as the curves leave them.
struct Pose {
    Vector3 values[3];
    bool touched[3] = {};
};

Transform* target(SceneObject& root, const std::string& path) {
    return path.empty() ? &root.transform() : root.transform().find(path);
}
}  // namespace

void AnimationClip::sample(SceneObject& root, float time) const {
    // Curves of one object are applied together, so the rotation is set once from all three angles.
    // The poses gather in a list kept by the thread (a sample every frame of every animation would
    // otherwise make one), or in a list of its own should a pose set start another sample.
    thread_local std::vector<std::pair<Transform*, Pose>> kept;
    thread_local bool keptInUse = false;
    std::vector<std::pair<Transform*, Pose>> own;
    const bool useKept = !keptInUse;
    auto& poses = useKept ? kept : own;
    poses.clear();
    struct Release {
        bool active;
        ~Release() {
            if (active) keptInUse = false;
        }
    } release{useKept};
    if (useKept) keptInUse = true;
    for (const ClipCurve& c : curves) {
        Transform* moved = target(root, c.path);
        if (!moved) continue;
        auto found =
            std::find_if(poses.begin(), poses.end(), [moved](const auto& p) { return p.first == moved; });
        if (found == poses.end()) {
            poses.push_back(
                {moved, Pose{{moved->localPosition(), moved->localEulerAngles(), moved->localScale()}}});
            found = poses.end() - 1;
        }
        const int which = static_cast<int>(c.property);
        found->second.values[which / 3][which % 3] = c.curve.evaluate(time);
        found->second.touched[which / 3] = true;
    }
    for (auto& [moved, pose] : poses) {
        if (pose.touched[0]) moved->setLocalPosition(pose.values[0]);
        if (pose.touched[1]) moved->setLocalEulerAngles(pose.values[1]);
        if (pose.touched[2]) moved->setLocalScale(pose.values[2]);
    }
}

}  // namespace engine
