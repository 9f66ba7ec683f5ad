/*
 * Resumes coroutines frame by frame and ends them when they finish, fail or are stopped. Their
 * states live in the shared RoutineTable, while the lists here hold id and generation pairs that
 * are checked again before each use, so stopping a routine need not search the lists. A step runs
 * a coroutine until it suspends, and the wait it asks for queues a new entry for a later phase.
 * Each host heads a linked list of its routines, through which they are stopped by host.
 */
#include "engine/scene/Scheduler.hpp"

#include "engine/platform/Web.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine::detail {

Scheduler::~Scheduler() {
    for (std::uint32_t id = 1; id < RoutineTable::end(); ++id) {
        RoutineState& state = RoutineTable::at(id);
        // The table also holds the routines of other schedulers, which must be left alone.
        if (!state.inUse || state.scheduler != this) continue;
        state.linked = false;  // the hosts may be gone already
        end(state);
    }
}

RoutineHandle Scheduler::start(Component& host, std::string_view name, Routine routine) {
    if (!host.canHostRoutines()) return {};
    const Routine::Handle top = routine.release();
    if (!top) return {};
    RoutineState& state = RoutineTable::allocate();
    state.scheduler = this;
    state.top = top;
    state.resumePoint = top;
    state.name.assign(name);
    state.stopped = false;
    top.promise().state = &state;
    link(host, state);
    // Taken before the first step, since a routine that finishes in that step has its state
    // released before this returns.
    const RoutineHandle handle(state.id, state.generation);
    step(state);
    return handle;
}

void Scheduler::stop(RoutineHandle handle) {
    if (RoutineState* state = RoutineTable::find(handle.id(), handle.generation())) stop(*state);
}

void Scheduler::stop(Component& host, std::string_view name) {
    for (std::uint32_t id = host.firstRoutine_; id != 0;) {
        RoutineState& state = RoutineTable::at(id);
        // Read before stopping, because stop unlinks the state and may release it.
        id = state.nextOnHost;
        if (state.name == name) stop(state);
    }
}

void Scheduler::stopAll(Component& host) {
    for (std::uint32_t id = host.firstRoutine_; id != 0;) {
        RoutineState& state = RoutineTable::at(id);
        id = state.nextOnHost;
        stop(state);
    }
}

void Scheduler::suspend(RoutineState& state, Wait wait) {
    state.wait = wait;
    state.askedInFrame = world_.frameIndex();
    (wait == Wait::endOfFrame ? endOfFrame_ : waiting_).push_back({state.id, state.generation});
}

void Scheduler::suspendFor(RoutineState& state, double seconds, bool unscaled) {
    if (seconds <= 0) return suspend(state, Wait::nextFrame);
    // At game time 10, a wait of 2.5 seconds is due at 12.5, and isDue accepts it slightly earlier
    // by timeTolerance.
    state.dueTime = (unscaled ? world_.unscaledTime() : world_.time()) + seconds;
    suspend(state, unscaled ? Wait::unscaledTime : Wait::gameTime);
}

void Scheduler::runRoutinePhase() {
    // Swapping leaves waiting_ empty, so steps can queue new waits without disturbing the walk.
    // With A, B and C waiting and B alone due, B's next wait lands behind the others: A, C, B.
    resuming_.swap(waiting_);
    for (const Entry entry : resuming_) {
        RoutineState* state = live(entry);
        if (!state) continue;
        if (isDue(*state)) {
            step(*state);
        } else if (live(entry)) {
            // Reached when the routine is still live after isDue, which itself stops a routine
            // whose condition throws.
            stillWaiting_.push_back(entry);
        }
    }
    // Routines that asked during this phase were scheduled after all that still wait.
    stillWaiting_.insert(stillWaiting_.end(), waiting_.begin(), waiting_.end());
    waiting_.swap(stillWaiting_);
    stillWaiting_.clear();
    resuming_.clear();
}

void Scheduler::runEndOfFramePhase() {
    // A routine that asks for the end of frame during this phase joins the emptied list and waits
    // for the next call.
    endingFrame_.swap(endOfFrame_);
    for (const Entry entry : endingFrame_)
        if (RoutineState* state = live(entry)) step(*state);
    endingFrame_.clear();
}

RoutineState* Scheduler::live(Entry entry) const {
    RoutineState* state = RoutineTable::find(entry.id, entry.generation);
    // A wait of none means the routine is running or has ended, so its entry must not resume it.
    return state && !state->stopped && state->wait != Wait::none ? state : nullptr;
}

bool Scheduler::isDue(RoutineState& state) {
    if (state.askedInFrame >= world_.frameIndex()) return false;
    switch (state.wait) {
        case Wait::nextFrame:
        case Wait::endOfFrame:
            return true;
        case Wait::gameTime:
            return world_.time() >= state.dueTime - timeTolerance;
        case Wait::unscaledTime:
            return world_.unscaledTime() >= state.dueTime - timeTolerance;
        case Wait::request:
            return !state.request || state.request->isDone();
        case Wait::routine:
            return !state.awaited.isRunning();
        case Wait::condition:
            break;
        case Wait::none:
            return false;
    }
    try {
        return (*state.condition)();
    } catch (...) {
        // Reported before stopping, since end clears the host.
        world_.reportFailure(state.host, std::current_exception());
        stop(state);
        return false;
    }
}

void Scheduler::step(RoutineState& state) {
    state.wait = Wait::none;
    state.running = true;
    state.resumePoint.resume();
    state.running = false;
    // The outermost coroutine decides whether the routine is over, whichever one was resumed.
    if (state.top.done()) {
        if (const std::exception_ptr failure = state.top.promise().failure)
            world_.reportFailure(state.host, failure);
        end(state);
    } else if (state.stopped) {
        end(state);
    }
}

// A running coroutine's frame cannot be destroyed under it, so it is only marked and unlinked
// here; step ends it once control returns.
void Scheduler::stop(RoutineState& state) {
    if (!state.running) return end(state);
    state.stopped = true;
    unlink(state);
}

void Scheduler::end(RoutineState& state) {
    unlink(state);
    const Routine::Handle top = std::exchange(state.top, {});
    state.wait = Wait::none;
    state.condition = nullptr;
    state.request = nullptr;
    state.host = nullptr;
    RoutineTable::release(state);
    // Last: the frame's destructors may start or stop other routines.
    top.destroy();
}

void Scheduler::link(Component& host, RoutineState& state) {
    state.host = &host;
    state.linked = true;
    state.previousOnHost = 0;
    // New routines go to the front, and id 0 closes the list. Linking 5 before 3 gives 5, 3.
    state.nextOnHost = host.firstRoutine_;
    if (state.nextOnHost != 0) RoutineTable::at(state.nextOnHost).previousOnHost = state.id;
    host.firstRoutine_ = state.id;
}

void Scheduler::unlink(RoutineState& state) {
    // A routine stopped from inside its own step is unlinked twice, by stop and then by end.
    if (!state.linked) return;
    state.linked = false;
    if (state.previousOnHost != 0)
        RoutineTable::at(state.previousOnHost).nextOnHost = state.nextOnHost;
    else
        state.host->firstRoutine_ = state.nextOnHost;
    if (state.nextOnHost != 0) RoutineTable::at(state.nextOnHost).previousOnHost = state.previousOnHost;
}

}  // namespace engine::detail
