#include "services/outside/LaterFrame.hpp"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"

namespace zorbly {

namespace {

// The work waits in a slot of the world's own list, and the world's posted work names only the
// slot: small enough to need no memory of its own, and asking to run again while it waits, so that
// neither asking nor waiting takes memory once the list has held its most.
struct Waiting {
    std::int64_t frame = 0;
    double time = 0;
    std::function<void()> work;
};

struct WaitingList {
    engine::World* world = nullptr;  // whose list it is
    std::vector<Waiting> slots;
    std::vector<std::uint32_t> free;

    std::uint32_t park(std::int64_t frame, double time, std::function<void()> work) {
        std::uint32_t slot = 0;
        if (free.empty()) {
            slot = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        } else {
            slot = free.back();
            free.pop_back();
        }
        slots[slot] = Waiting{frame, time, std::move(work)};
        return slot;
    }
    std::function<void()> leave(std::uint32_t slot) {
        free.push_back(slot);
        return std::move(slots[slot].work);
    }
};

const engine::PerWorld<WaitingList> waiting;

template <class Due>
void postWhen(engine::World& world, std::int64_t frame, double time, std::function<void()> work) {
    WaitingList* list = &waiting.in(world);
    list->world = &world;
    const std::uint32_t slot = list->park(frame, time, std::move(work));
    world.post([list, slot] {
        engine::World& here = *list->world;
        if (!Due{}(here, list->slots[slot])) return here.postAgain();
        const std::function<void()> due = list->leave(slot);
        due();
    });
}

struct FrameCome {
    bool operator()(const engine::World& world, const Waiting& entry) const {
        return world.frameIndex() >= entry.frame;
    }
};
struct TimeCome {
    bool operator()(const engine::World& world, const Waiting& entry) const {
        return world.time() >= entry.time;
    }
};

}  // namespace

void runOnLaterFrame(std::function<void()> work, int frames) {
    if (!work) return;
    engine::World& world = engine::World::current();
    postWhen<FrameCome>(world, world.frameIndex() + (frames < 1 ? 1 : frames), 0, std::move(work));
}

void runAfterGameSeconds(float seconds, std::function<void()> work) {
    if (!work) return;
    if (seconds <= 0.001f) return work();
    engine::World& world = engine::World::current();
    postWhen<TimeCome>(world, 0, world.time() + seconds, std::move(work));
}

}  // namespace zorbly
