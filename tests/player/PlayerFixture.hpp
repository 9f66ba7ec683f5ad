#pragma once
#include <string>

#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly {

class Bullet;
class BulletController;
class GameController;
class GunBattery;
class Health;
class MovementTouchControl;
class PlayerController;
class PlayerGun;
class SaturnMissiles;

/// A running world with a bare run controller, a top-down play camera, the bullet pool and a
/// player plane built in code: flight control, health, a gun battery whose default gun fires
/// `shot` bullets, and a missile launcher on a child.
class PlayerFixture : public testing_support::WorldFixture {
public:
    PlayerFixture();

    /// A pooled bullet template flying forward at `speed`.
    engine::SceneObject& bulletTemplate(const std::string& name, float speed = 10);
    /// A gun template firing `bullet` from its own transform.
    engine::SceneObject& gunTemplate(const std::string& name, const engine::SceneObject& bullet,
                                     int level = 1, bool mainGun = true);
    /// Bullets lent out by the pool and still in flight.
    int bulletsInFlight() const;
    /// The run as the first touch starts it: in play, the plane flying.
    void startRun();
    /// The play plane the touch collector owns, its touch box the middle 80 % of the view.
    void addPlayField();
    /// An enemy bullet of `damage`, armed at `position`.
    Bullet& enemyBullet(float damage, engine::Vector3 position = {0, 1, 0});
    /// The finger down at `worldPoint` for `frames` frames, as the touch collector reports it.
    void holdFingerAt(engine::Vector3 worldPoint, int frames, float viewportY = 0.5f);

    GameController* game = nullptr;
    BulletController* bullets = nullptr;
    PlayerController* player = nullptr;
    MovementTouchControl* flight = nullptr;
    Health* health = nullptr;
    GunBattery* battery = nullptr;
    SaturnMissiles* missiles = nullptr;
    engine::SceneObject* shot = nullptr;
    engine::SceneObject* missile = nullptr;
};

}  // namespace zorbly
