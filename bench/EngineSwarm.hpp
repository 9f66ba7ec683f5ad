#pragma once
// The swarm in the engine: every sphere and box a scene object with a mover component and a
// trigger collider, each entry a callback. The classes register themselves: include this from one
// source of a program.
#include <cstdint>

#include "SwarmField.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"

namespace bench {

/// Flies its object across the field at a steady velocity, wrapping at the edges.
class SwarmMover : public engine::Component {
public:
    engine::Vector3 velocity{};  // units per second
    const SwarmField* field = nullptr;

    static void describe(engine::Type<SwarmMover>&) {}

    void update() override {
        engine::Transform& t = transform();
        const engine::Vector3 p = t.position() + velocity * world().deltaTime();
        t.setPosition({SwarmField::wrap(p.x, field->width), p.y, SwarmField::wrap(p.z, field->depth)});
    }
};

/// Counts the boxes its sphere enters.
class EntryCounter : public engine::Component {
public:
    std::int64_t* entries = nullptr;
    static void describe(engine::Type<EntryCounter>&) {}
    void onTriggerEnter(engine::Collider&) override { ++*entries; }
};

/// The field's spheres and boxes in a world of their own. A step's contacts are found after the
/// fixed step, before the movers' updates: they are those of where the movers stood at the end of
/// the step before.
class EngineSwarm {
public:
    static constexpr int bulletLayer = 8, targetLayer = 9;

    explicit EngineSwarm(int spheres)
        : field_(spheres), world_(engine::Platform::forTests()), scope_(world_) {
        engine::Physics& physics = world_.physics();
        for (int a = 0; a < engine::Physics::layerCount; ++a)
            for (int b = 0; b < engine::Physics::layerCount; ++b) physics.setLayersMeet(a, b, false);
        physics.setLayersMeet(bulletLayer, targetLayer, true);
        for (const auto& s : field_.spheres)
            add<engine::SphereCollider>(s, bulletLayer).setRadius(SwarmField::radius);
        for (const auto& b : field_.boxes)
            add<engine::BoxCollider>(b, targetLayer).setSize(engine::Vector3::one());
    }

    void step() { world_.step(); }
    /// The entries counted so far.
    std::int64_t entries() const { return entries_; }

private:
    template <class C>
    C& add(const SwarmField::Mover& m, int layer) {
        engine::SceneObject& object = world_.createObject(layer == bulletLayer ? "Bullet" : "Target");
        object.setLayer(layer);
        object.transform().setPosition({m.x, 1, m.z});
        C& collider = object.addComponent<C>();
        auto& mover = object.addComponent<SwarmMover>();
        mover.velocity = {m.vx, 0, m.vz};
        mover.field = &field_;
        if (layer == bulletLayer) object.addComponent<EntryCounter>().entries = &entries_;
        return collider;
    }

    SwarmField field_;
    engine::World world_;
    engine::World::Scope scope_;
    std::int64_t entries_ = 0;
};

}  // namespace bench

ENGINE_REGISTER(bench::SwarmMover);
ENGINE_REGISTER(bench::EntryCounter);
