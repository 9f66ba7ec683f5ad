#pragma once
#include <memory>
#include <vector>

#include "engine/values/Color.hpp"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;  // 0..1
    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;  // 0..1
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

/// A colour over 0..1, from colour keys and separate alpha keys. Without keys it is opaque white.
/// Copies share their keys, which are never changed in place, so that copying a particle system or
/// anything else that holds a gradient makes no lists.
class Gradient {
public:
    enum class Mode : int {
        blend = 0,  // interpolate between neighbouring keys
        fixed = 1   // each key's colour holds from the previous key up to its own time
    };

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             Mode mode = Mode::blend);

    Color evaluate(float t) const;

    /// Replaces the keys, ordering each list by time.
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const;
    const std::vector<GradientAlphaKey>& alphaKeys() const;

    Mode mode = Mode::blend;

    friend bool operator==(const Gradient& a, const Gradient& b);

private:
    struct Keys {
        std::vector<GradientColorKey> color;
        std::vector<GradientAlphaKey> alpha;
    };
    std::shared_ptr<const Keys> keys_;  // none without keys
};

}  // namespace engine
