#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Routine.hpp"

namespace engine {
class Component;
class WebRequest;
}  // namespace engine

namespace engine::detail {

class Scheduler;

/// What a suspended routine waits for.
enum class Wait : std::uint8_t {
    none,
    nextFrame,
    gameTime,
    unscaledTime,
    endOfFrame,
    condition,
    request,
    routine
};

/// The scheduler's record of one started routine, from its start to its end.
struct RoutineState {
    Scheduler* scheduler = nullptr;
    Component* host = nullptr;
    Routine::Handle top;          // owns the coroutine frames, nested ones included
    Routine::Handle resumePoint;  // the innermost routine, where the next step begins
    std::string name;

    Wait wait = Wait::none;
    std::int64_t askedInFrame = 0;
    double dueTime = 0;
    const std::function<bool()>* condition = nullptr;  // lives in the waiting frame
    const WebRequest* request = nullptr;
    RoutineHandle awaited;

    std::uint32_t id = 0;
    std::uint32_t generation = 1;
    std::uint32_t previousOnHost = 0;  // ids of the host's other routines; 0 ends the list
    std::uint32_t nextOnHost = 0;
    bool inUse = false;
    bool linked = false;   // in its host's list
    bool running = false;  // inside a step: stopping waits until the step ends
    bool stopped = false;
};

/// Every routine state of the process, by id, so that a `RoutineHandle` needs no world. Id 0 is
/// never used. Main thread only.
class RoutineTable {
public:
    static RoutineState& allocate();
    static void release(RoutineState& state);
    static RoutineState* find(std::uint32_t id, std::uint32_t generation);
    static RoutineState& at(std::uint32_t id);
    /// One past the highest id handed out so far.
    static std::uint32_t end();
};

}  // namespace engine::detail
