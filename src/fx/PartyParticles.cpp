/*
 * Plays a burst and switches its object and camera off afterwards. explode() turns everything on,
 * then leaves a timed routine to turn it off.
 */
#include "fx/PartyParticles.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "fx/SoundController.hpp"

ENGINE_REGISTER(zorbly::PartyParticles);

namespace zorbly {

void PartyParticles::describe(engine::Type<PartyParticles>& type) {
    type.field<&PartyParticles::particles>("particles", engine::required)
        .field<&PartyParticles::burstCamera>("burstCamera");
}

void PartyParticles::explode(SoundEventType soundEvent, float deactivateDelay) {
    SoundController::playSoundEvent(soundEvent);
    if (burstCamera) burstCamera->setEnabled(true);
    particles->sceneObject().setActive(true);
    particles->play();
    // A second burst drops the first one's timer, which would otherwise cut it short. With a
    // duration of 2 s and the default delay, the new timer runs 2.05 s.
    stopAllRoutines();
    startRoutine(switchOffAfter(particles->duration + deactivateDelay));
}

engine::Routine PartyParticles::switchOffAfter(float seconds) {
    co_await engine::seconds(seconds);
    particles->sceneObject().setActive(false);
    if (burstCamera) burstCamera->setEnabled(false);
}

}  // namespace zorbly
