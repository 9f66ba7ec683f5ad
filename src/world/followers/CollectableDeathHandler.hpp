#pragma once
#include <string>

#include "world/enemies/EnemyDeathHandler.hpp"

namespace engine {
class Animation;
}

namespace zorbly {

/// An enemy death that explodes at once and drops a collectable where the enemy died, holding the
/// enemy out of its pool for 3 s while its death animation plays.
class CollectableDeathHandler : public EnemyDeathHandler {
public:
    engine::Ref<engine::Animation> animationNode;
    bool playAnimationOnDeath = true;

    static void describe(engine::Type<CollectableDeathHandler>& type);
    void handleDeath(EnemyController& enemy, std::function<void()> completion) override;
    void enemyDidReset();

protected:
    virtual void dropPickup();
    void explodeAndCredit(EnemyController& enemy);
};

/// The same death, dropping a candy pickup of its own kind.
class CollectableDeathHandlerCandy : public CollectableDeathHandler {
public:
    std::string collectableId;

    static void describe(engine::Type<CollectableDeathHandlerCandy>& type);

protected:
    void dropPickup() override;
};

}  // namespace zorbly
