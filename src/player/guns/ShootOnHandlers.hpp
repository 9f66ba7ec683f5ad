#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "world/enemies/EnemyDeathHandler.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class AutoGun;

/// Fires every gun of a list once, in order, each shot naming `shooter` as its owner: these guns
/// sit on a bullet or fire for a dying enemy, so they have no owner of their own.
void shootEachOnce(std::span<const engine::Ref<AutoGun>> guns, std::string_view shooter);

/// Makes guns fire once when the bullet it sits on explodes (cluster bullets).
class ShootOnBulletExplodeHandler : public engine::Component {
public:
    engine::ObjectList<engine::Ref<AutoGun>> guns;

    static void describe(engine::Type<ShootOnBulletExplodeHandler>& type);
    void bulletDidExplode();
};

/// An enemy death that bursts into shots before the default death.
class ShootOnDeathHandler : public EnemyDeathHandler {
public:
    engine::ObjectList<engine::Ref<AutoGun>> guns;

    static void describe(engine::Type<ShootOnDeathHandler>& type);
    void handleDeath(EnemyController& enemy, std::function<void()> callback) override;
};

}  // namespace zorbly
