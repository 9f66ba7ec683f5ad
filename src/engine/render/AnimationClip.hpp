#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/AnimationCurve.hpp"

namespace engine {

template <class T>
class Type;
class SceneObject;

/// The transform values a clip can animate: local position, rotation (Euler degrees) and scale.
enum class AnimatedProperty : std::uint8_t {
    positionX,
    positionY,
    positionZ,
    rotationX,
    rotationY,
    rotationZ,
    scaleX,
    scaleY,
    scaleZ
};

inline std::span<const EnumName> enumNames(AnimatedProperty) {
    static constexpr EnumName names[] = {{"positionX", 0}, {"positionY", 1}, {"positionZ", 2},
                                         {"rotationX", 3}, {"rotationY", 4}, {"rotationZ", 5},
                                         {"scaleX", 6},    {"scaleY", 7},    {"scaleZ", 8}};
    return names;
}

/// What a clip does when its time passes its length.
enum class ClipWrap : std::uint8_t { once, loop, pingPong, clampForever };

inline std::span<const EnumName> enumNames(ClipWrap) {
    static constexpr EnumName names[] = {{"once", 0}, {"loop", 1}, {"pingPong", 2}, {"clampForever", 3}};
    return names;
}

/// One animated value: the object at `path` below the animated root ("" for the root itself).
struct ClipCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::positionX;
    AnimationCurve curve;
    static void describe(Type<ClipCurve>& type);
};

/// Keyframed motion of a tree of transforms. Its length is known as soon as it is loaded, so game
/// timing can follow it.
class AnimationClip : public Asset {
public:
    std::vector<ClipCurve> curves;
    ClipWrap wrapMode = ClipWrap::once;

    /// The time of its last key, in seconds.
    float length() const;
    void setCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    /// Puts the tree below `root` in the pose at `time` (seconds, not wrapped).
    void sample(SceneObject& root, float time) const;

    static void describe(Type<AnimationClip>& type);
};

}  // namespace engine
