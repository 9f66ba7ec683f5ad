#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/RoutineState.hpp"

namespace engine {
class World;
}

namespace engine::detail {

/// Runs the routines of one world: their first steps inside `start`, the others in the frame's
/// routine and end-of-frame phases. Routines due together resume in the order they were
/// scheduled; none resumes in the frame that asked.
class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    RoutineHandle start(Component& host, std::string_view name, Routine routine);
    void stop(RoutineHandle handle);
    void stop(Component& host, std::string_view name);
    void stopAll(Component& host);

    /// Called by the waits of Routine.hpp from inside a step.
    void suspend(RoutineState& state, Wait wait);
    /// Game seconds (or unscaled ones); 0 or less lasts one frame.
    void suspendFor(RoutineState& state, double seconds, bool unscaled);

    void runRoutinePhase();
    void runEndOfFramePhase();

private:
    struct Entry {
        std::uint32_t id;
        std::uint32_t generation;
    };
    RoutineState* live(Entry entry) const;
    bool isDue(RoutineState& state);
    void step(RoutineState& state);
    void stop(RoutineState& state);
    void end(RoutineState& state);
    void link(Component& host, RoutineState& state);
    void unlink(RoutineState& state);

    World& world_;
    std::vector<Entry> waiting_;  // in the order scheduled
    std::vector<Entry> resuming_;
    std::vector<Entry> stillWaiting_;
    std::vector<Entry> endOfFrame_;
    std::vector<Entry> endingFrame_;
};

/// The scheduler and state of the routine running `handle`; throws when it was not started by
/// `Component::startRoutine`.
RoutineState& stateOf(Routine::Handle handle);

}  // namespace engine::detail
