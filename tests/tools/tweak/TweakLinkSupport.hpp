#pragma once
#include <functional>
#include <memory>

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "support/Eventually.hpp"

namespace Tarnwick::tweak_testing {

/// One machine of a link: a world of its own, stepped in its own scope.
struct Side {
    explicit Side(bool editor) : world(std::make_unique<engine::World>(engine::Platform::forTests())) {
        world->setEditor(editor);
    }
    ~Side() {
        engine::World::Scope scope(*world);
        world.reset();
    }
    template <class F>
    auto inside(F&& f) {
        engine::World::Scope scope(*world);
        return f(*world);
    }
    void step(int frames = 1) {
        engine::World::Scope scope(*world);
        for (int i = 0; i < frames; ++i) world->step();
    }

    std::unique_ptr<engine::World> world;
};

/// Steps both sides, a little real time apart, until the condition holds or the tests' patience
/// runs out.
inline bool stepUntil(Side& a, Side& b, const std::function<bool()>& condition) {
    return testing_support::eventually(condition, testing_support::patience, [&] {
        a.step();
        b.step();
    });
}

}  // namespace Tarnwick::tweak_testing
