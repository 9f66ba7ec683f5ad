#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Random.hpp"
#include "engine/values/Vector3.hpp"

namespace zorbly {

/// Shakes the camera's parent on a hit or a kill, unless the player turned shaking off; the camera's
/// own local position stays free for the flight control.
class CameraShaker : public engine::Component {
public:
    float bigShake = 0.35f;                           // world units, at the start of a shake
    float smallShake = 0.12f;                         // world units
    float bigDuration = 0.35f, smallDuration = 0.2f;  // seconds

    static void describe(engine::Type<CameraShaker>& type);
    void start() override;
    void update() override;

    void shake(float amplitude, float duration);
    bool shakingIsOn() const { return enabled_; }

private:
    void readPreference();

    engine::Random random_{0xca3e7u};  // for show only
    engine::Vector3 rest_;
    float amplitude_ = 0, duration_ = 0, left_ = 0;
    bool enabled_ = true;
};

}  // namespace zorbly
