#pragma once
#include <exception>
#include <vector>

#include "engine/scene/ComponentCast.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/ScratchLists.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine::ui {

/// Whether `object` carries an active and enabled handler of kind H.
template <class H>
bool hasHandler(const SceneObject& object) {
    if (!object.isActiveInHierarchy()) return false;
    for (Component* c : object.components())
        if (c->enabled() && engine::detail::fastCast<H>(c)) return true;
    return false;
}

/// The nearest object from `from` up that handles H, or null.
template <class H>
SceneObject* handlerOf(SceneObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (hasHandler<H>(t->sceneObject())) return &t->sceneObject();
    return nullptr;
}

/// Calls every active, enabled handler of kind H on `target`; a failure in one is logged with its
/// object and the rest still run. Returns whether there was a handler.
template <class H, class E>
bool execute(SceneObject* target, void (H::*call)(E&), E& event) {
    if (!target || !hasHandler<H>(*target)) return false;
    // A handler may add, remove or destroy components: walk a copy, and skip the dead.
    // The copies are kept from event to event, one for each depth of events sent from handlers:
    // a drag sends one every frame.
    thread_local engine::detail::ScratchLists<Ref<Component>> copies;
    auto lease = copies.borrow();
    std::vector<Ref<Component>>& handlers = *lease;
    handlers.assign(target->components().begin(), target->components().end());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        H* handler = engine::detail::fastCast<H>(c);
        if (!handler || !c->isActiveAndEnabled()) continue;
        try {
            (handler->*call)(event);
        } catch (...) {
            c->world().reportFailure(c, std::current_exception());
        }
    }
    return true;
}

/// Sends the event to the nearest handler from `from` up; returns that object, or null.
template <class H, class E>
SceneObject* executeHierarchy(SceneObject* from, void (H::*call)(E&), E& event) {
    SceneObject* target = handlerOf<H>(from);
    execute(target, call, event);
    return target;
}

}  // namespace engine::ui
