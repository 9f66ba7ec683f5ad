/*
 * Builds the small world that the player tests run in and gives them helpers to drive it. The
 * constructor makes the play scene, then the bullet pool and templates, then the plane, whose
 * parts refer to those made earlier. Tests then call startRun to put the plane in play, and may
 * steer it with holdFingerAt or arm an enemy bullet against it. All bullets pass through the one
 * pool that bulletsInFlight and enemyBullet search.
 */
#include "player/PlayerFixture.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/Health.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/bullets/BulletController.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/SaturnMissiles.hpp"
#include "world/movers/Movement.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/PlayScene.hpp"

namespace zorbly {

PlayerFixture::PlayerFixture() {
    world().setPlaying(true);
    const PlayScene scene = buildPlayScene(world());
    scene.animation.easeIn = engine::AnimationCurve::linear(0, 0, 1, 1);
    game = &scene.game;
    game->mainCamera = &scene.camera;
    auto marker = [this](const char* name, engine::Vector3 at) {
        engine::SceneObject& made = world().createObject(name);
        made.transform().setPosition(at);
        return &made;
    };
    // The four markers span x from -7 to 7 and z from -12 to 12. They and the camera are set
    // before the game object is activated, so it starts with its limits in place.
    game->lowerCullingTransform = marker("LowerCull", {0, 1, -12});
    game->upperCullingTransform = marker("UpperCull", {0, 1, 12});
    game->leftCullingTransform = marker("LeftCull", {-7, 1, 0});
    game->rightCullingTransform = marker("RightCull", {7, 1, 0});
    scene.gameObject.setActive(true);

    bullets = &world().createObject("Bullets").addComponent<BulletController>();
    shot = &bulletTemplate("shot", 1);
    missile = &bulletTemplate("missile", 8);

    engine::SceneObject& parent = world().createObject("PlayerHome");
    engine::SceneObject& plane = world().createObject("Player", &parent.transform());
    // The plane stays inactive while its parts are added and linked, and is switched on only after
    // the game knows its player. Activating it earlier would let components start with references
    // still unset.
    plane.setActive(false);
    engine::SceneObject& geometry = world().createObject("Geometry", &plane.transform());
    engine::SceneObject& launcherObject = world().createObject("Launcher", &plane.transform());
    missiles = &launcherObject.addComponent<SaturnMissiles>();
    missiles->bulletTemplate = missile->getComponent<Bullet>();
    missiles->bulletDamage = 4;
    missiles->maxMissileDamage = 8;

    flight = &plane.addComponent<MovementTouchControl>();
    flight->playerGeometryMount = &geometry;
    flight->fingerUpGun = missiles;
    flight->speed = 20;
    flight->zSpeed = 20;
    flight->cameraShakeOnFingerUp = engine::AnimationCurve::constant(0, 10, 0);
    flight->keyboardAcceleration = 1;
    flight->keyboardMaxSpeed = 6;
    flight->stickPowerCurve = engine::AnimationCurve::linear(0, 0, 1, 1);
    health = &plane.addComponent<Health>();
    battery = &plane.addComponent<GunBattery>();
    WeaponPowerupGun basic;
    basic.powerupKey = "weapon_single_gun";
    basic.gunTemplate = &gunTemplate("single", *shot);
    // The default gun must go in first: tests that add weapons append behind it, and it is the one
    // a normal gun level returns to.
    battery->guns.push_back(basic);
    battery->gunLoops.emplace_back();
    battery->dummyGun = basic.gunTemplate->getComponent<PlayerGun>();
    player = &plane.addComponent<PlayerController>();
    player->guns = battery;
    player->saturnMissiles = missiles;
    game->player = player;
    plane.setActive(true);
    step();
    // Fills the firing sequence with the default gun, after the frame in which the plane's
    // components start.
    battery->setGunLevelNormal();
}

engine::SceneObject& PlayerFixture::bulletTemplate(const std::string& name, float speed) {
    engine::SceneObject& made = world().createTemplate(name);
    made.addComponent<Movement>().speed = speed;
    made.addComponent<Bullet>();
    made.addComponent<engine::SphereCollider>().setRadius(0.2f);
    return made;
}

engine::SceneObject& PlayerFixture::gunTemplate(const std::string& name, const engine::SceneObject& bullet,
                                                int level, bool mainGun) {
    engine::SceneObject& made = world().createTemplate(name);
    auto& gun = made.addComponent<PlayerGun>();
    gun.bulletTemplate = bullet.getComponent<Bullet>();
    gun.gunLevel = level;
    gun.isMainGun = mainGun;
    // The gun's own object serves as its single muzzle, so bullets leave from wherever the gun is
    // mounted.
    gun.firingTransforms.emplace_back(&made);
    return made;
}

int PlayerFixture::bulletsInFlight() const {
    int count = 0;
    // An item can be lent out and yet be null or switched off, itself or through a parent; neither
    // counts as in flight.
    for (const auto& item : bullets->objectPool().activeItems())
        if (item && item->isActiveInHierarchy()) ++count;
    return count;
}

void PlayerFixture::addPlayField() {
    engine::SceneObject& plane = world().createObject("PlayField");
    plane.setLayer(world().physics().layerIndex("playerInput"));
    plane.transform().setPosition({0, 1, 0});
    plane.addComponent<engine::BoxCollider>().setSize({40, 0.01f, 40});
    auto& touch = plane.addComponent<TouchEventCollector>();
    touch.screenPointMin = {0.1f, 0.1f};
    touch.screenPointMax = {0.9f, 0.9f};
    touch.raycastDistance = 150;
    // The mask is a bit set, not an index: a layer index of 8 would give 256. It has to name the
    // same layer as the plane's collider, or the touch ray would miss it.
    touch.playerInputMask.bits = 1u << world().physics().layerIndex("playerInput");
    step();
}

Bullet& PlayerFixture::enemyBullet(float damage, engine::Vector3 position) {
    // The counter outlives each fixture, so each call in the process gets a new template name.
    // That lets the search below pick this bullet out of the shared pool by name. The speed of
    // 0.01 keeps it almost where it was armed, moving one unit in 100 s.
    static int made = 0;
    engine::SceneObject& pattern = bulletTemplate("enemyShot" + std::to_string(++made), 0.01f);
    engine::SceneObject& gun = world().createObject("EnemyGun");
    gun.transform().setPosition(position);
    BulletController::shootBullet(pattern.getComponent<Bullet>(), gun.transform(), damage, -1, "enemy_drone");
    Bullet* shotOut = nullptr;
    for (const auto& item : bullets->objectPool().activeItems())
        if (item && item->name() == pattern.name()) shotOut = item->getComponent<Bullet>();
    return *shotOut;
}

void PlayerFixture::holdFingerAt(engine::Vector3 worldPoint, int frames, float viewportY) {
    // A finger already down is kept, so several calls in a row form one continuous touch. It stays
    // down on return. Each frame gets its move before the step, so the step acts on the new
    // position.
    if (!flight->fingerDown) flight->touchDown();
    for (int i = 0; i < frames; ++i) {
        flight->moveToPosition(worldPoint, {0.5f, viewportY, 0});
        step();
    }
}

void PlayerFixture::startRun() {
    // The run is marked active before the plane is restarted and sent into play, so both calls see
    // a run in progress.
    game->playerIsActive = true;
    player->restartPlayerNotification();
    flight->movePlayerToGamePlay();
}

}  // namespace zorbly
