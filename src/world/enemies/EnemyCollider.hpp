#pragma once
#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class EnemyController;

/// An extra hit part of an enemy that explodes when the player's plane flies into it.
class EnemyCollider : public engine::Component {
public:
    int damage = 0;
    engine::Ref<EnemyController> myController;
    engine::Ref<engine::SceneObject> explosion;
    float explostionTimeToLive = 0.2f;  // seconds
    bool hasExploded = false;

    static void describe(engine::Type<EnemyCollider>& type);
    void explode(engine::SceneObject& hitObject);
    void cleanUp();
};

}  // namespace zorbly
