/*
 * Runs particle effects from a clock and turns the live particles into camera-facing quads. Each
 * frame update passes the world's time step to simulate, which moves the clock, lets emitDue
 * create what fell due and then has advance age and move the whole pool. Playing, stopping and
 * pausing only set flags and counters that the next step reads, on one system or, through forTree,
 * on those of the child objects as well. Positions are kept in world or local space according to
 * worldSpace, and build and bounds convert the local ones.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/ScratchLists.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace engine {

ENGINE_REGISTER(ParticleSystem);
ENGINE_REGISTER(ParticleBurst);

namespace {
constexpr float gravity = -9.81f;
constexpr float degrees = 3.14159265358979f / 180.0f;
}  // namespace

inline std::span<const EnumName> enumNames(EmitterShape) {
    static constexpr EnumName names[] = {
        {"point", 0}, {"sphere", 1}, {"hemisphere", 2}, {"cone", 3}, {"box", 4}};
    return names;
}

void ParticleBurst::describe(Type<ParticleBurst>& type) {
    type.field<&ParticleBurst::time>("time").field<&ParticleBurst::count>("count");
}

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.field<&ParticleSystem::duration>("duration")
        .field<&ParticleSystem::looping>("looping")
        .field<&ParticleSystem::playOnAwake>("playOnAwake")
        .field<&ParticleSystem::startDelay>("startDelay")
        .field<&ParticleSystem::startLifetime>("startLifetime")
        .field<&ParticleSystem::startSpeed>("startSpeed")
        .field<&ParticleSystem::startSize>("startSize")
        .field<&ParticleSystem::startRotation>("startRotation")
        .field<&ParticleSystem::angularVelocity>("angularVelocity")
        .field<&ParticleSystem::startColor>("startColor")
        .field<&ParticleSystem::startColorAlternative>("startColorAlternative")
        .field<&ParticleSystem::gravityModifier>("gravityModifier")
        .field<&ParticleSystem::drag>("drag")
        .field<&ParticleSystem::maxParticles>("maxParticles")
        .field<&ParticleSystem::worldSpace>("worldSpace")
        .field<&ParticleSystem::simulationSpeed>("simulationSpeed")
        .field<&ParticleSystem::emissionEnabled>("emissionEnabled")
        .field<&ParticleSystem::rateOverTime>("rateOverTime")
        .field<&ParticleSystem::bursts>("bursts")
        .field<&ParticleSystem::shape>("shape")
        .field<&ParticleSystem::radius>("radius")
        .field<&ParticleSystem::angle>("angle")
        .field<&ParticleSystem::boxSize>("boxSize")
        .field<&ParticleSystem::colorOverLifetime>("colorOverLifetime")
        .field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime")
        .field<&ParticleSystem::particleTexture>("texture")
        .field<&ParticleSystem::seed>("seed");
}

template <class Action>
void ParticleSystem::forTree(bool withChildren, Action action) {
    if (!withChildren) return action(*this);
    // Lists kept from call to call: effects start and stop at every shot and hit.
    thread_local detail::ScratchLists<ParticleSystem*> lists;
    auto systems = lists.borrow();
    sceneObject().getComponentsInChildren(*systems, true);
    for (ParticleSystem* system : *systems) action(*system);
}

void ParticleSystem::awake() {
    random_.setSeed(static_cast<std::uint32_t>(seed));
    // A negative maxParticles counts as zero here; cast straight to an unsigned size it would ask
    // for an enormous reserve.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::start() {
    // A system already told to play is left alone, since play would also undo a pause made before
    // start. Child systems are not reached from here.
    if (playOnAwake && !playing_) play(false);
}

void ParticleSystem::play(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& s) {
        // Only a stopped system begins afresh. On a paused one play acts as resume: its time,
        // remaining delay and emission debt carry on.
        if (!s.playing_) {
            s.time_ = 0;
            s.delayLeft_ = s.startDelay;
            s.emissionDebt_ = 0;
        }
        s.playing_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    forTree(withChildren, [clearParticles](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        if (clearParticles) s.particles_.clear();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& s) {
        // A stopped system cannot be paused: paused_ makes update skip the whole step, which would
        // freeze the particles still living out their time.
        if (s.playing_) s.paused_ = true;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::setParticles(std::span<const Particle> particles) {
    const std::size_t kept = std::min(particles.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(kept));
}

void ParticleSystem::update() {
    if (!paused_) simulate(world().deltaTime());
}

void ParticleSystem::simulate(float seconds) {
    seconds *= simulationSpeed;
    if (playing_) {
        float run = seconds;
        // The delay uses up the front of the step and the rest counts as running time: 0.3 s left
        // in a step of 0.5 s leaves a run of 0.2 s.
        if (delayLeft_ > 0) {
            const float waited = std::min(delayLeft_, run);
            delayLeft_ -= waited;
            run -= waited;
        }
        if (run > 0) {
            const float from = time_;
            time_ += run;
            // Needs the time before it is wrapped below: emitDue recognises the end of a cycle by
            // its second argument reaching duration.
            emitDue(from, time_);
            // A looping system keeps the overshoot, so with a duration of 1 a time of 1.25 becomes
            // 0.25. A duration of zero resets to 0, as fmod by zero gives no number.
            if (time_ >= duration) {
                if (looping)
                    time_ = duration > 0 ? std::fmod(time_, duration) : 0;
                else
                    playing_ = false;
            }
        }
    }
    // Outside the playing test, so that particles go on moving and dying after the system has
    // stopped.
    advance(seconds);
}

void ParticleSystem::emitDue(float from, float to) {
    if (!emissionEnabled) return;
    // A system that does not loop earns no particles for the part of the step past its duration.
    const float end = looping ? to : std::min(to, duration);
    // Carries fractions of a particle between steps. At a rate of 10 and steps of 0.016 s the debt
    // grows by 0.16; the seventh step brings it to 1.12, which emits one and leaves 0.12.
    emissionDebt_ += rateOverTime * std::max(end - from, 0.0f);
    const int count = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(count);
    emit(count);
    // The start of the step is included and its end is not, so a burst exactly on the border of
    // two steps fires only in the later one. With a looping duration of 1, a step from 0.9 to 1.1
    // also fires a burst at 0.05, as that is below 1.1 - 1.
    for (const ParticleBurst& burst : bursts) {
        // A cycle that wraps passes the burst's time in the next one.
        const bool passed = (burst.time >= from && burst.time < to) ||
                            (looping && duration > 0 && to >= duration && burst.time < to - duration);
        if (passed) emit(burst.count);
    }
}

void ParticleSystem::emit(int count) {
    // Whatever does not fit under maxParticles is dropped, not owed: emitDue has already taken it
    // off the debt.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) emitOne();
}

Vector3 ParticleSystem::toWorld(Vector3 p) const { return worldSpace ? transform().transformPoint(p) : p; }

void ParticleSystem::emitOne() {
    Vector3 origin, direction = Vector3::up();
    switch (shape) {
        case EmitterShape::point:
            break;
        case EmitterShape::sphere:
        case EmitterShape::hemisphere:
            direction = random_.onUnitSphere();
            // Folds the lower half of the sphere onto the upper one.
            if (shape == EmitterShape::hemisphere) direction.y = std::abs(direction.y);
            origin = direction * (radius * random_.value());
            break;
        case EmitterShape::cone: {
            // One disc point sets both the place and the lean: the middle goes straight up, the
            // rim leans by the full angle. At 45 degrees the spread is 1, so (1, 0) gives the
            // direction (1, 1, 0) before normalising.
            const Vector2 disc = random_.insideUnitCircle();
            const float spread = std::tan(angle * degrees);
            origin = Vector3(disc.x * radius, 0, disc.y * radius);
            direction = Vector3(disc.x * spread, 1, disc.y * spread).normalized();
            break;
        }
        case EmitterShape::box:
            origin = Vector3(random_.range(-0.5f, 0.5f) * boxSize.x, random_.range(-0.5f, 0.5f) * boxSize.y,
                             random_.range(-0.5f, 0.5f) * boxSize.z);
            break;
    }
    Particle p;
    const float speed = random_.range(startSpeed.x, startSpeed.y);
    p.position = toWorld(origin);
    p.velocity = (worldSpace ? transform().transformDirection(direction) : direction) * speed;
    p.startColor = Color::lerp(startColor, startColorAlternative, random_.value());
    p.startSize = random_.range(startSize.x, startSize.y);
    // The floor gives even a zero range a short life, so that age() starts at 0.
    p.startLifetime = p.remainingLifetime = std::max(random_.range(startLifetime.x, startLifetime.y), 0.001f);
    p.rotation = random_.range(startRotation.x, startRotation.y);
    p.angularVelocity = random_.range(angularVelocity.x, angularVelocity.y);
    particles_.push_back(p);
}

void ParticleSystem::advance(float seconds) {
    // With a drag of 2 a step of 0.1 s keeps 0.8 of the velocity. The floor at 0 makes a long step
    // stop a particle instead of reversing it.
    const float slow = std::max(0.0f, 1 - drag * seconds);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= seconds;
        if (p.remainingLifetime <= 0) {
            p = particles_.back();  // swap-remove: order does not matter, the pool stays dense
            particles_.pop_back();
            // The index stays put, because the particle just moved into this slot has not been
            // advanced yet.
            continue;
        }
        p.velocity.y += gravity * gravityModifier * seconds;
        p.velocity = p.velocity * slow;
        p.position = p.position + p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        ++i;
    }
}

void ParticleSystem::build(TriangleList& out, const Camera& camera) {
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    // With neither colour nor alpha keys the gradient is left out and the start colour is used as
    // it is.
    const bool hasGradient = !colorOverLifetime.colorKeys().empty() || !colorOverLifetime.alphaKeys().empty();
    for (const Particle& p : particles_) {
        const float age = p.age();
        const float size =
            p.startSize * (sizeOverLifetime.length() > 0 ? sizeOverLifetime.evaluate(age) : 1.0f);
        const Color colour = hasGradient ? p.startColor * colorOverLifetime.evaluate(age) : p.startColor;
        // Half the side times cosine and sine makes a and b perpendicular half edges of the turned
        // quad. At rotation 0 and size 2 they are right and up themselves, so the corners lie one
        // unit out along each.
        const float turn = p.rotation * degrees, c = std::cos(turn) * size / 2, s = std::sin(turn) * size / 2;
        const Vector3 a = right * c + up * s, b = up * c - right * s;
        const Vector3 centre = worldSpace ? p.position : transform().transformPoint(p.position);
        const Color32 c32(colour);
        out.quad({centre - a - b, c32, {0, 0}}, {centre - a + b, c32, {0, 1}}, {centre + a + b, c32, {1, 1}},
                 {centre + a - b, c32, {1, 0}});
    }
}

const TextureSource* ParticleSystem::texture() const {
    return particleTexture ? particleTexture.get() : &Texture::softDot();
}

Bounds ParticleSystem::bounds() const {
    // With no particles the box stays a point at the object's position, widened by nothing.
    Bounds box(transform().position(), Vector3{});
    float largest = 0;
    for (const Particle& p : particles_) {
        box.encapsulate(worldSpace ? p.position : transform().transformPoint(p.position));
        largest = std::max(largest, p.startSize);
    }
    // The box so far encloses only the centres of the quads; this margin is for their own extent.
    box.expand(largest * 2);
    return box;
}

}  // namespace engine
