#pragma once
#include <span>
#include <vector>

#include "engine/render/DynamicRenderer.hpp"
#include "engine/scene/ObjectMemory.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Gradient.hpp"
#include "engine/values/Random.hpp"

namespace engine {

/// One live particle; the system's list can be read and written.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor{1, 1, 1, 1};
    float startSize = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float rotation = 0;  // degrees about the view axis
    float angularVelocity = 0;

    /// 0 when born, 1 when it dies.
    float age() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

/// A timed burst of particles.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void describe(Type<ParticleBurst>& type);
};

enum class EmitterShape : std::uint8_t { point, sphere, hemisphere, cone, box };

/// Emits and moves camera-facing particles. Playing and stopping reach the systems of child
/// objects too. Particles live in a pool of `maxParticles`, so a warm system allocates nothing.
/// Uses its own random numbers: effects never change the game's.
class ParticleSystem : public DynamicRenderer {
public:
    // Main.
    float duration = 1;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    Vector2 startLifetime{1, 1};  // a range, min to max
    Vector2 startSpeed{1, 2};
    Vector2 startSize{0.2f, 0.3f};
    Vector2 startRotation{0, 0};
    Vector2 angularVelocity{0, 0};
    Color startColor{1, 1, 1, 1};
    Color startColorAlternative{1, 1, 1, 1};  // each particle takes a colour between the two
    float gravityModifier = 0;
    float drag = 0;  // share of the speed lost a second
    int maxParticles = 200;
    bool worldSpace = true;
    float simulationSpeed = 1;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10;
    ObjectList<ParticleBurst> bursts;
    // Shape.
    EmitterShape shape = EmitterShape::cone;
    float radius = 0.1f;
    float angle = 25;  // the cone's half angle, in degrees
    Vector3 boxSize{1, 1, 1};
    // Over lifetime.
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime;  // a factor; empty keeps the start size
    Ref<TextureSource> particleTexture;
    int seed = 1;

    void play(bool withChildren = true);
    /// Stops emitting; with `clear` the live particles go too, else they live out their time.
    void stop(bool withChildren = true, bool clear = false);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void emit(int count);
    /// Moves the simulation on by `seconds` (the frame's update does this while playing).
    void simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emissionEnabled && (looping || time_ < duration); }
    bool isAlive() const { return isEmitting() || !particles_.empty(); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<Particle> particles() { return particles_; }
    std::span<const Particle> particles() const { return particles_; }
    /// Replaces the live particles (at most `maxParticles` are kept).
    void setParticles(std::span<const Particle> particles);

    void awake() override;
    void start() override;
    void update() override;
    void build(TriangleList& out, const Camera& camera) override;
    /// Its picture, or a soft round dot.
    const TextureSource* texture() const override;
    Bounds bounds() const override;

    static void describe(Type<ParticleSystem>& type);

private:
    template <class Action>
    void forTree(bool withChildren, Action action);
    void emitOne();
    void advance(float seconds);
    void emitDue(float from, float to);
    Vector3 toWorld(Vector3 p) const;
    ObjectList<Particle> particles_;  // a freed system's room goes to the next one made
    Random random_;
    float time_ = 0;
    float delayLeft_ = 0;
    float emissionDebt_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
