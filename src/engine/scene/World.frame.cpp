/*
 * Runs a world's frames: advance() turns wall time into a number of steps, and step() takes the
 * world through the phases of one frame in a fixed order. Game code is called through guarded(),
 * with the component concerned or null as the place. Callbacks may start components, set timers or
 * post work while a phase runs, so the loops over those lists allow for growth. Objects destroyed
 * along the way are freed only at the very end of the frame.
 */
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/physics/Physics.hpp"
#include "engine/platform/Web.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine {

namespace {

// Keeps the world marked as inside a frame for the frame's length, however it is left.
class FrameMark {
public:
    explicit FrameMark(bool& inFrame) : inFrame_(inFrame) { inFrame_ = true; }
    FrameMark(const FrameMark&) = delete;
    FrameMark& operator=(const FrameMark&) = delete;
    ~FrameMark() { inFrame_ = false; }

private:
    bool& inFrame_;
};

}  // namespace

void World::step(bool draw) {
    if (inFrame_) throw std::logic_error("a frame cannot run inside another");
    if (quit_) return;
    const Scope scope(*this);
    {
        const FrameMark mark(inFrame_);
        beginFrame();
        runStarts();
        runUpdates(static_cast<int>(detail::UpdatePhase::fixed));
        guarded(nullptr, [this] { physics_->afterFixedStep(); });
        for (const auto& system : systems_) guarded(nullptr, [&system] { system->afterFixedStep(); });
        runUpdates(static_cast<int>(detail::UpdatePhase::normal));
        runTimers();
        scheduler_->runRoutinePhase();
        runUpdates(static_cast<int>(detail::UpdatePhase::late));
        if (draw || drawRequested_) {
            // Cleared before drawing, so that a request made by a draw call holds for the next
            // frame.
            drawRequested_ = false;
            for (const auto& system : systems_) guarded(nullptr, [&system] { system->draw(); });
        }
        scheduler_->runEndOfFramePhase();
        endFrame();
    }
    // Counted after the mark is gone, which keeps frameIndex() steady: during frame 7 it is 7, and
    // afterwards it is 8 - 1 = 7.
    ++frameCount_;
}

// Does nothing inside a frame, where step() would throw. The mark makes a step() called from a
// system's drawing throw as well.
void World::redraw() {
    if (inFrame_ || quit_) return;
    const Scope scope(*this);
    const FrameMark mark(inFrame_);
    for (const auto& system : systems_) guarded(nullptr, [&system] { system->draw(); });
    for (const auto& system : systems_) guarded(nullptr, [&system] { system->endFrame(); });
}

int World::advance(double realSeconds, int maxCatchUp) {
    if (realSeconds > 0) pendingRealtime_ += realSeconds;
    // The small addition counts a frame that rounding left just short of whole. The remainder may
    // then fall slightly below zero, so it is clamped. With nothing pending, 0.1 s makes 6 frames
    // due; at a bound of 5, five run and the sixth is lost.
    const double due = std::floor(pendingRealtime_ / fixedStep + 1e-6);
    if (due < 1) return 0;
    // Frames beyond the bound are dropped, not owed.
    pendingRealtime_ = std::max(0.0, pendingRealtime_ - due * fixedStep);
    const int frames = static_cast<int>(std::min<double>(due, std::max(1, maxCatchUp)));
    for (int i = 0; i < frames && !quit_; ++i) step(i == frames - 1);
    return frames;
}

void World::beginFrame() {
    // A capture rate of 30 makes the frame 1/30 s at any time scale. Otherwise it is 1/60 s, and
    // only the scaled clock follows the time scale, so at scale 0 time() stands still while
    // unscaledTime() goes on.
    const double frame = captureFramerate_ > 0 ? 1.0 / captureFramerate_ : fixedStep;
    const double scaled = captureFramerate_ > 0 ? frame : frame * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    unscaledTime_ += frame;
    if (platform_->web) guarded(nullptr, [this] { platform_->web->poll(); });
    for (const auto& system : systems_) guarded(nullptr, [&system] { system->beginFrame(); });
}

void World::runStarts() {
    std::vector<Ref<Component>>& pending = state_->pendingStarts;
    // Starts made by starts run in this pass too.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Component* component = pending[i].get();
        if (!component || component->started_ || !component->enabledCalled_ || component->dying_) continue;
        // Marked first, so a second entry for the same component is skipped. Enrolling before
        // start() gives it updates in this same frame, and lets a start that disables its
        // component take it off the lists again.
        component->started_ = true;
        state_->updates.enroll(*component);
        guarded(component, [component] { component->start(); });
    }
    pending.clear();
}

void World::runUpdates(int phase) {
    detail::UpdateLists& updates = state_->updates;
    switch (static_cast<detail::UpdatePhase>(phase)) {
        case detail::UpdatePhase::fixed:
            return updates.run(detail::UpdatePhase::fixed,
                               [this](Component& c) { guarded(&c, [&c] { c.fixedUpdate(); }); });
        case detail::UpdatePhase::normal:
            return updates.run(detail::UpdatePhase::normal,
                               [this](Component& c) { guarded(&c, [&c] { c.update(); }); });
        case detail::UpdatePhase::late:
            return updates.run(detail::UpdatePhase::late,
                               [this](Component& c) { guarded(&c, [&c] { c.lateUpdate(); }); });
    }
}

// Posted work runs first, even when no timer is due.
void World::runTimers() {
    runPosted();
    std::vector<Timer>& timers = state_->timers;
    const std::int64_t frame = frameIndex();
    // Timers set while these run are appended; none of them is due in this frame.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        Timer& timer = timers[i];
        Component* target = timer.target.get();
        if (!target || timer.askedInFrame >= frame || time_ < timer.due - timeTolerance) continue;
        // The call below may add timers and move the vector, leaving `timer` dangling. What the
        // call needs is copied out, and the timer is brought up to date beforehand.
        const OperationInfo* operation = timer.operation;
        if (timer.repeating) {
            // Missed repeats are not made up. With due 1.0, period 0.1 and time 1.35, the new due
            // time is 1.35, not 1.1, and the timer runs once in this frame.
            timer.due = std::max(timer.due + timer.period, time_);
            timer.askedInFrame = frame;
        } else {
            timer.target = nullptr;
        }
        guarded(target, [operation, target] { operation->invoke(*target, {}); });
    }
    // Spent timers are erased only now, so that the indices hold during the loop.
    std::erase_if(timers, [](const Timer& timer) { return timer.target.isNone(); });
}

void World::runPosted() {
    {
        const std::lock_guard lock(postedMutex_);
        // Swapping takes the whole batch under the lock and runs it without. Work can thus call
        // post() without deadlock, and what it posts waits for the next frame.
        state_->postedNow.swap(posted_);
    }
    for (auto& work : state_->postedNow) {
        state_->postAgain = false;
        guarded(nullptr, work);
        if (!std::exchange(state_->postAgain, false)) continue;
        const std::lock_guard lock(postedMutex_);
        // Moved, not copied, so the work keeps whatever state it holds. It lands behind anything
        // it posted itself.
        posted_.push_back(std::move(work));
    }
    state_->postedNow.clear();
}

void World::endFrame() {
    runDeferredDestruction();
    finishSceneLoad();
    for (const auto& system : systems_) guarded(nullptr, [&system] { system->endFrame(); });
    freeDestroyed();
}

void World::freeDestroyed() {
    // Goes first, because compact() still reads the components that freeDestroyed() releases.
    state_->updates.compact();
    objects_->dropDeparted();
    objects_->freeDestroyed();
}

}  // namespace engine
