#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace zorbly {

/// Decorative motion that its owner switches on and off: heads, props and a bullet's visible part.
/// When it starts it introduces itself to the components above it ("connectSecondaryMovement").
class SecondaryMovement : public engine::Component {
public:
    static void describe(engine::Type<SecondaryMovement>& type);
    void start() override;
    /// Harmless when repeated: only a change starts or stops the motion.
    void activateSecondaryMovement(bool active);
    bool isMoving() const { return moving_; }

protected:
    virtual void startMovement() {}
    virtual void stopMovement() {}

private:
    bool moving_ = false;
};

/// The bobbing holder of a model: it rises and falls, and sways a little, while active.
class KWFloaty : public SecondaryMovement {
public:
    float height = 0.15f;  // world units, up and down
    float period = 1.6f;   // seconds for one bob
    float sway = 6;        // degrees either side
    bool startMoving = true;

    static void describe(engine::Type<KWFloaty>& type);
    void awake() override;
    void update() override;

protected:
    void startMovement() override;
    void stopMovement() override;

private:
    engine::Vector3 rest_;
    float phase_ = 0;
};

/// A decorative spin about one axis; `speed` in degrees a second, scaled by the world's speed.
class KWSpinner : public SecondaryMovement {
public:
    float speed = 90;
    engine::Vector3 axis{0, 0, 1};
    bool startMoving = true;

    static void describe(engine::Type<KWSpinner>& type);
    void awake() override;
    void update() override;
};

/// Pulses its object's scale about the scale it started with; set every frame while it runs.
class KWPulsate : public engine::Component {
public:
    float amount = 0.12f;  // share of the start scale
    float period = 0.6f;   // seconds

    static void describe(engine::Type<KWPulsate>& type);
    void start() override;
    void update() override;
    /// Back to the start scale and the start of a pulse; nothing before its first run.
    void reset();

private:
    engine::Vector3 initialScale_{1, 1, 1};
    float time_ = 0;
    bool started_ = false;
};

}  // namespace zorbly
