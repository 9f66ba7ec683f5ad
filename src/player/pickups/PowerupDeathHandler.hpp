#pragma once
#include <functional>

#include "world/enemies/EnemyDeathHandler.hpp"

namespace engine {
class Animation;
}

namespace zorbly {

/// The death of a powerup container: it explodes, scores and leaves its prize.
class PowerupDeathHandler : public EnemyDeathHandler {
public:
    engine::Ref<engine::Animation> animationNode;
    bool playAnimationOnDeath = true;

    static void describe(engine::Type<PowerupDeathHandler>& type);
    void handleDeath(EnemyController& enemy, std::function<void()> completion) override;
    void enemyDidReset();
};

}  // namespace zorbly
