#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/InWorld.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Tarnwick {

/// A component that is set up once as the one instance of its kind.
class ISingletonComponent {
public:
    virtual ~ISingletonComponent() = default;
    virtual void InitSingleton() = 0;
};

/// Base of components of which one instance is placed: the first to be created registers itself
/// and gets `InitSingleton` once; any later one destroys its own object. Destroying the registered
/// one clears the registration. Derived classes that override `awake` or `onDestroy` call these.
template <class T>
class SingletonComponent : public engine::Component, public ISingletonComponent {
public:
    /// The registered instance, without searching.
    static engine::Ref<T> instance() { return state_->instance; }
    /// The registered instance; until one is registered the scene is searched once.
    static engine::Ref<T> Instance() {
        State& s = *state_;
        if (!s.initialised && !s.instance) {
            if (T* found = engine::findObjectOfType<T>()) registerInstance(*found);
        }
        s.initialised = true;
        return s.instance;
    }
    /// Replaces the registered instance; whether the scene was searched stays as it was.
    static void setInstance(T* value) { state_->instance = value; }

    void InitSingleton() override {}

    void awake() override {
        State& s = *state_;
        if (!s.instance)
            registerInstance(static_cast<T&>(*this));
        else if (s.instance.get() != this)
            engine::destroyAtFrameEnd(sceneObject());
    }

    void onDestroy() override {
        State& s = *state_;
        if (s.instance && s.instance.get() != this) return;  // a duplicate
        s.instance = nullptr;
        s.initialised = false;
    }

private:
    struct State {
        engine::Ref<T> instance;
        bool initialised = false;
    };

    static void registerInstance(T& component) {
        state_->instance = &component;
        component.InitSingleton();
    }

    static inline const engine::PerWorld<State> state_;
};

}  // namespace Tarnwick
