/*
 * Schedules the return of a lent explosion to the factory. An object without a PooledComponent is
 * left alone, and the factory is looked up when the delay ends, not when it starts.
 */
#include "world/followers/ExplosionReturn.hpp"

#include "engine/scene/SceneObject.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/pools/PooledComponent.hpp"

namespace zorbly {

void returnExplosionAfter(engine::SceneObject& explosion, float delay) {
    auto* item = explosion.getComponent<PooledComponent>();
    if (!item) return;
    engine::Ref<engine::SceneObject> lent = &explosion;
    Tarnwick::AnimationHelper::playAfterDelay(*item, delay, [lent] {
        if (ObjectFactory* factory = ObjectFactory::instance(); factory && lent)
            factory->returnPooledObject(lent.get());
    });
}

}  // namespace zorbly
