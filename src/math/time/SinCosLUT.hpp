#pragma once
#include <span>
#include <vector>

namespace Tarnwick {

/// Sine and cosine read from a table at a fixed angular step, truncating to the step below.
class SinCosLUT {
public:
    static constexpr float DEFAULT_PRECISION = 0.25f;  // degrees: 1440 entries

    SinCosLUT() { Setup(DEFAULT_PRECISION); }
    /// `precision` in degrees, above 0 and at most 360.
    explicit SinCosLUT(float precision) { Setup(precision); }
    void Setup(float precision);

    /// The shared table of the default step; tables never change, so every world shares it.
    static const SinCosLUT& GetDefaultInstance();
    static float Sine(float v) { return GetDefaultInstance().Sin(v); }
    static float Cosine(float v) { return GetDefaultInstance().Cos(v); }

    /// Angles in radians.
    float Sin(float theta) const { return sinLUT_[index(theta, 0)]; }
    float Cos(float theta) const { return sinLUT_[index(theta, quadrant_)]; }

    std::span<const float> GetSinLUT() const { return sinLUT_; }
    int GetPeriod() const { return period_; }
    float GetPrecision() const { return precision_; }

private:
    std::size_t index(float theta, int offset) const;

    std::vector<float> sinLUT_;
    float precision_ = 0;
    int period_ = 0;
    int quadrant_ = 0;
    float deg2rad_ = 0;
    float rad2deg_ = 0;
};

}  // namespace Tarnwick
