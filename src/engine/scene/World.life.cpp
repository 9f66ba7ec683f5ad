// Activation, the callbacks of a component's life, and the hierarchy.
#include <algorithm>

#include "engine/scene/Scheduler.hpp"
#include "engine/scene/WorldState.hpp"

namespace engine {

// Keeps each object's effective active state in step with its own switch and its ancestors, and
// turns changes of that state into component callbacks. A change of activation or parent ends in
// refreshActivation, which marks the affected subtree and then wakes or puts to sleep the marked
// objects, parents before children. Callbacks may change the scene while they run, so loops over
// components walk a borrowed snapshot and check state again before each call. The hierarchy
// functions keep a transform's parent and the matching child or root list in agreement, so detach
// has to come before link.
void World::refreshActivation(SceneObject& object) {
    const Transform* parent = object.transform_.parent_;
    const bool active = object.activeSelf_ && !object.isTemplate_ && !object.dying_ &&
                        (!parent || parent->owner_->activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;
    // The whole tree changes state first, so that every callback sees it as it now is.
    auto changed = state_->objectLists.borrow();
    markTree(object, active, *changed);
    for (SceneObject* each : *changed) active ? wake(*each) : sleep(*each);
}

// Stops at a child whose state does not follow. With A above B above C and B switched off itself,
// activating A marks A alone; C stays inactive although its own switch is on.
void World::markTree(SceneObject& object, bool active, std::vector<SceneObject*>& changed) {
    object.activeInHierarchy_ = active;
    changed.push_back(&object);
    for (Transform* child : object.transform_.children_) {
        SceneObject& below = *child->owner_;
        const bool follows =
            active ? below.activeSelf_ && !below.isTemplate_ && !below.dying_ : below.activeInHierarchy_;
        if (follows && below.activeInHierarchy_ != active) markTree(below, active, changed);
    }
}

void World::wake(SceneObject& object) {
    auto components = state_->componentLists.borrow();
    components->assign(object.components_.begin(), object.components_.end());
    for (Component* component : *components) {
        if (!object.activeInHierarchy_) return;  // a callback deactivated it again
        if (!component->isAlive() || component->dying_) continue;
        if (!component->awoken_) {
            // Set before the call, so awake is not run a second time if it throws or causes this
            // object to be woken again.
            component->awoken_ = true;
            guarded(component, [component] { component->awake(); });
        }
        // awake runs for disabled components too, but onEnable needs the enabled flag. Activity is
        // checked again because awake may just have switched the object off.
        if (object.activeInHierarchy_ && component->enabled_) enableComponent(*component);
    }
}

void World::sleep(SceneObject& object) {
    auto components = state_->componentLists.borrow();
    components->assign(object.components_.begin(), object.components_.end());
    // A pass of its own, so the scheduler has stopped the work of the whole object before the
    // first onDisable runs.
    for (Component* component : *components)
        if (component->isAlive()) scheduler_->stopAll(*component);
    for (Component* component : *components) {
        if (object.activeInHierarchy_) return;  // a callback activated it again
        if (component->isAlive() && component->enabledCalled_) disableComponent(*component);
    }
}

// Takes ownership: the raw pointer in components_ now stands for the component until it is
// destroyed. On an inactive object awake is left to wake, which finds awoken_ still unset.
void World::attach(SceneObject& object, std::unique_ptr<Component> owned, const TypeInfo& type) {
    Component& component = *owned;
    component.object_ = &object;
    component.world_ = this;
    component.type_ = &type;
    object.components_.push_back(owned.release());
    object.countTriggerHandlers();
    if (!object.isTemplate_) objects_->componentAdded(component);
    if (!object.activeInHierarchy_) return;
    component.awoken_ = true;
    guarded(&component, [&component] { component.awake(); });
    if (object.activeInHierarchy_ && component.enabled_ && component.isAlive()) enableComponent(component);
}

void World::enableComponent(Component& component) {
    if (component.dying_ || component.enabledCalled_) return;
    // Set ahead of the callback, so a nested call returns at once and onEnable is not doubled. A
    // component that has started goes straight back to the updates; another first waits in
    // pendingStarts.
    component.enabledCalled_ = true;
    if (component.started_)
        state_->updates.enroll(component);
    else
        state_->pendingStarts.emplace_back(&component);
    guarded(&component, [&component] { component.onEnable(); });
}

// Does not test enabledCalled_ itself: sleep and endComponent do so before calling, which keeps
// onDisable paired with an earlier onEnable.
void World::disableComponent(Component& component) {
    component.enabledCalled_ = false;
    state_->updates.withdraw(component);
    guarded(&component, [&component] { component.onDisable(); });
}

void World::childrenChanged(SceneObject& object) {
    auto components = state_->componentLists.borrow();
    components->assign(object.components_.begin(), object.components_.end());
    for (Component* component : *components)
        if (component->isAlive() && component->enabledCalled_)
            guarded(component, [component] { component->onTransformChildrenChanged(); });
}

void World::parentChanged(SceneObject& object) {
    auto components = state_->componentLists.borrow();
    components->assign(object.components_.begin(), object.components_.end());
    for (Component* component : *components)
        if (component->isAlive() && component->enabledCalled_)
            guarded(component, [component] { component->onTransformParentChanged(); });
}

void World::reparent(Transform& child, Transform* parent) {
    SceneObject& object = *child.owner_;
    // Read before detach, which clears parent_.
    Transform* previous = child.parent_;
    detach(object);
    link(object, parent);
    refreshActivation(object);
    if (previous && previous->owner_->isAlive()) childrenChanged(*previous->owner_);
    if (parent) childrenChanged(*parent->owner_);
    parentChanged(object);
}

void World::detach(SceneObject& object) {
    Transform& child = object.transform_;
    if (child.parent_)
        std::erase(child.parent_->children_, &child);
    else if (!object.isTemplate_)
        objects_->removeRoot(object);
    child.parent_ = nullptr;
}

void World::moveSibling(Transform& child, std::size_t index) {
    SceneObject& object = *child.owner_;
    if (!child.parent_) {
        if (!object.isTemplate_) objects_->moveRoot(object, index);
        return;
    }
    auto& siblings = child.parent_->children_;
    std::erase(siblings, &child);
    // The index counts places after the removal. In A, B, C, D, moving A to 2 leaves B, C, D and
    // gives B, C, A, D; an index of 9 is cut to 3 and puts A last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), &child);
    childrenChanged(*child.parent_->owner_);
}

std::size_t World::rootIndex(const SceneObject& object) const { return objects_->rootIndex(object); }

}  // namespace engine
