#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Value.hpp"

namespace engine {

class SceneObject;
class Collider;
class Transform;
namespace detail {
class Scheduler;
class UpdateLists;
}  // namespace detail

/// Base of behaviour attached to a scene object. The world calls the virtual steps below; a class
/// overrides only the ones it needs, and the world skips the update steps of classes that do not
/// override them. Any step may activate, deactivate, re-parent or destroy anything, its own object
/// included; the rest of the step still runs.
class Component : public Object {
public:
    SceneObject& sceneObject() const { return *object_; }
    Ref<SceneObject> objectRef() const;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Look-ups on the same object, matching base classes and interfaces.
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Routines hosted by this component.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutine(std::string_view name, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutine(std::string_view name);
    /// Stops the routines of this component only. Called from inside one of them, that step runs
    /// to its end; routines started after the call survive.
    void stopAllRoutines();

    // Timers: call an operation of this component by name after a delay of game time. They run on
    // inactive objects too, and `stopAllRoutines` leaves them alone.
    void invoke(std::string_view operation, double delay);
    void invokeRepeating(std::string_view operation, double delay, double period);
    bool isInvoking(std::string_view operation) const;
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();

    // Messages by name to this component's object (see SceneObject).
    void sendMessage(std::string_view operation, const Value& argument = {}) const;

    const TypeInfo* type() const override { return type_; }

    // The steps, in the order of a component's life. They are public so that the type registry
    // can see which a class declares; only the world calls them.
    virtual void awake() {}     // once, in the call that first activates it, fields already set
    virtual void onEnable() {}  // in every activation
    virtual void start() {}     // once, before its first update; start routines from here
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onTransformChildrenChanged() {}
    virtual void onTransformParentChanged() {}

    virtual void onApplicationPause(bool paused) { (void)paused; }
    virtual void onApplicationFocus(bool focused) { (void)focused; }
    virtual void onApplicationQuit() {}

    /// Editor gizmos: never called in play, draws into the world's gizmo sink.
    virtual void onDrawGizmos() {}

protected:
    Component() = default;

private:
    friend class World;
    friend class SceneObject;
    friend class detail::Scheduler;
    friend class detail::UpdateLists;
    bool canHostRoutines() const;
    void schedule(std::string_view operation, double delay, double period, bool repeating);

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;      // onEnable ran without a matching onDisable
    bool pendingDestroy_ = false;     // destroy() was asked for
    bool dying_ = false;              // its destruction has begun: no more callbacks but onDestroy
    std::uint32_t updateEntry_ = 0;   // its stamp in the update lists; 0 when not in them
    std::uint32_t firstRoutine_ = 0;  // its routines, a list through the scheduler's records
};

}  // namespace engine

#include "engine/scene/SceneObject.hpp"

inline engine::Transform& engine::Component::transform() const { return object_->transform(); }

template <class T>
T* engine::Component::getComponent() const {
    return object_->getComponent<T>();
}
template <class T>
T* engine::Component::getComponentInChildren(bool includeInactive) const {
    return object_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* engine::Component::getComponentInParent() const {
    return object_->getComponentInParent<T>();
}
