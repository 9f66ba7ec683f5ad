#pragma once
#include <functional>
#include <string>

#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
class SceneObject;
}

namespace zorbly {

class GameController;
class ObjectFactory;
class Movement;

/// The owner a pooled test object needs: it steps its mover every frame, restarts it at each
/// hand-out and goes back to its pool when the mover culls it.
class MoverDriver : public PooledComponent {
public:
    engine::Ref<Movement> mover;
    int culls = 0;

    static void describe(engine::Type<MoverDriver>& type);
    void OnExitPool(ComponentObjectPool& pool) override;
    void update() override;
    void cull();
};

/// A running world with a bare run controller, an orthographic play camera that sees x in about
/// ±5.6 and z in ±10 of the play plane, the animation host and an object factory.
class MoverFixture : public testing_support::WorldFixture {
public:
    MoverFixture();

    /// A pooled template with a driver and a mover of type M, set up by `setUp`.
    template <class M>
    engine::SceneObject& moverTemplate(const std::string& name, std::function<void(M&)> setUp = {}) {
        engine::SceneObject& made = world().createTemplate(name);
        M& mover = made.addComponent<M>();
        if (setUp) setUp(mover);
        made.addComponent<MoverDriver>().mover = &mover;
        return made;
    }
    /// Lends out a copy placed at `position`, facing along `heading` (degrees about y).
    engine::SceneObject& launch(const engine::SceneObject& source, engine::Vector3 position,
                                float heading = 0);
    /// Frames until the pool has nothing lent out, at most `limit`; the frames it took.
    int framesUntilAllReturned(int limit);
    float speedFactor() const;

    GameController* game = nullptr;
    ObjectFactory* factory = nullptr;
};

}  // namespace zorbly
