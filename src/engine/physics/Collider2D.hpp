#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Vector2.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class ShapeBuilder2D;

/// A 2-D shape of its object, in screen pixels and scaled by the object's scale. On an object with
/// a Rigidbody2D it is part of that body; alone it is a static wall that follows its transform. A
/// trigger senses without pushing. Shape changes take effect when the collider is next enabled.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset{};
    float friction = 0.4f;
    float bounciness = 0;  // 0 stops dead, 1 bounces back at full speed

    static void describe(Type<Collider2D>& type);

    /// The body it belongs to, or none when it is a static wall.
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    /// Adds the shapes, in pixels about the object's origin with its scale applied.
    virtual void build(ShapeBuilder2D& shapes) const = 0;

private:
    friend class Physics2D;
    void attach(b2Body& body, bool owned);
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    void detach();

    b2Body* body_ = nullptr;    // the body its fixtures are on
    bool ownsBody_ = false;     // a static body made for it alone, which follows its transform
    std::uint32_t synced_ = 0;  // the transform's version that body was last placed at
    std::vector<b2Fixture*> fixtures_;
    std::uint32_t contactId_ = 0;  // while enabled: its registration, for contacts
};

/// A circle of `radius` pixels; the radius scales by the larger of the scale's x and y.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    static void describe(Type<CircleCollider2D>& type);

protected:
    void build(ShapeBuilder2D& shapes) const override;
};

/// A box of `size` pixels around the offset.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};
    static void describe(Type<BoxCollider2D>& type);

protected:
    void build(ShapeBuilder2D& shapes) const override;
};

/// A line through `points`, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    static void describe(Type<EdgeCollider2D>& type);

protected:
    void build(ShapeBuilder2D& shapes) const override;
};

}  // namespace engine
