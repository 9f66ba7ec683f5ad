#pragma once
#include "world/enemies/EnemyDeathHandler.hpp"

namespace zorbly {

/// An enemy death that leaves a coin pickup where the enemy fell.
class CoinDropDeathHandler : public EnemyDeathHandler {
public:
    static void describe(engine::Type<CoinDropDeathHandler>& type);
    void handleDeath(EnemyController& enemy, std::function<void()> completion) override;
};

}  // namespace zorbly
