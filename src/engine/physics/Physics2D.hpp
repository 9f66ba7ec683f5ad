#pragma once
#include <cstdint>
#include <memory>

#include "engine/values/Vector2.hpp"

class b2World;

namespace engine {

class World;
class Rigidbody2D;
class Collider2D;

/// The 2-D bodies of one world, simulated in screen pixels. Each physics step pushes moved
/// transforms into their bodies, steps the simulation, writes the bodies' poses back to their
/// transforms and then sends the collision and trigger steps of the step (ContactListener2D).
class Physics2D {
public:
    /// The simulation runs in metres of this many pixels, where its tolerances are tuned.
    static constexpr float pixelsPerMetre = 100;

    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// Pixels per second squared; (0, -9.81) by default, scaled per body by its gravity scale.
    Vector2 gravity() const;
    void setGravity(Vector2 pixelsPerSecondSquared);

    void step(float seconds);

    // Called by bodies and colliders as they are enabled and disabled.
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);

private:
    void add(Collider2D& collider, std::uint32_t id);
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
