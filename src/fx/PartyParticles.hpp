#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace zorbly {

/// A celebratory burst: a sound, a particle system and the camera that draws it over the menus,
/// switched off again once the burst has played out.
class PartyParticles : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Camera> burstCamera;  // may be none

    static void describe(engine::Type<PartyParticles>& type);

    void explode(SoundEventType soundEvent) { explode(soundEvent, 0.05f); }
    void explode(SoundEventType soundEvent, float deactivateDelay);

private:
    engine::Routine switchOffAfter(float seconds);
};

}  // namespace zorbly
