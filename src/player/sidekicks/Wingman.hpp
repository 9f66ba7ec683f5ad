#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class ParticleSystem;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class AutoGun;
class ModelSwapAnimation;
class Movement;
class PowerupController;

/// A sidekick: flies on a mount beside the plane, fires its guns while the finger is down, and
/// leaves when its time is up.
class Wingman : public engine::Component {
public:
    bool wingmanActive = false;
    std::optional<std::string> statusBannerKey;
    engine::Ref<Movement> mover;  // follows the mount
    engine::Ref<ModelSwapAnimation> swapper;
    engine::Ref<AutoGun> gun;
    engine::Ref<AutoGun> gun2;
    float timeToLive = 0;  // seconds
    bool gunsAlwaysFire = false;
    engine::ObjectList<engine::Ref<engine::ParticleSystem>> muzzleSystems;

    static void describe(engine::Type<Wingman>& type);
    void start() override;
    void wingmanShouldStart();
    void moveOutToPosition(engine::Vector3 position, bool destroyOnCompletion);
    void activateGuns(bool isActive);
    /// Switches both guns off for good, whatever their firing mode: a gun that hands its work to
    /// another object (the buzzsaw's ring) ends that work only here.
    void stopGuns();
    virtual void activateMuzzles(bool isActive);
    /// Points its follower at a mount.
    void follow(engine::SceneObject& mount);
    void onDrawGizmos() override;

private:
    static void setGun(AutoGun* gun, bool isActive);
};

/// Makes, mounts, counts down and sends away the sidekicks.
class WingmanController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> spawnPoint;
    engine::Ref<engine::SceneObject> leftWingmanMount;
    engine::Ref<engine::SceneObject> rightWingmanMount;
    engine::Ref<Wingman> leftWingman;
    engine::Ref<Wingman> rightWingman;
    bool shouldBeShooting = false;
    engine::Ref<PowerupController> powerups;

    static void describe(engine::Type<WingmanController>& type);
    void start() override;
    void update() override;
    void bootstrap() {}

    void powerupWithID(std::string wingcatID, bool storeWingcatReference);
    void powerupWingman();
    void powerupWingcatFromNotification(const engine::Value& id);
    void mountNewWingman(Wingman& newby);
    void startZorbly();
    void stopZorbly();
    void gameOverNotification();
    void gameShouldClearNotification();

private:
    void tick(engine::Ref<Wingman>& slot, const engine::Ref<Wingman>& other, float dt);
    void sendAway(Wingman& wingman);
    float lifeFor(const engine::SceneObject& sidekick) const;
};

/// Slows the world while it flies.
class TimeCat : public engine::Component {
public:
    float transitionTime = 2;
    float timeFactor = 0.7f;

    /// The world-speed factor, 1 normally.
    static float& currentTimeFactor();

    static void describe(engine::Type<TimeCat>& type);
    void startWingman();
    void endWingman();
};

/// Adds the score of every kill a second time while it flies.
class WingcatPointDoubler : public engine::Component {
public:
    static void describe(engine::Type<WingcatPointDoubler>& type);
    void startWingman();
    void endWingman();
};

/// A sidekick whose effect lies in its guns: it only gives up the ability's sidekick reference
/// when it leaves. One class serves the four named kinds below.
class AbilitySidekick : public engine::Component {
public:
    static void describe(engine::Type<AbilitySidekick>& type);
    void startWingman() {}
    void endWingman();
};

class AmplifierWingcat : public AbilitySidekick {
public:
    static void describe(engine::Type<AmplifierWingcat>&) {}
};
class RocketPuggleJr : public AbilitySidekick {
public:
    static void describe(engine::Type<RocketPuggleJr>&) {}
};
class MissileEcho : public AbilitySidekick {
public:
    static void describe(engine::Type<MissileEcho>&) {}
};
class GunnyRabbitJr : public AbilitySidekick {
public:
    static void describe(engine::Type<GunnyRabbitJr>&) {}
};

}  // namespace zorbly
