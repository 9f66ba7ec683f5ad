#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

/// Squashes a gun body along z before a shot; a scene may bind `gunWillShoot`.
class GunshotAnimation : public engine::Component {
public:
    engine::Ref<engine::SceneObject> animatedObject;

    static void describe(engine::Type<GunshotAnimation>& type);
    virtual void gunWillShoot(float shootTime);
};

/// The squash as a squeeze, a pop and a settle, timed to end the squeeze as the shot goes.
class GunshotAnimationZBoing : public GunshotAnimation {
public:
    float zBoingMin = 0.9f;
    float zBoingMax = 1.1f;
    float squeezeTime = 0.2f;  // seconds
    float popTime = 0.1f;      // seconds
    float resetTime = 0.1f;    // seconds

    static void describe(engine::Type<GunshotAnimationZBoing>& type);
    void gunWillShoot(float shootTime) override;
    /// Squeezes the body to `zBoingMin`, then pops and settles it; a squash under way starts over.
    void compress();

private:
    void pop();
    void reset();
    /// The body's local scale (1, 1, z), z eased from `from` to `to` over `time`, then `then`.
    void tweenZ(float from, float to, float time, bool linear, void (GunshotAnimationZBoing::*then)());
};

}  // namespace zorbly
