/*
 * Connects coroutines to the scheduler through a shared record, and keeps those records in one
 * process-wide table. An awaitable that waits for something stores the innermost coroutine as the
 * resume point, notes what it waits for and passes the record to the scheduler. Waiting on a
 * nested routine skips the scheduler: control moves straight into the nested coroutine, and its
 * final step moves it back.
 */
#include "engine/scene/Routine.hpp"

#include <deque>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/platform/Web.hpp"
#include "engine/scene/ObjectMemory.hpp"
#include "engine/scene/Scheduler.hpp"

namespace engine {

namespace {

// A deque, because growing it at the end leaves references to its elements valid: promises hold
// pointers to these states, which a growing vector would move.
struct RoutineStorage {
    std::deque<detail::RoutineState> states = std::deque<detail::RoutineState>(1);  // id 0 unused
    std::vector<std::uint32_t> freeIds;
};

RoutineStorage& routineStorage() {
    static RoutineStorage storage;
    return storage;
}

// Records the coroutine that is suspending, which may be a nested one, so that the next step
// begins there and not at the top routine.
detail::RoutineState& waitingState(Routine::Handle waiting) {
    detail::RoutineState& state = detail::stateOf(waiting);
    state.resumePoint = waiting;
    return state;
}

}  // namespace

// Frames are object memory: a routine started in play takes the block an ended one gave back,
// or one of a chunk, not the heap.
void* Routine::promise_type::operator new(std::size_t size) { return detail::takeObjectMemory(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    detail::giveObjectMemory(frame, size);
}

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

// The returned handle is resumed at once in place of this one, without deepening the stack. A
// routine nobody waits on returns the no-op coroutine, which gives control back to whoever resumed
// it. The finished frame stays suspended here until its owner destroys it.
std::coroutine_handle<> Routine::FinalStep::await_suspend(Handle finished) const noexcept {
    if (Handle waiting = finished.promise().continuation) return waiting;
    return std::noop_coroutine();
}

// The frame held so far is destroyed before the new one is taken over; the self-check keeps a
// routine from destroying the frame it is about to keep.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The nested routine shares the waiting one's record, so a wait inside it suspends the whole
// chain. The handle is not empty here, since `await_ready` lets an empty or finished routine
// through.
std::coroutine_handle<> Routine::await_suspend(Handle waiting) noexcept {
    promise_type& nested = handle_.promise();
    nested.state = waiting.promise().state;
    nested.continuation = waiting;
    return handle_;
}

// Runs in the waiting routine, so the nested failure surfaces at its co_await and can be caught
// there.
void Routine::await_resume() const {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

bool RoutineHandle::isRunning() const { return detail::RoutineTable::find(id_, generation_) != nullptr; }

void RoutineHandle::await_suspend(Routine::Handle waiting) const {
    detail::RoutineState& state = waitingState(waiting);
    state.awaited = *this;
    state.scheduler->suspend(state, detail::Wait::routine);
}

void NextFrame::await_suspend(Routine::Handle waiting) const {
    detail::RoutineState& state = waitingState(waiting);
    state.scheduler->suspend(state, detail::Wait::nextFrame);
}

void WaitSeconds::await_suspend(Routine::Handle waiting) const {
    detail::RoutineState& state = waitingState(waiting);
    state.scheduler->suspendFor(state, seconds, realtime);
}

void EndOfFrame::await_suspend(Routine::Handle waiting) const {
    detail::RoutineState& state = waitingState(waiting);
    state.scheduler->suspend(state, detail::Wait::endOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle waiting) const {
    detail::RoutineState& state = waitingState(waiting);
    state.condition = &condition;
    state.scheduler->suspend(state, detail::Wait::condition);
}

void WaitForRequest::await_suspend(Routine::Handle waiting) const {
    detail::RoutineState& state = waitingState(waiting);
    // A plain pointer is enough: the awaitable, with its shared pointer, lives in the suspended
    // frame until the wait is over.
    state.request = request.get();
    state.scheduler->suspend(state, detail::Wait::request);
}

namespace detail {

RoutineState& stateOf(Routine::Handle handle) {
    RoutineState* state = handle.promise().state;
    if (!state) throw std::logic_error("a routine waits outside the scheduler: start it with startRoutine");
    return *state;
}

// With no free id, a new state is appended and its id goes through the free list like any other;
// the first is 1, as the deque starts with one element. The id freed last is reused first.
RoutineState& RoutineTable::allocate() {
    RoutineStorage& storage = routineStorage();
    if (storage.freeIds.empty()) {
        const auto id = static_cast<std::uint32_t>(storage.states.size());
        storage.states.emplace_back().id = id;
        storage.freeIds.push_back(id);
    }
    RoutineState& state = storage.states[storage.freeIds.back()];
    storage.freeIds.pop_back();
    state.inUse = true;
    return state;
}

void RoutineTable::release(RoutineState& state) {
    state.inUse = false;
    // Outdates the handles given out for this run: after id 3 ends at generation 1, a handle (3,
    // 1) finds nothing, even once id 3 is in use again at generation 2.
    ++state.generation;
    routineStorage().freeIds.push_back(state.id);
}

RoutineState* RoutineTable::find(std::uint32_t id, std::uint32_t generation) {
    RoutineStorage& storage = routineStorage();
    if (id == 0 || id >= storage.states.size()) return nullptr;
    RoutineState& state = storage.states[id];
    return state.inUse && state.generation == generation ? &state : nullptr;
}

// Unlike `find`, checks neither the range nor whether the state is in use; the caller must pass an
// id below `end()`.
RoutineState& RoutineTable::at(std::uint32_t id) { return routineStorage().states[id]; }

std::uint32_t RoutineTable::end() { return static_cast<std::uint32_t>(routineStorage().states.size()); }

}  // namespace detail

}  // namespace engine
