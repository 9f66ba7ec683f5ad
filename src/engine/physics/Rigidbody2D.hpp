#pragma once
#include <cstdint>
#include <span>

#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Vector2.hpp"

class b2Body;

namespace engine {

enum class BodyType2D : std::uint8_t { dynamic, kinematic, fixed };
inline std::span<const EnumName> enumNames(BodyType2D) {
    static constexpr EnumName names[] = {{"dynamic", 0}, {"kinematic", 1}, {"static", 2}};
    return names;
}

/// A 2-D body in screen pixels that moves its object: dynamic bodies fall and bounce, kinematic
/// ones move only as they are told and push dynamic ones aside, static ones stay. It carries the
/// 2-D colliders on its own object. The fields take effect at the next physics step; position,
/// rotation and velocities are the body's own and apply at once.
class Rigidbody2D final : public Component {
public:
    BodyType2D bodyType = BodyType2D::dynamic;
    float gravityScale = 1;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    static void describe(Type<Rigidbody2D>& type);

    bool isKinematic() const { return bodyType == BodyType2D::kinematic; }
    Vector2 position() const;  // pixels
    void setPosition(Vector2 pixels);
    float rotation() const;  // degrees, counter-clockwise
    void setRotation(float degrees);
    Vector2 velocity() const;  // pixels per second
    void setVelocity(Vector2 pixelsPerSecond);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    /// Moves there over the next step, pushing what it meets on the way (for kinematic bodies).
    void movePosition(Vector2 pixels);
    void addForce(Vector2 force);

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;
    b2Body* body_ = nullptr;
    std::uint32_t synced_ = 0;  // the transform's version the body last matched
    float writtenAngle_ = 0;    // degrees last written to the transform
    Vector2 target_{};
    bool moving_ = false;
};

}  // namespace engine
