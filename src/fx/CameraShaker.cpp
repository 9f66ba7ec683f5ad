/*
 * Turns notifications into a fading random offset of this object's local position. A shake sets
 * the amplitude and the time left, and each update draws a new offset around the rest position
 * until the time runs out.
 */
#include "fx/CameraShaker.hpp"

#include <algorithm>

#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"

ENGINE_REGISTER(zorbly::CameraShaker);

namespace zorbly {

void CameraShaker::describe(engine::Type<CameraShaker>& type) {
    type.field<&CameraShaker::bigShake>("bigShake")
        .field<&CameraShaker::smallShake>("smallShake")
        .field<&CameraShaker::bigDuration>("bigDuration")
        .field<&CameraShaker::smallDuration>("smallDuration");
}

void CameraShaker::start() {
    // The rest position is read once, so whatever else moves this object's local position later is
    // overwritten by the next shake.
    rest_ = sceneObject().transform().localPosition();
    readPreference();
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(this, "cameraShakeNotification", [this] { shake(bigShake, bigDuration); });
    hub.addObserver(this, "cameraSmallShakeNotification", [this] { shake(smallShake, smallDuration); });
    hub.addObserver(this, "CameraShakePreferencesDidChangeNotification", [this] { readPreference(); });
}

void CameraShaker::readPreference() {
    enabled_ = world().platform().settings->getInt("CameraShakeEnabled", 1) != 0;
}

void CameraShaker::shake(float amplitude, float duration) {
    // Refusing a duration of zero also keeps the division in update() valid.
    if (!enabled_ || duration <= 0) return;
    // A small shake never cuts a big one short.
    if (left_ > 0 && amplitude * duration < amplitude_ * left_) return;
    // With the default values a small shake weighs 0.12 * 0.2 = 0.024, so it replaces a big one
    // only when under about 0.07 seconds of that are left.
    amplitude_ = amplitude;
    duration_ = duration;
    left_ = duration;
}

void CameraShaker::update() {
    if (left_ <= 0) return;
    left_ = std::max(0.0f, left_ - world().deltaTime());
    const float strength = amplitude_ * (left_ / duration_);
    const engine::Vector3 offset{random_.range(-strength, strength), random_.range(-strength, strength), 0};
    // The last step writes the exact rest position, because later updates return early and would
    // leave an offset standing.
    sceneObject().transform().setLocalPosition(left_ > 0 ? rest_ + offset : rest_);
}

}  // namespace zorbly
