/*
 * Connects a component to its world: enabling, routines and timers are passed on or recorded
 * there, not run here. Routines go to the scheduler, while timers are entries in a list shared by
 * the whole world and matched by component and operation name.
 */
#include "engine/scene/Component.hpp"

#include <fmt/format.h>

#include "engine/scene/Scheduler.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine {

Ref<SceneObject> Component::objectRef() const { return Ref<SceneObject>(object_); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is told, so code that runs in response sees the new value.
    enabled_ = enabled;
    if (!isAlive()) return;
    if (!enabled) {
        // Keeps the calls paired: a component whose onEnable has not run gets no disable. Before
        // it has awoken, only the flag changes.
        if (enabledCalled_) world().disableComponent(*this);
    } else if (awoken_ && object_->isActiveInHierarchy()) {
        world().enableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->isActiveInHierarchy(); }

// enabled_ is not consulted, so a disabled component on an active object still qualifies.
bool Component::canHostRoutines() const { return isAlive() && !dying_ && object_->isActiveInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) { return startRoutine({}, std::move(routine)); }

RoutineHandle Component::startRoutine(std::string_view name, Routine routine) {
    return world().scheduler().start(*this, name, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { world().scheduler().stop(handle); }

void Component::stopRoutine(std::string_view name) { world().scheduler().stop(*this, name); }

void Component::stopAllRoutines() { world().scheduler().stopAll(*this); }

void Component::invoke(std::string_view operation, double delay) { schedule(operation, delay, 0, false); }

void Component::invokeRepeating(std::string_view operation, double delay, double period) {
    schedule(operation, delay, period, true);
}

void Component::schedule(std::string_view operation, double delay, double period, bool repeating) {
    // The name is resolved now, not when the timer is due, so an unknown one is logged at once and
    // adds no timer.
    const OperationInfo* found = type_ ? type_->findOperation(operation) : nullptr;
    if (!found) {
        world().log().write(LogKind::error, fmt::format("no operation \"{}\" to call later", operation),
                            object_->path());
        return;
    }
    World& owner = world();
    // At time 10 a delay of 2.5 is due at 12.5. Scheduling the same operation twice adds two
    // entries.
    owner.state_->timers.push_back(
        {Ref<Component>(this), found, owner.time() + delay, period, owner.frameIndex(), repeating});
}

bool Component::isInvoking(std::string_view operation) const {
    for (const Timer& timer : world().state_->timers)
        if (timer.target.get() == this && timer.operation->name() == operation) return true;
    return false;
}

void Component::cancelInvoke(std::string_view operation) {
    // Entries are blanked, not erased, so the list keeps its size and order even if something is
    // walking it. Every match goes, including duplicates.
    for (Timer& timer : world().state_->timers)
        if (timer.target.get() == this && timer.operation->name() == operation) timer.target = nullptr;
}

void Component::cancelInvoke() {
    for (Timer& timer : world().state_->timers)
        if (timer.target.get() == this) timer.target = nullptr;
}

void Component::sendMessage(std::string_view operation, const Value& argument) const {
    object_->sendMessage(operation, argument);
}

}  // namespace engine
