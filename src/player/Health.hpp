#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"

namespace engine {
class ParticleSystem;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class KWPulsate;

/// The player's damage model: the shield takes a hit first, the rest comes off health, and health
/// at 0 or below sends "makeYourPeace". A lost bubble gives a short grace; the shield regenerates.
class Health : public engine::Component {
public:
    int maxHealth = 1;
    int maxShield = 2;
    float health = 1;
    float shield = 2;
    engine::Ref<engine::SceneObject> shieldVisuals;
    float showShieldsAtLevel = 1;
    engine::Ref<KWPulsate> shieldGenerateAnim;
    engine::Ref<engine::ParticleSystem> ShieldPop;
    float shieldRegenSpeed = 1;  // points per second
    float shieldRegenDelay = 1;  // seconds
    float shieldLossGracePeriod = 0.3333f;
    float gracePeriodEndTime = -1;  // game time

    static void describe(engine::Type<Health>& type);

    float TotalHealth() const { return health + shield; }
    void restart();
    void takeHit(float damage);
    void UpdateShieldVisuals();
    void upgradeTo(int level);
    void killMessage();

private:
    engine::Routine regenerate(float wait);
};

/// A row of shield ticks, coloured by how much shield is left.
class HealthBar : public engine::Component {
public:
    float tickWidth = 0.034f;
    engine::Color healthyColor{0, 1, 0, 1};
    engine::Color unhealthyColor{1, 235.0f / 255, 4.0f / 255, 1};
    engine::Color dangerColor{1, 0, 0, 1};
    engine::Ref<Health> healthToShow;

    static void describe(engine::Type<HealthBar>& type);
    void update() override;
    engine::Color colourFor(float shield) const;
};

/// The extra life that the configuration may grant: a prop on the plane that flies past the camera
/// when the life is used.
class ExtraLifeControl : public engine::Component {
public:
    engine::Ref<engine::SceneObject> regularGeometry;
    engine::Ref<engine::SceneObject> spinningGeometry;
    int lifeCount = 1;

    static void describe(engine::Type<ExtraLifeControl>& type);
    bool hasExtraLife() const;
    void reset();
    void consumeExtraLife();
};

}  // namespace zorbly
