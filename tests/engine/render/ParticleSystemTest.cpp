/*
 * Drives particle systems by hand through simulate, so that time moves by known steps and particle
 * counts can be worked out exactly. The tests cover emission, the end of a one-shot, the reach of
 * play and stop, the pool limit, direct access to particles and repeatable randomness.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/render/RenderFixture.hpp"
#include "engine/scene/Transform.hpp"

using namespace engine;

namespace {
class ParticleSystemTest : public rendertest::WorldFixture {
protected:
    // Emission waits for the test's own play call, and a lifetime range of 1 to 1 makes deaths
    // predictable: a particle lives one second.
    ParticleSystem& system(std::string name = "Sparks", Transform* parent = nullptr) {
        SceneObject& object = world().createObject(std::move(name), parent);
        ParticleSystem& particles = object.addComponent<ParticleSystem>();
        particles.playOnAwake = false;
        particles.startLifetime = {1, 1};
        return particles;
    }
};
}  // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsOnTime) {
    ParticleSystem& p = system();
    p.rateOverTime = 30;
    p.duration = 2;
    p.bursts = {{0.6f, 7}};
    p.play();
    for (int i = 0; i < 30; ++i) p.simulate(1.0f / 60);  // half a second
    EXPECT_EQ(p.particleCount(), 15);
    for (int i = 0; i < 10; ++i) p.simulate(1.0f / 60);
    // 40 steps are 0.667 seconds, which at 30 a second gives 20. The burst at 0.6 has passed once,
    // and no particle has reached its one second yet.
    EXPECT_EQ(p.particleCount(), 20 + 7);
}

TEST_F(ParticleSystemTest, AOneShotStopsAfterItsDurationAndItsParticlesLiveOut) {
    ParticleSystem& p = system();
    p.looping = false;
    p.duration = 0.5f;
    p.rateOverTime = 20;
    p.play();
    // One step runs past the end at 0.5, and emission is cut there: 20 x 0.5 = 10, not the 12 that
    // 0.6 seconds would give.
    p.simulate(0.6f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(p.isEmitting());
    EXPECT_EQ(p.particleCount(), 10);  // only the half second's worth
    EXPECT_TRUE(p.isAlive());
    p.simulate(1.0f);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenAndStopCanClear) {
    ParticleSystem& parent = system("Parent");
    ParticleSystem& child = system("Child", &parent.transform());
    parent.play();
    EXPECT_TRUE(child.isPlaying());
    child.emit(3);
    // The first flag takes the children along, the second clears living particles. Without
    // clearing, the child stops but keeps its three.
    parent.stop(true, false);
    EXPECT_FALSE(child.isPlaying());
    EXPECT_EQ(child.particleCount(), 3);
    parent.play(false);
    EXPECT_FALSE(child.isPlaying());
    parent.stop(true, true);
    EXPECT_EQ(child.particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheEmissionSwitchAndThePoolLimit) {
    ParticleSystem& p = system();
    p.maxParticles = 5;
    p.rateOverTime = 100;
    p.emissionEnabled = false;
    p.play();
    p.simulate(0.5f);
    EXPECT_EQ(p.particleCount(), 0);
    p.emissionEnabled = true;
    // Half a second at 100 a second asks for 50, and the pool holds it to 5. A direct emit meets
    // the same limit.
    p.simulate(0.5f);
    EXPECT_EQ(p.particleCount(), 5);
    p.emit(10);
    EXPECT_EQ(p.particleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesCanBeReadAndWrittenAndMoveWithTheirVelocity) {
    ParticleSystem& p = system();
    Particle one;
    one.position = {1, 0, 0};
    one.velocity = {0, 2, 0};
    one.startLifetime = one.remainingLifetime = 3;
    p.setParticles(std::vector<Particle>{one, one});
    ASSERT_EQ(p.particleCount(), 2);
    p.particles()[1].velocity = {0, 0, 0};
    // play was never called: particles move and age even in a system that does not emit. Half a
    // second at speed 2 moves the first by 1.
    p.simulate(0.5f);
    EXPECT_EQ(p.particles()[0].position, Vector3(1, 1, 0));
    EXPECT_EQ(p.particles()[1].position, Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(p.particles()[0].remainingLifetime, 2.5f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& a = system("A");
    ParticleSystem& b = system("B");
    for (ParticleSystem* p : {&a, &b}) {
        // Random speed and direction both enter the velocity. No seed is set, so equal results
        // show that the systems start from the same one and do not draw in turn from a shared
        // sequence.
        p->startSpeed = {1, 5};
        p->shape = EmitterShape::sphere;
        p->emit(4);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
}
