/*
 * Gives game code a body's pose and motion in pixels and degrees, converting to Box2D's metres and
 * radians on each call. The body exists between onEnable and onDisable, when Physics2D creates and
 * destroys it; without one, pose getters read the transform and velocities read as zero.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/scene/World.hpp"

namespace engine {

ENGINE_REGISTER(Rigidbody2D);

namespace {
constexpr float ppm = Physics2D::pixelsPerMetre;
constexpr float degrees = 180 / std::numbers::pi_v<float>;
}  // namespace

void Rigidbody2D::describe(Type<Rigidbody2D>& type) {
    type.field<&Rigidbody2D::bodyType>("bodyType")
        .field<&Rigidbody2D::gravityScale>("gravityScale")
        .field<&Rigidbody2D::mass>("mass")
        .field<&Rigidbody2D::linearDrag>("linearDrag")
        .field<&Rigidbody2D::angularDrag>("angularDrag")
        .field<&Rigidbody2D::freezeRotation>("freezeRotation");
}

void Rigidbody2D::onEnable() { world().physics().bodies2D().add(*this); }
void Rigidbody2D::onDisable() { world().physics().bodies2D().remove(*this); }

Vector2 Rigidbody2D::position() const {
    if (!body_) {
        const Vector3 p = transform().position();
        return {p.x, p.y};
    }
    const b2Vec2 p = body_->GetPosition();
    return {p.x * ppm, p.y * ppm};
}

void Rigidbody2D::setPosition(Vector2 pixels) {
    if (body_) body_->SetTransform({pixels.x / ppm, pixels.y / ppm}, body_->GetAngle());
    // Drops a pending movePosition, which would otherwise pull the body from here to the old
    // target in the next step.
    moving_ = false;
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * degrees : transform().eulerAngles().z;
}

void Rigidbody2D::setRotation(float angle) {
    if (body_) body_->SetTransform(body_->GetPosition(), angle / degrees);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x * ppm, v.y * ppm};
}

void Rigidbody2D::setVelocity(Vector2 v) {
    if (body_) body_->SetLinearVelocity({v.x / ppm, v.y / ppm});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * degrees : 0; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond / degrees);
}

// Stores the target for pushPoses, which turns it into a velocity; the last call before a step
// wins.
void Rigidbody2D::movePosition(Vector2 pixels) {
    target_ = pixels;
    moving_ = true;
}

void Rigidbody2D::addForce(Vector2 force) {
    // Dividing by 100 makes the unit mass times pixels per second squared: 200 on a mass of 2
    // accelerates by 100 pixels per second squared. The true wakes a sleeping body.
    if (body_) body_->ApplyForceToCenter({force.x / ppm, force.y / ppm}, true);
}

}  // namespace engine
