#include "services/outside/LaterFrame.hpp"

#include <cstdint>
#include <utility>

#include "engine/scene/World.hpp"

namespace zorbly {

namespace {
// Each waits as posted work that asks to run again, so that waiting frames copy nothing.
void postUntil(engine::World& world, std::int64_t frame, std::function<void()> work) {
    world.post([&world, frame, work = std::move(work)] {
        if (world.frameIndex() < frame)
            world.postAgain();
        else
            work();
    });
}
void postUntilTime(engine::World& world, double time, std::function<void()> work) {
    world.post([&world, time, work = std::move(work)] {
        if (world.time() < time)
            world.postAgain();
        else
            work();
    });
}
}  // namespace

void runOnLaterFrame(std::function<void()> work, int frames) {
    if (!work) return;
    engine::World& world = engine::World::current();
    postUntil(world, world.frameIndex() + (frames < 1 ? 1 : frames), std::move(work));
}

void runAfterGameSeconds(float seconds, std::function<void()> work) {
    if (!work) return;
    if (seconds <= 0.001f) return work();
    engine::World& world = engine::World::current();
    postUntilTime(world, world.time() + seconds, std::move(work));
}

}  // namespace zorbly
