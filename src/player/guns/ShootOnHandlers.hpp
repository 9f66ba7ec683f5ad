#pragma once
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class AutoGun;

/// Fires every gun of a list once, in order.
void shootEachOnce(const std::vector<engine::Ref<AutoGun>>& guns);

/// Makes guns fire once when the bullet it sits on explodes (cluster bullets).
class ShootOnBulletExplodeHandler : public engine::Component {
public:
    std::vector<engine::Ref<AutoGun>> guns;

    static void describe(engine::Type<ShootOnBulletExplodeHandler>& type);
    void bulletDidExplode() { shootEachOnce(guns); }
};

}  // namespace zorbly
