#pragma once
#include "engine/physics/Physics.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/values/Ray.hpp"
#include "engine/values/Vector2.hpp"
#include "world/movers/Movement.hpp"
#include "world/zones/GameZoneType.hpp"

// Movers that fly an enemy to a place on the screen, hover there with the guns on, and move on.

namespace zorbly {

class ModelSwapAnimation;

/// What the zone movers share: the guns that fire while moving or only at a zone, and the hover.
class ZoneMover : public Movement {
public:
    float bulletSpeed = 0;
    bool hoversAroundZone = false;
    engine::Vector3 hoverAmount;
    bool shootsWhileMoving = false;
    bool shootsWhileInZone = true;
    bool isProximal = false;

    void startEnemyGuns(float theBulletSpeed) override;
    virtual void didEnterZoneProximity();
    virtual void didExitZoneProximity();
    engine::Vector3 randomHoverAmount();

protected:
    /// From the present position, plus a fresh hover offset when it hovers, towards `target`.
    void approach(engine::Vector3 target);
};

/// Flies to the point of the play plane seen at a viewport position, and hovers there.
class MovementFrustrum : public ZoneMover {
public:
    engine::LayerMask playerInputMask;
    engine::Vector2 viewportPosition{1, 1};
    engine::Ray raycastRay;
    engine::RaycastHit theHit;
    float hoverSpeed = 1;
    engine::Vector3 destinationPosition;
    engine::Vector3 hoverOffset;

    static void describe(engine::Type<MovementFrustrum>& type);
    void restart() override;
    void updateWhileAlive() override;
    void checkForProximity();
};

/// Homes on a zone of its type for its loiter time, then turns to where the player is and leaves.
class MovementZoneHoming : public ZoneMover {
public:
    engine::Ref<engine::SceneObject> zoneTarget;
    GameZoneType zoneType = GameZoneType::any;
    float loiterTime = 5;
    float exitSpeed = 4;
    float redirectDuration = 0.25f;
    float turnSpeed = 1;
    float proximityChangeCountdown = 0.1f;
    float countDown = 0;
    bool homingMode = false;

    static void describe(engine::Type<MovementZoneHoming>& type);
    void restart() override;
    void updateWhileAlive() override;
    void flee() override;
    void checkForProximity();
    void enemyDidDie();
    void enemyDidCull() { enemyDidDie(); }

private:
    void leaveForThePlayer();
};

/// Hovers at a zone until it has spent its loiter time near it, then asks for another, for life.
class MovementZoneJumper : public ZoneMover {
public:
    engine::Ref<engine::SceneObject> zoneTarget;
    GameZoneType zoneType = GameZoneType::any;
    float loiterTime = 5;
    int zoneIndex = -1;
    float countDown = 0;

    static void describe(engine::Type<MovementZoneJumper>& type);
    void restart() override;
    void updateWhileAlive() override;
    void flee() override;
    void didEnterZoneProximity() override;
    void checkForProximity();
    void swapZones();
    void enemyDidDie();
    void enemyDidCull();
};

/// A jumper that fades out and cannot be hit while it travels, and fades in at a zone.
class MovementZoneJumperHalloween : public MovementZoneJumper {
public:
    engine::Ref<ModelSwapAnimation> swapper;
    engine::Ref<EnemyController> enemyController;
    float duration = 1;
    float fadedAlpha = 1;
    float unfadedAlpha = 1;

    static void describe(engine::Type<MovementZoneJumperHalloween>& type);
    void start() override;
    void restart() override;
    void didEnterZoneProximity() override;
    void didExitZoneProximity() override;
    void fadeOut();
    void fadeIn();
    void fadeOutAction(float alpha);

private:
    void fade(float from, float to, std::function<void()> then);
};

}  // namespace zorbly
