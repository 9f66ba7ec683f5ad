/*
 * Takes damage on a shield first and on health after it, draws the shield as a row of ticks, and
 * shows a spare life. takeHit drives the first part: it lowers the shield, may open a short time
 * in which hits are ignored, and restarts the routine that refills the shield. Health itself is
 * refilled only by restart. HealthBar reads the shield every frame, so nobody has to tell it of a
 * change, and ExtraLifeControl keeps its own count apart from Health.
 */
#include "player/Health.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/DecorativeMotion.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/GameController.hpp"

namespace zorbly {

ENGINE_REGISTER(Health);
ENGINE_REGISTER(HealthBar);
ENGINE_REGISTER(ExtraLifeControl);

void Health::describe(engine::Type<Health>& type) {
    type.field<&Health::maxHealth>("maxHealth")
        .field<&Health::maxShield>("maxShield")
        .field<&Health::health>("health")
        .field<&Health::shield>("shield")
        .field<&Health::shieldVisuals>("shieldVisuals")
        .field<&Health::showShieldsAtLevel>("showShieldsAtLevel")
        .field<&Health::shieldGenerateAnim>("shieldGenerateAnim")
        .field<&Health::ShieldPop>("ShieldPop")
        .field<&Health::shieldRegenSpeed>("shieldRegenSpeed")
        .field<&Health::shieldRegenDelay>("shieldRegenDelay")
        .field<&Health::shieldLossGracePeriod>("shieldLossGracePeriod")
        .operation<&Health::restart>("restart")
        .operation<&Health::takeHit>("takeHit");
}

void Health::restart() {
    health = static_cast<float>(maxHealth);
    shield = static_cast<float>(maxShield);
    UpdateShieldVisuals();
}

void Health::UpdateShieldVisuals() {
    if (!shieldVisuals) return;
    GameController* game = GameController::instance();
    shieldVisuals->setActive(game && game->isInGameMode() && shield >= showShieldsAtLevel);
}

// The level is the shield's new capacity in points, and the shield is filled to it at once.
void Health::upgradeTo(int level) {
    maxShield = level;
    shield = static_cast<float>(level);
}

void Health::killMessage() { sceneObject().sendMessage("makeYourPeace"); }

void Health::takeHit(float damage) {
    auto now = static_cast<float>(world().time());
    // A hit in the grace period is dropped whole: it does no damage and does not delay the refill.
    if (now < gracePeriodEndTime) return;
    // What the shield cannot absorb goes on to health as a negative rest. Shield 1 and damage 3
    // give a rest of -2, so the shield ends at 0 and health loses 2; shield 3 and damage 1 leave
    // health alone.
    float rest = shield - damage;
    shield = std::max(0.0f, rest);
    UpdateShieldVisuals();
    float grace = 0;
    // Applies to each hit that leaves the shield under the threshold, not just the one that
    // crosses it. Without shieldVisuals there is no grace period.
    if (shieldVisuals && shield < showShieldsAtLevel) {
        if (ShieldPop) ShieldPop->play(true);
        shieldVisuals->transform().setLocalScale({0, 0, 0});
        grace = shieldLossGracePeriod;
        gracePeriodEndTime = now + grace;
    }
    if (shield != static_cast<float>(maxShield)) {
        // Stops the earlier refill, so that two never run together and add up their speeds, and
        // each hit starts the wait anew. It ends any other routine of this component too. A grace
        // of 0.5 and a delay of 2 make the wait 2.5 seconds.
        stopAllRoutines();
        startRoutine(regenerate(grace + shieldRegenDelay));
    }
    if (rest < 0) health += rest;
    if (health <= 0) killMessage();
}

engine::Routine Health::regenerate(float wait) {
    co_await engine::seconds(wait);
    // Read afresh at each step, so an upgradeTo during the refill moves the goal as well.
    auto top = [this] { return static_cast<float>(maxShield); };
    while (shield < top()) {
        co_await engine::nextFrame();
        // The minimum prevents overshoot: from 2.95 with a step of 0.1 and a maximum of 3, the
        // shield becomes 3.
        shield = std::min(top(), shield + world().deltaTime() * shieldRegenSpeed);
        if (shield == 1 && shieldGenerateAnim) shieldGenerateAnim->reset();
        UpdateShieldVisuals();
    }
    shield = top();
    co_await engine::nextFrame();
}

void HealthBar::describe(engine::Type<HealthBar>& type) {
    type.field<&HealthBar::tickWidth>("tickWidth")
        .field<&HealthBar::healthyColor>("healthyColor")
        .field<&HealthBar::unhealthyColor>("unhealthyColor")
        .field<&HealthBar::dangerColor>("dangerColor")
        .field<&HealthBar::healthToShow>("healthToShow", engine::required);
}

// Below 2 is danger, from 2 up to but not including 3 unhealthy, and from 3 healthy; 2.5 is
// unhealthy.
engine::Color HealthBar::colourFor(float shield) const {
    if (shield < 2) return dangerColor;
    return shield < 3 ? unhealthyColor : healthyColor;
}

void HealthBar::update() {
    if (!healthToShow) return;
    float s = healthToShow->shield;
    engine::Color colour = colourFor(s);
    auto& tr = transform();
    for (std::size_t i = 0; i < tr.childCount(); ++i) {
        engine::SceneObject& tick = tr.child(i).sceneObject();
        auto fi = static_cast<float>(i);
        // A started point shows a whole tick: a shield of 2.5 shows children 0, 1 and 2. The
        // number of children limits how many can show.
        bool shown = fi < s;
        tick.setActive(shown);
        if (!shown) continue;
        // Centres the row on this object: with a shield of 3 and a tickWidth of 1, the ticks stand
        // at -1, 0 and 1.
        tick.transform().setLocalPosition({-(s - 1) * tickWidth / 2 + fi * tickWidth, 0, 0});
        if (auto* sprite = tick.getComponent<engine::SpriteRenderer>()) sprite->color = colour;
    }
}

void ExtraLifeControl::describe(engine::Type<ExtraLifeControl>& type) {
    type.field<&ExtraLifeControl::regularGeometry>("regularGeometry")
        .field<&ExtraLifeControl::spinningGeometry>("spinningGeometry")
        .field<&ExtraLifeControl::lifeCount>("lifeCount");
}

bool ExtraLifeControl::hasExtraLife() const {
    return EnvironmentController::boolForKey("player has extra life") && lifeCount > 0;
}

void ExtraLifeControl::reset() {
    // The count must be set before hasExtraLife is asked below, since that tests it.
    lifeCount = 1;
    if (spinningGeometry) spinningGeometry->setActive(false);
    if (regularGeometry) regularGeometry->setActive(hasExtraLife());
}

// Does not test the count, so callers should ask hasExtraLife first or it can fall below 0.
void ExtraLifeControl::consumeExtraLife() {
    --lifeCount;
    Tarnwick::VDebug::Log("AAAAAAHHHH!");
    if (regularGeometry) regularGeometry->setActive(false);
    if (!spinningGeometry) return;
    spinningGeometry->setActive(true);
    engine::Vector3 start = spinningGeometry->transform().position();
    GameController* game = GameController::instance();
    engine::Vector3 end = game && game->mainCamera ? game->mainCamera->transform().position() : start;
    // The prop flies to a point 0.2 beside the camera: one starting at x 3 ends on the lower x
    // side, one starting at 0 or less on the higher. Without a camera it only shifts sideways from
    // its start.
    end.x += start.x > 0 ? -0.2f : 0.2f;
    engine::Ref<engine::SceneObject> prop = spinningGeometry;
    Tarnwick::AnimationHelper::lerpMe(
        this, 0.7f,
        [prop, start, end](float v) {
            if (prop) prop->transform().setPosition(Tarnwick::AnimationHelper::lerpNoClamp(start, end, v));
        },
        [prop] {
            if (!prop) return;
            // Back to its parent's origin, so that the next flight starts from there and not from
            // beside the camera.
            prop->transform().setLocalPosition({0, 0, 0});
            prop->setActive(false);
        });
}

}  // namespace zorbly
