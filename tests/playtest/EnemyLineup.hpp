#pragma once
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine {
class MeshRenderer;
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

/// Every enemy kind's model standing in a grid over the play field, lit as actors are, for a
/// picture of them all over each terrain. Kinds too big for a cell (the bosses) are shrunk to it.
class EnemyLineup {
public:
    void show(engine::World& world);
    void clear();

private:
    engine::Ref<engine::SceneObject> root_;
    std::vector<engine::Ref<engine::MeshRenderer>> hidden_;
};

}  // namespace playtest
