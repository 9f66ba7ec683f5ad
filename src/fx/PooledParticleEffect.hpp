#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "fx/SoundEventType.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
class ParticleSystem;
}

namespace zorbly {

/// An explosion or spark lent out by a pool: "startSystem" plays its particles (unless the player
/// turned explosions off) and its sound, and it goes back to its pool once they have played out.
class PooledParticleEffect : public PooledComponent {
public:
    engine::Ref<engine::ParticleSystem> particles;  // its own object's when not set
    SoundEventType soundEvent = SoundEventType::none;
    float extraLife = 0.1f;  // seconds after the particles' duration before it is given back

    static void describe(engine::Type<PooledParticleEffect>& type);
    void awake() override;
    void OnEnterPool(ComponentObjectPool& pool) override;

    void startSystem();

private:
    engine::Routine returnWhenDone(float seconds);
};

}  // namespace zorbly
