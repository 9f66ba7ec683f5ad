/*
 * Runs one loan of a pooled effect: startSystem() plays sound and particles and sets a timer,
 * whose end hands the object back. Entering the pool cancels the timer and stops the particles, so
 * the next loan starts from rest.
 */
#include "fx/PooledParticleEffect.hpp"

#include "config/LODController.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "fx/SoundController.hpp"

ENGINE_REGISTER(zorbly::PooledParticleEffect);

namespace zorbly {

namespace {
bool explosionsAreOff() {
    // Without a quality controller, explosions count as on.
    const LODController* quality = LODController::instance();
    return quality && quality->ExplosionQuality() == DeviceQualityLevel::Off;
}
}  // namespace

void PooledParticleEffect::describe(engine::Type<PooledParticleEffect>& type) {
    type.field<&PooledParticleEffect::particles>("particles")
        .field<&PooledParticleEffect::soundEvent>("soundEvent")
        .field<&PooledParticleEffect::extraLife>("extraLife")
        .operation<&PooledParticleEffect::startSystem>("startSystem");
}

void PooledParticleEffect::awake() {
    if (!particles) particles = sceneObject().getComponentInChildren<engine::ParticleSystem>(true);
}

void PooledParticleEffect::OnEnterPool(ComponentObjectPool& pool) {
    stopAllRoutines();
    if (particles) particles->stop(true, true);
    PooledComponent::OnEnterPool(pool);
}

void PooledParticleEffect::startSystem() {
    SoundController::playSoundEvent(soundEvent);
    const bool show = particles && !explosionsAreOff();
    if (show) particles->play();
    stopAllRoutines();
    // The object goes back even when nothing is drawn. With a 1.5 s system and the default
    // extraLife it returns after 1.6 s, and with explosions off after 0.1 s.
    startRoutine(returnWhenDone(show ? particles->duration + extraLife : extraLife));
}

engine::Routine PooledParticleEffect::returnWhenDone(float seconds) {
    co_await engine::seconds(seconds);
    returnSelfToPool();
}

}  // namespace zorbly
