#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// One key of a curve. Tangents are slopes (value per unit of time); an infinite tangent makes the
/// segment a step. Weights only count when the key asks for them.
struct Keyframe {
    enum class Weighted : uint8_t { none = 0, in = 1, out = 2, both = 3 };

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    Weighted weightedMode = Weighted::none;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0, float outTangent_ = 0)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve does before its first key and after its last.
enum class WrapMode : int {
    clamp = 1,        // hold the end value
    loop = 2,         // repeat the keyed span
    pingPong = 4,     // repeat it forwards and backwards
    clampForever = 8  // hold the end value, as clamp does
};

/// A value over time: cubic Hermite segments between keys ordered by time. Copies share their keys
/// until one of them is changed, so a copy (a tween's, a lambda's) never allocates.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float t0, float t1, float value);

    /// The value at time t; 0 for a curve without keys.
    float evaluate(float t) const;

    /// Inserts a key with smoothed tangents; -1 when a key already has that time.
    int addKey(float time, float value);
    /// Inserts a key with its own tangents; -1 when a key already has that time.
    int addKey(const Keyframe& key);
    /// Replaces the key at index and returns its new index. When another key has the new time, the
    /// moved key keeps its old time.
    int moveKey(int index, Keyframe key);
    void removeKey(int index);
    /// Sets both tangents of a key to one slope; weight 0 takes the mean of the neighbouring slopes,
    /// 1 the incoming one and -1 the outgoing one.
    void smoothTangents(int index, float weight);

    std::span<const Keyframe> keys() const { return list(); }
    /// Replaces all keys, ordering them by time and dropping later duplicates of a time.
    void setKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(list().size()); }
    const Keyframe& operator[](int index) const { return list().at(static_cast<size_t>(index)); }

    WrapMode preWrapMode = WrapMode::clamp;
    WrapMode postWrapMode = WrapMode::clamp;

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
        return a.preWrapMode == b.preWrapMode && a.postWrapMode == b.postWrapMode && a.list() == b.list();
    }

private:
    float wrapTime(float t) const;
    float evaluateSegment(const Keyframe& a, const Keyframe& b, float t) const;
    int insertIndex(float time) const;

    const std::vector<Keyframe>& list() const;
    /// The keys, made this curve's own first when a copy shares them.
    std::vector<Keyframe>& ownKeys();

    std::shared_ptr<std::vector<Keyframe>> keys_;  // none: no keys
};

}  // namespace engine
