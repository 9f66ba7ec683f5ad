/*
 * Runs Box2D in metres and radians for an engine that works in pixels and degrees. A step pushes
 * fields and moved transforms into the bodies, advances the simulation, pulls the poses back and
 * then sends the contact events. Box2D's callbacks queue events instead of calling handlers,
 * because the simulation is locked while it steps and a handler may disable bodies or colliders;
 * exits raised between steps wait in the same queue. The contact id a collider gets when enabled
 * orders the two sides of an event and shows whether that enabling still stands.
 */
#include "engine/physics/Physics2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ContactListener2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
constexpr float ppm = Physics2D::pixelsPerMetre;
// Degrees in one radian, about 57.3: multiply to get degrees, divide to get radians.
constexpr float degrees = 180 / std::numbers::pi_v<float>;

b2Vec2 metres(Vector2 pixels) { return {pixels.x / ppm, pixels.y / ppm}; }
Vector2 pixels(b2Vec2 metres) { return {metres.x * ppm, metres.y * ppm}; }
// Needs the fixture's user data to hold its collider; record uses the result with no null check.
Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
b2BodyType typeOf(BodyType2D type) {
    switch (type) {
        case BodyType2D::kinematic:
            return b2_kinematicBody;
        case BodyType2D::fixed:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

enum class Kind : std::uint8_t { enter, stay, exit };

/// One contact event of a step, as both sides will hear it.
struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider2D> a, b;
    // The refs tell whether a collider still exists, the ids whether it is still in the enabling
    // the event was recorded under.
    std::uint32_t idA, idB;
    Vector2 point, normal;  // the normal points from a to b
    Vector2 velocityA, velocityB;
};

/// Which sides heard the entering of a contact that stands, so that only they hear its exit.
struct Heard {
    std::uint32_t idA, idB;
    // Bit 1 stands for the side with the lower id and bit 2 for the other, so 3 means both heard
    // it.
    std::uint8_t sides;
};
}  // namespace

struct Physics2D::State : b2ContactListener {
    // The default of -9.81 pixels per second squared reaches the simulation as -0.0981 metres.
    explicit State(World& w) : world(w), simulation({0, -9.81f / ppm}) {
        simulation.SetContactListener(this);
    }

    World& world;
    b2World simulation;
    std::vector<Rigidbody2D*> bodies;
    // Colliders on a static body of their own. pushPoses reads body_ here without a check, so a
    // collider must leave this list before it gives up that body.
    std::vector<Collider2D*> walls;
    std::vector<Collider2D*> colliders;  // every enabled one
    std::vector<Event> events;
    // Contacts that began in the current step, kept to compare addresses, so that recordStays does
    // not add a stay to an enter.
    std::vector<const b2Contact*> begun;
    std::vector<Heard> heard;
    std::vector<Ref<Component>> receivers;
    // Starts at 1 because a contactId_ of 0 marks a collider that is not enabled.
    std::uint32_t nextId = 1;

    void BeginContact(b2Contact* contact) override {
        begun.push_back(contact);
        record(Kind::enter, *contact);
    }
    void EndContact(b2Contact* contact) override { record(Kind::exit, *contact); }

    void record(Kind kind, b2Contact& contact);
    void recordStays();
    void pushPoses(float seconds);
    static void applyMaterial(Collider2D& collider);
    void pullPoses();
    void send();
    void sendToSide(const Event& event, int side);
    void deliver(const Event& event, int side, SceneObject& object);
    bool live(const Event& event, int side) const;
    std::uint8_t& heardOf(const Event& event);
};

// Sides are put in the order their colliders were enabled, as with the 3-D contacts.
void Physics2D::State::record(Kind kind, b2Contact& contact) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    Vector2 normal{manifold.normal.x, manifold.normal.y};
    // Box2D's normal points from fixture A to fixture B, so swapping the sides must turn it round:
    // ids 7 and 4 become a = 4 and b = 7, and a normal of (1, 0) becomes (-1, 0).
    if (colliderOf(fa)->contactId_ > colliderOf(fb)->contactId_) {
        std::swap(fa, fb);
        normal = -normal;
    }
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    // Velocities are copied now because an enter is raised before the solver answers the contact;
    // by the time handlers run, a bounce may have changed them.
    Event event{kind,
                fa->IsSensor() || fb->IsSensor(),
                a,
                b,
                a->contactId_,
                b->contactId_,
                {},
                normal,
                pixels(fa->GetBody()->GetLinearVelocity()),
                pixels(fb->GetBody()->GetLinearVelocity())};
    // A sensor contact has no manifold points, so its event keeps the point (0, 0).
    if (contact.GetManifold()->pointCount > 0) event.point = pixels(manifold.points[0]);
    events.push_back(event);
}

// Every contact still touching that did not begin in this step.
void Physics2D::State::recordStays() {
    for (b2Contact* c = simulation.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching() && std::find(begun.begin(), begun.end(), c) == begun.end())
            record(Kind::stay, *c);
}

Physics2D::Physics2D(World& world) : state_(std::make_unique<State>(world)) {}

// The world frees its objects before its systems, without their disabling steps: the bodies and
// colliders are gone by now, and the simulation goes with everything in it, untouched.
Physics2D::~Physics2D() { state_->simulation.SetContactListener(nullptr); }

Vector2 Physics2D::gravity() const { return pixels(state_->simulation.GetGravity()); }
void Physics2D::setGravity(Vector2 g) { state_->simulation.SetGravity(metres(g)); }

void Physics2D::step(float seconds) {
    State& s = *state_;
    // With no bodies there is nothing to move, but exits queued by their removal still have to be
    // sent.
    if (seconds <= 0 || (s.bodies.empty() && s.events.empty())) return;
    s.pushPoses(seconds);
    s.begun.clear();
    s.simulation.Step(seconds, 8, 3);
    s.recordStays();
    s.pullPoses();
    // Last, so that handlers see the transforms at their new poses and may change bodies while the
    // simulation is unlocked.
    s.send();
}

namespace {
bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vector2 planar(const Transform& t) {
    const Vector3 p = t.position();
    return {p.x, p.y};
}

// Puts the body where its transform stands; false when the transform is not a place.
bool place(b2Body& body, const Transform& t) {
    const Vector2 at = planar(t);
    const float angle = t.eulerAngles().z;
    // The body keeps its earlier pose, and pullPoses then writes that pose over the unusable
    // transform unless the body is static.
    if (!finite(at) || !std::isfinite(angle)) return false;
    body.SetTransform(metres(at), angle / degrees);
    return true;
}

void applyMass(Rigidbody2D& rb, b2Body& body) {
    b2MassData data;
    body.GetMassData(&data);
    // A mass that is not finite counts as 1, and anything below 0.0001, zero and negatives
    // included, is raised to it.
    const float mass = std::isfinite(rb.mass) ? std::max(rb.mass, 1e-4f) : 1.0f;
    if (body.GetType() != b2_dynamicBody || data.mass <= 0 || data.mass == mass) return;
    // Inertia scales with the mass: fixtures weighing 2 with an inertia of 0.5, set to a mass of
    // 3, get 0.75.
    data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

// A trigger switch or a new material takes effect at once; shapes only when next enabled.
void Physics2D::State::applyMaterial(Collider2D& collider) {
    for (b2Fixture* fixture : collider.fixtures()) {
        if (fixture->IsSensor() != collider.isTrigger) fixture->SetSensor(collider.isTrigger);
        fixture->SetFriction(std::max(collider.friction, 0.0f));
        fixture->SetRestitution(std::max(collider.bounciness, 0.0f));
    }
}

namespace {

void applyFields(Rigidbody2D& rb, b2Body& body) {
    const auto orZero = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    if (body.GetType() != typeOf(rb.bodyType)) body.SetType(typeOf(rb.bodyType));
    body.SetGravityScale(orZero(rb.gravityScale));
    body.SetLinearDamping(std::max(orZero(rb.linearDrag), 0.0f));
    body.SetAngularDamping(std::max(orZero(rb.angularDrag), 0.0f));
    if (body.IsFixedRotation() != rb.freezeRotation) body.SetFixedRotation(rb.freezeRotation);
    // Last, because Box2D recomputes the mass from the fixtures when the type or the fixed
    // rotation changes.
    applyMass(rb, body);
}
}  // namespace

// Transforms moved by game code since the last step carry their bodies with them.
void Physics2D::State::pushPoses(float seconds) {
    for (Rigidbody2D* rb : bodies) {
        b2Body& body = *rb->body_;
        applyFields(*rb, body);
        const Transform& t = rb->transform();
        // An unchanged version leaves the body alone, so a pose set through Rigidbody2D since the
        // last step is not overwritten by the older transform.
        if (t.version() != rb->synced_ && place(body, t)) rb->writtenAngle_ = t.eulerAngles().z;
        if (rb->moving_ && finite(rb->target_)) {
            // The velocity that closes the gap in one step: from x = 100 to 150 pixels in 0.02
            // seconds is 0.5 / 0.02 = 25 metres per second.
            const b2Vec2 to = metres(rb->target_) - body.GetPosition();
            body.SetLinearVelocity({to.x / seconds, to.y / seconds});
            body.SetAwake(true);
        }
    }
    for (Collider2D* wall : walls) {
        const Transform& t = wall->transform();
        // synced_ follows only when placing worked, so a wall with an unusable transform is tried
        // again at the next step.
        if (t.version() != wall->synced_ && place(*wall->body_, t)) wall->synced_ = t.version();
    }
    for (Collider2D* collider : colliders) applyMaterial(*collider);
}

void Physics2D::State::pullPoses() {
    for (Rigidbody2D* rb : bodies) {
        b2Body& body = *rb->body_;
        Transform& t = rb->transform();
        if (rb->moving_) {
            // That velocity was for one step; left in place, it would carry a kinematic body past
            // its target.
            body.SetLinearVelocity({0, 0});
            rb->moving_ = false;
        }
        if (body.GetType() != b2_staticBody) {
            const Vector2 at = pixels(body.GetPosition());
            t.setPosition({at.x, at.y, t.position().z});
            const float angle = body.GetAngle() * degrees;
            // An angle equal to the last one written leaves the rotation as it stands, with any
            // tilt about x and y; a new one replaces it with a turn about z alone.
            if (angle != rb->writtenAngle_) t.setRotation(Quaternion::euler({0, 0, angle}));
            rb->writtenAngle_ = angle;
        }
        // Read after the writes above, so that pushPoses does not take them for moves by game
        // code.
        rb->synced_ = t.version();
    }
}

void Physics2D::State::send() {
    // The size is read again on each turn, so exits that a handler causes go out in this same
    // pass.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event event = events[i];  // a copy: a handler's disabling may add events
        for (int side = 0; side < 2; ++side) sendToSide(event, side);
        if (event.kind == Kind::exit)
            std::erase_if(heard, [&](const Heard& h) {
                return h.idA == std::min(event.idA, event.idB) && h.idB == std::max(event.idA, event.idB);
            });
    }
    events.clear();
}

// The same rules as the 3-D contacts: an entering or a stay needs both colliders still enabled,
// an exit only the side's own and that it heard the entering.
void Physics2D::State::sendToSide(const Event& event, int side) {
    const auto bit = static_cast<std::uint8_t>(1 << side);
    if (event.kind != Kind::enter && !(heardOf(event) & bit)) return;
    if (!live(event, side) || (event.kind != Kind::exit && !live(event, 1 - side))) return;
    Collider2D* self = (side == 0 ? event.a : event.b).get();
    // The other side of an exit may be disabled but must still exist, since deliver dereferences
    // it.
    if (!(side == 0 ? event.b : event.a)) return;
    deliver(event, side, self->sceneObject());
    if (event.kind == Kind::enter) heardOf(event) |= bit;
}

bool Physics2D::State::live(const Event& event, int side) const {
    const Collider2D* c = (side == 0 ? event.a : event.b).get();
    // Disabling sets the id to 0 and enabling gives a new one, so an event recorded under id 5 no
    // longer reaches a collider that has since become 9.
    return c && c->contactId_ == (side == 0 ? event.idA : event.idB);
}

// Finds the pair's entry or adds one with no side marked. Use the reference at once: it may dangle
// when heard next grows or loses an entry.
std::uint8_t& Physics2D::State::heardOf(const Event& event) {
    const std::uint32_t low = std::min(event.idA, event.idB), high = std::max(event.idA, event.idB);
    for (Heard& h : heard)
        if (h.idA == low && h.idB == high) return h.sides;
    return heard.emplace_back(Heard{low, high, 0}).sides;
}

void Physics2D::State::deliver(const Event& event, int side, SceneObject& object) {
    Collider2D& self = *(side == 0 ? event.a : event.b);
    Collider2D& other = *(side == 0 ? event.b : event.a);
    const Collision2D collision{
        &other,
        &self,
        other.attachedRigidbody(),
        event.point,
        side == 0 ? event.normal : Vector2{-event.normal.x, -event.normal.y},
        side == 0 ? event.velocityB - event.velocityA : event.velocityA - event.velocityB};
    // A copy, since a handler may change the object's components while the loop runs.
    receivers.assign(object.components().begin(), object.components().end());
    for (const Ref<Component>& receiver : receivers) {
        auto* listener = dynamic_cast<ContactListener2D*>(receiver.get());
        if (!listener) continue;
        // Checked before each listener, because an earlier one may have deactivated the object or
        // disabled the collider.
        if (!object.isActiveInHierarchy() || !live(event, side)) break;
        try {
            switch (event.kind) {
                case Kind::enter:
                    event.trigger ? listener->onTriggerEnter2D(other)
                                  : listener->onCollisionEnter2D(collision);
                    break;
                case Kind::stay:
                    event.trigger ? listener->onTriggerStay2D(other) : listener->onCollisionStay2D(collision);
                    break;
                case Kind::exit:
                    event.trigger ? listener->onTriggerExit2D(other) : listener->onCollisionExit2D(collision);
                    break;
            }
        } catch (...) {
            // One failing handler is reported and the remaining listeners still hear the event.
            world.reportFailure(receiver.get(), std::current_exception());
        }
    }
}

void Physics2D::add(Rigidbody2D& rb) {
    State& s = *state_;
    b2BodyDef def;
    def.type = typeOf(rb.bodyType);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = s.simulation.CreateBody(&def);
    place(*rb.body_, rb.transform());
    rb.synced_ = rb.transform().version();
    rb.writtenAngle_ = rb.transform().eulerAngles().z;
    s.bodies.push_back(&rb);
    for (Component* c : rb.sceneObject().components()) {
        auto* collider = dynamic_cast<Collider2D*>(c);
        if (!collider || collider->contactId_ == 0) continue;
        // Colliders enabled before their body stand as walls; they move onto it with their contact
        // ids unchanged.
        if (collider->ownsBody_) std::erase(s.walls, collider);
        collider->detach();
        collider->attach(*rb.body_, false);
    }
    // Runs once the colliders are attached, since applyMass scales what the fixtures weigh.
    applyFields(rb, *rb.body_);
}

void Physics2D::remove(Rigidbody2D& rb) {
    State& s = *state_;
    b2Body* body = rb.body_;
    if (!body) return;
    std::erase(s.bodies, &rb);
    // Cleared before the loop, or add would find this body again and put the colliders back on it
    // just before it is destroyed.
    rb.body_ = nullptr;
    // Its colliders stay enabled: they become static walls.
    for (Component* c : rb.sceneObject().components()) {
        auto* collider = dynamic_cast<Collider2D*>(c);
        if (!collider || collider->body_ != body) continue;
        collider->detach();
        // Passing the old id keeps the collider's place in the enabling order and stops it being
        // listed in colliders twice.
        add(*collider, collider->contactId_);
    }
    s.simulation.DestroyBody(body);
}

void Physics2D::add(Collider2D& collider) { add(collider, state_->nextId++); }

// Onto the enabled body of its own object, or else a static body of its own.
void Physics2D::add(Collider2D& collider, std::uint32_t id) {
    State& s = *state_;
    if (collider.contactId_ == 0) s.colliders.push_back(&collider);
    collider.contactId_ = id;
    auto* rb = collider.getComponent<Rigidbody2D>();
    if (rb && rb->body_) {
        collider.attach(*rb->body_, false);
        // Box2D recomputes the mass when fixtures come or go, so the body's own mass has to be
        // applied again.
        applyMass(*rb, *rb->body_);
        return;
    }
    b2BodyDef def;
    b2Body* wall = s.simulation.CreateBody(&def);
    place(*wall, collider.transform());
    collider.synced_ = collider.transform().version();
    collider.attach(*wall, true);
    s.walls.push_back(&collider);
}

void Physics2D::remove(Collider2D& collider) {
    State& s = *state_;
    if (collider.contactId_ == 0) return;
    if (collider.ownsBody_) std::erase(s.walls, &collider);
    std::erase(s.colliders, &collider);
    Rigidbody2D* rb = collider.attachedRigidbody();
    collider.detach();
    // Cleared after detaching, because record reads the id if that ends a contact; with 0 the exit
    // would match no entering that was heard.
    collider.contactId_ = 0;
    if (rb && rb->body_) applyMass(*rb, *rb->body_);
}

}  // namespace engine
