/*
 * Turns 2-D colliders into Box2D fixtures and takes them away again. Attaching records the body
 * and who owns it, then has the concrete class describe its shapes to a builder, which converts
 * pixels to metres and lists every fixture it makes. Detaching uses that list and the ownership
 * flag to undo exactly this. Both change the Box2D world, so they must run outside its step, while
 * it is not locked.
 */
#include "engine/physics/Collider2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace engine {

ENGINE_REGISTER(Collider2D);
ENGINE_REGISTER(CircleCollider2D);
ENGINE_REGISTER(BoxCollider2D);
ENGINE_REGISTER(EdgeCollider2D);

/// Makes a collider's fixtures on its body, in metres, with the object's scale applied.
class ShapeBuilder2D {
public:
    ShapeBuilder2D(const Collider2D& collider, b2Body& body, std::vector<b2Fixture*>& out)
        : collider_(collider), body_(body), out_(out) {
        const Vector3 s = collider.transform().lossyScale();
        scale_ = {std::abs(s.x), std::abs(s.y)};
    }
    float largestScale() const { return std::max(scale_.x, scale_.y); }

    void circle(Vector2 center, float radius) {
        b2CircleShape shape;
        shape.m_p = metres(center);
        // A circle cannot become an ellipse, so the larger axis decides: radius 10 at scale (2, 3)
        // is 30 pixels before the division.
        shape.m_radius = std::max(radius * largestScale(), b2_linearSlop) / Physics2D::pixelsPerMetre;
        add(shape);
    }
    void box(Vector2 center, Vector2 size) {
        b2PolygonShape shape;
        const float half = 0.5f / Physics2D::pixelsPerMetre;
        // SetAsBox takes half extents: a width of 64 at scale 2 gives 64 pixels' worth of metres
        // to each side. The lower limit keeps a box of zero size from collapsing into a degenerate
        // polygon.
        shape.SetAsBox(std::max(std::abs(size.x) * scale_.x * half, b2_linearSlop),
                       std::max(std::abs(size.y) * scale_.y * half, b2_linearSlop), metres(center), 0);
        add(shape);
    }
    void edge(Vector2 from, Vector2 to) {
        b2EdgeShape shape;
        shape.SetTwoSided(metres(from), metres(to));
        add(shape);
    }

private:
    b2Vec2 metres(Vector2 pixels) const {
        // The offset is added before scaling, so it scales too: offset 3 and point 1 at scale 2
        // land 8 pixels from the origin.
        const Vector2 at = collider_.offset + pixels;
        return {at.x * scale_.x / Physics2D::pixelsPerMetre, at.y * scale_.y / Physics2D::pixelsPerMetre};
    }
    void add(const b2Shape& shape) {
        b2FixtureDef def;
        // Box2D clones the shape in CreateFixture, so a pointer to the caller's local is enough.
        def.shape = &shape;
        def.friction = collider_.friction;
        def.restitution = collider_.bounciness;
        def.restitutionThreshold = 1 / Physics2D::pixelsPerMetre;  // bounces down to a pixel a second
        def.density = 1;
        def.isSensor = collider_.isTrigger;
        // Leads from a fixture back to its collider, so the fixture must not outlive the collider.
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider_);
        out_.push_back(body_.CreateFixture(&def));
    }

    const Collider2D& collider_;
    b2Body& body_;
    std::vector<b2Fixture*>& out_;
    Vector2 scale_{1, 1};
};

void Collider2D::describe(Type<Collider2D>& type) {
    type.field<&Collider2D::isTrigger>("isTrigger")
        .field<&Collider2D::offset>("offset")
        .field<&Collider2D::friction>("friction")
        .field<&Collider2D::bounciness>("bounciness");
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Only a body shared with a Rigidbody2D has its user data read as one, so whoever makes such a
    // body must store that pointer there.
    if (!body_ || ownsBody_) return nullptr;
    return reinterpret_cast<Rigidbody2D*>(body_->GetUserData().pointer);
}

void Collider2D::onEnable() { world().physics().bodies2D().add(*this); }
void Collider2D::onDisable() { world().physics().bodies2D().remove(*this); }

// Fixtures are appended to the list, so a collider still attached has to be detached first.
void Collider2D::attach(b2Body& body, bool owned) {
    body_ = &body;
    ownsBody_ = owned;
    ShapeBuilder2D shapes(*this, body, fixtures_);
    build(shapes);
}

void Collider2D::detach() {
    if (!body_) return;
    // Destroying an owned body destroys its fixtures with it; a shared body stays and loses only
    // the fixtures of this collider.
    if (ownsBody_)
        body_->GetWorld()->DestroyBody(body_);
    else
        for (b2Fixture* fixture : fixtures_) body_->DestroyFixture(fixture);
    fixtures_.clear();
    body_ = nullptr;
    ownsBody_ = false;
}

void CircleCollider2D::describe(Type<CircleCollider2D>& type) {
    type.field<&CircleCollider2D::radius>("radius");
}
void CircleCollider2D::build(ShapeBuilder2D& shapes) const { shapes.circle({}, radius); }

void BoxCollider2D::describe(Type<BoxCollider2D>& type) { type.field<&BoxCollider2D::size>("size"); }
void BoxCollider2D::build(ShapeBuilder2D& shapes) const { shapes.box({}, size); }

void EdgeCollider2D::describe(Type<EdgeCollider2D>& type) { type.field<&EdgeCollider2D::points>("points"); }
void EdgeCollider2D::build(ShapeBuilder2D& shapes) const {
    // Each neighbouring pair of points gives a fixture of its own: four points make three edges,
    // and fewer than two make none.
    for (std::size_t i = 1; i < points.size(); ++i) shapes.edge(points[i - 1], points[i]);
}

}  // namespace engine
