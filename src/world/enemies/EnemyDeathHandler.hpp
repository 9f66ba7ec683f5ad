#pragma once
#include <functional>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class EnemyController;

/// Base of custom enemy deaths: the default runs the enemy's standard death, then the completion.
class EnemyDeathHandler : public engine::Component {
public:
    static void describe(engine::Type<EnemyDeathHandler>& type);
    virtual void handleDeath(EnemyController& enemy, std::function<void()> completion);
};

}  // namespace zorbly
