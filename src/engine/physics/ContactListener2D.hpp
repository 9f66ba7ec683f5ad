#pragma once
#include "engine/values/Vector2.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// What a 2-D collision tells each side, in screen pixels.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other side's collider
    Collider2D* otherCollider = nullptr;  // this side's own
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, or none for a static wall
    Vector2 point{};                      // where they touch
    Vector2 normal{};                     // from this side towards the other
    Vector2 relativeVelocity{};           // the other side's velocity seen from this one
};

/// The 2-D contact steps. A component that wants them derives from this as well as from its base;
/// the steps are sent after each physics step to the components on each collider's own object,
/// under the same rules as the 3-D trigger steps.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
};

}  // namespace engine
