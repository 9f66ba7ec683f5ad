// The swarm in the engine: every sphere and box a scene object with a mover component and a
// trigger collider, each entry a callback.
#include <benchmark/benchmark.h>

#include "AllocationCounter.hpp"
#include "SwarmField.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"

namespace bench {
namespace {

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

constexpr int bulletLayer = 8, targetLayer = 9;

class EngineSwarm {
public:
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

void engineSwarm(benchmark::State& state) {
    EngineSwarm swarm(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) swarm.step();
    const std::int64_t entriesBefore = swarm.entries(), allocationsBefore = allocationCount();
    for (auto _ : state) swarm.step();
    const auto perStep = [&state](std::int64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocations/step"] = perStep(allocationCount() - allocationsBefore);
    state.counters["entries/step"] = perStep(swarm.entries() - entriesBefore);
}

}  // namespace
}  // namespace bench

ENGINE_REGISTER(bench::SwarmMover);
ENGINE_REGISTER(bench::EntryCounter);

BENCHMARK(bench::engineSwarm)->Name("Swarm/engine")->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
