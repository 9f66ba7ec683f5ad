#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/values/Vector3.hpp"
#include "player/bullets/Bullet.hpp"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace zorbly {

class AutoGun;
class EnemyController;
class KWPulsate;
class PlayerController;
class TargetRetical;
class TowHook;

/// A bullet whose explosion also knocks back every enemy on screen.
class BlastBullet : public Bullet {
public:
    float explosionPower = 0;
    float explosionDamage = 0;

    static void describe(engine::Type<BlastBullet>& type);

protected:
    void knockBack();
    /// Hits without being marked exploded or hidden: the bullet flies on through its targets.
    void pierce(engine::SceneObject& hitObject, bool placeEffectOnHit, bool cleanUpAfter);
};

/// A bomb: explodes like any bullet and knocks back every enemy.
class BulletBomb : public BlastBullet {
public:
    static void describe(engine::Type<BulletBomb>& type);
    void explode(engine::SceneObject& hitObject) override;
};

/// A cannonball that flies on and blasts again at every hit.
class BulletBombPirate : public BlastBullet {
public:
    static void describe(engine::Type<BulletBombPirate>& type);
    void explode(engine::SceneObject& hitObject) override;
};

/// A bomb with a pulsing head.
class BulletDorvik : public BulletBomb {
public:
    engine::Ref<KWPulsate> headScalar;

    static void describe(engine::Type<BulletDorvik>& type);
    void reset() override;
};

/// A laser that pierces every enemy it crosses.
class BulletLaserWing : public BlastBullet {
public:
    static void describe(engine::Type<BulletLaserWing>& type);
    void reset() override;
    void explode(engine::SceneObject& hitObject) override;
};

/// The beam that the laser-beam gun holds: lit for a time at each activation, a thin sliver
/// without a collider in between.
class BulletPlayerLaserBeam : public BlastBullet {
public:
    float timeEnabled = 0.5f;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    bool bulletIsActive = false;
    float activatedTimeCounter = 0;

    static void describe(engine::Type<BulletPlayerLaserBeam>& type);
    void activateBullet();
    void reset() override;
    void explode(engine::SceneObject& hitObject) override;
    void bulletUpdate() override;
    void playerHasDied() override;
};

/// A bullet that spends a prep time unarmed, then a live time armed, and then ends itself.
class TimedBullet : public Bullet {
public:
    float timeToLive = 1;
    float timeToPrep = 0;

    void reset() override;
    void explode(engine::SceneObject& hitObject) override;

protected:
    void bulletDidShoot() override;
    virtual void prepare() = 0;
    virtual engine::Routine active() = 0;
    void endNow();

private:
    engine::Routine prep();
};

/// A laser that arms after its prep and may hold its aim on the point where the player was.
class BulletUfoLaser : public TimedBullet {
public:
    bool maintainAim = false;
    std::optional<engine::Vector3> focusPoint;
    engine::Ref<engine::ParticleSystem> myParticleSystem;

    static void describe(engine::Type<BulletUfoLaser>& type);

protected:
    void prepare() override;
    engine::Routine active() override;
};

/// A stream that stretches out after its prep.
class BulletRainbowVomit : public TimedBullet {
public:
    float scaleLerpTime = 0.05f;

    static void describe(engine::Type<BulletRainbowVomit>& type);

protected:
    void prepare() override;
    engine::Routine active() override;
};

/// An area bomb: marks its landing point and leaves an explosion there when its time runs out.
class BulletDrYesBomb : public TimedBullet {
public:
    engine::Ref<engine::SceneObject> targetPos;
    engine::ObjectList<engine::Ref<engine::SceneObject>> explosionTemplates;
    engine::Ref<TargetRetical> targetReticalPoolBehaviour;

    static void describe(engine::Type<BulletDrYesBomb>& type);
    void explodeMe();

protected:
    void bulletDidShoot() override;
    void prepare() override {}
    engine::Routine active() override;

private:
    void returnReticle();
    static void returnIfStillLent(TargetRetical& reticle, int loan);
    engine::Vector3 reticlePosition_;
    int reticleLoan_ = 0;  // the reticle's reuse index when this bomb took it
};

/// A tow truck: hooks the two nearest enemies, drags them in and then blasts.
class BulletTowTruck : public BlastBullet {
public:
    engine::Ref<TowHook> towHookA;
    engine::Ref<TowHook> towHookB;
    SoundEventType boomSound{};

    static void describe(engine::Type<BulletTowTruck>& type);
    void reset() override;
    void explode(engine::SceneObject& hitObject) override;
    void asplode();
};

/// A bullet whose visible part grows in when it is fired.
class ExpandingBullet : public Bullet {
public:
    float expandTime = 0.15f;
    bool randomTweakageOfGeometry = false;
    engine::Vector3 geoOffsetRandomness;

    static void describe(engine::Type<ExpandingBullet>& type);
    void bulletDidShoot() override;
};

/// The chainsaw's tooth: grows in, and stays visible when it explodes.
class ExpandingBulletChainsaw : public ExpandingBullet {
public:
    static void describe(engine::Type<ExpandingBulletChainsaw>& type);
    void explode(engine::SceneObject& hitObject) override;
};

/// A growing bullet that fires its own guns when it bursts, and again every 2 s while it lasts.
class ExplodingBullet : public ExpandingBullet {
public:
    engine::ObjectList<engine::Ref<AutoGun>> guns;

    static void describe(engine::Type<ExplodingBullet>& type);
    void explode(engine::SceneObject& hitObject) override;

private:
    engine::Routine again(engine::Ref<engine::SceneObject> hitObject);
};

/// An inert hit box that follows another object and damages every enemy that enters it.
class SmashBullet : public Bullet {
public:
    engine::Ref<engine::SceneObject> parentToFollow;

    static void describe(engine::Type<SmashBullet>& type);
    void reset() override {}
    void explode(engine::SceneObject&) override {}
    void bulletUpdate() override;
};

/// One of the tow truck's hooks.
class TowHook : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hookObject;
    engine::Ref<EnemyController> target;
    std::function<void()> finalAction;
    SoundEventType hookHit{};

    static void describe(engine::Type<TowHook>& type);
    void reset();
    void grabAndPull(EnemyController& newTarget, std::function<void()> completion);
    void snapOut(float lerpValue);
    void pullIn();
    void snapIn(float lerpValue);
};

/// The shield bubble of the chainsaw weapon: the player is unbreakable while it runs.
class ChainsawBubble : public engine::Component {
public:
    engine::Ref<engine::SceneObject> bigCollider;
    engine::Ref<PlayerController> thePlayer;
    engine::Ref<engine::Material> normalMaterial;
    engine::Ref<engine::Material> flashMaterial;
    bool flashing = false;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;

    static void describe(engine::Type<ChainsawBubble>& type);
    void start() override;
    void autogunDidStart();
    void autogunWillStop(float timeLeft);
    void autogunDidStop();
    void findRenderingObjects();
    void setAllMaterials(engine::Material* theMaterial);

private:
    engine::Routine flash();
    void setBigCollider(bool on);
    PlayerController* player();
    bool running_ = false;  // from "autogunDidStart" to "autogunDidStop"
};

/// Spins its object a quarter turn about its own z every frame.
class BulletSpin : public engine::Component {
public:
    static void describe(engine::Type<BulletSpin>& type);
    void update() override;
};

}  // namespace zorbly
