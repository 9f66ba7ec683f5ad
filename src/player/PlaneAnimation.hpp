#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class PlayerController;

/// Turns one Euler angle of its object towards a target set by the plane's sideways speed: the
/// shared step of the bank and the head turn.
class PlaneSwayBase : public engine::Component {
public:
    engine::Vector3 lastPosition;
    engine::Vector3 thisPosition;
    engine::Vector3 oilers;

    void start() override;
    void update() override;
    void lateUpdate() override;

protected:
    virtual float& angle() = 0;
    virtual float limit() const = 0;
    virtual float rate() const = 0;
    virtual float& destination() = 0;
};

/// Banks the plane while it moves sideways.
class PlaneRollController : public PlaneSwayBase {
public:
    float maxRoll = 25;       // degrees
    float maxRollSpeed = 25;  // degrees per second
    float destinationRoll = 0;

    static void describe(engine::Type<PlaneRollController>& type);
    float currentRoll() const { return oilers.z; }

protected:
    float& angle() override { return oilers.z; }
    float limit() const override { return maxRoll; }
    float rate() const override { return maxRollSpeed; }
    float& destination() override { return destinationRoll; }
};

/// Turns the pilot's head while the plane moves sideways.
class PlaneHeadRotator : public PlaneSwayBase {
public:
    float maxRotation = 25;
    float maxRotationSpeed = 25;
    float destinationRotation = 0;

    static void describe(engine::Type<PlaneHeadRotator>& type);

protected:
    float& angle() override { return oilers.y; }
    float limit() const override { return maxRotation; }
    float rate() const override { return maxRotationSpeed; }
    float& destination() override { return destinationRotation; }
};

/// Yaws the plane towards the side of the field it flies on.
class PlaneYawController : public engine::Component {
public:
    float maxYaw = 15;
    float maxYawSpeed = 25;
    bool angleBased = false;
    float angleFactor = 1;
    engine::Ref<PlayerController> thePlayer;
    engine::Vector3 oilers;

    static void describe(engine::Type<PlaneYawController>& type);
    void start() override;
    void update() override;
    float targetYaw() const;
};

/// Unpacks its children into its parent when the scene starts, then goes.
class PlaneDelivery : public engine::Component {
public:
    static void describe(engine::Type<PlaneDelivery>& type);
    void start() override;
};

}  // namespace zorbly
