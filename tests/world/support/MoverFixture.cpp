/*
 * Runs movers on pooled objects in a playing world, without the game's own object code. launch
 * borrows an object from the factory, places it and restarts its mover; from then on the driver
 * moves it each frame, until a cull sends it back to the pool, which is what
 * framesUntilAllReturned waits for.
 */
#include "world/support/MoverFixture.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/movers/Movement.hpp"
#include "world/movers/PlayField.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/PlayScene.hpp"

namespace zorbly {

ENGINE_REGISTER(MoverDriver);

void MoverDriver::describe(engine::Type<MoverDriver>& type) {
    type.field<&MoverDriver::mover>("mover").operation<&MoverDriver::cull>("cull");
}

void MoverDriver::OnExitPool(ComponentObjectPool& pool) {
    PooledComponent::OnExitPool(pool);
    if (mover) mover->restart();
}

void MoverDriver::update() {
    if (mover) mover->updatePosition();
}

void MoverDriver::cull() {
    ++culls;
    returnSelfToPool();
}

MoverFixture::MoverFixture() {
    world().setPlaying(true);
    const PlayScene scene = buildPlayScene(world());
    game = &scene.game;
    scene.gameObject.setActive(true);

    engine::SceneObject& home = world().createObject("Home");
    factory = &world().createObject("Factory").addComponent<ObjectFactory>();
    factory->objectHome = &home;
    factory->bootstrap();
    step();
}

engine::SceneObject& MoverFixture::launch(const engine::SceneObject& source, engine::Vector3 position,
                                          float heading) {
    engine::SceneObject* object = factory->pooledObject(&source);
    object->transform().setPositionAndRotation(position, engine::Quaternion::euler(0, heading, 0));
    // The restart on leaving the pool comes before the object is placed, so the mover is restarted
    // here to begin from its launch position and heading.
    object->getComponent<MoverDriver>()->mover->restart();
    return *object;
}

int MoverFixture::framesUntilAllReturned(int limit) {
    ComponentObjectPool& pool = factory->objectPool();
    for (int frame = 1; frame <= limit; ++frame) {
        step();
        // Sweeping before the check lets an object that went inactive in this step count in the
        // same frame. A pool with nothing lent out gives 1, not 0.
        pool.returnInactiveObjects();
        if (pool.activeItems().empty()) return frame;
    }
    return -1;
}

float MoverFixture::speedFactor() const { return playField::gameSpeed(); }

}  // namespace zorbly
