#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/InWorld.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/logging/VDebug.hpp"

namespace Tarnwick {

/// Where `SingletonScript` looks when the scene has no active component of a type: the menu
/// hierarchy, whose panels wait inactive. The game installs the look-up of its menu root; it
/// answers none while there is no menu, and is asked again on the next access.
class SingletonSearch {
public:
    using MenuRoot = std::function<engine::SceneObject*()>;
    static void setMenuRoot(MenuRoot find) { *menuRoot_ = std::move(find); }
    static engine::SceneObject* menuRoot() { return *menuRoot_ ? (*menuRoot_)() : nullptr; }

private:
    static inline const engine::PerWorld<MenuRoot> menuRoot_;
};

/// Base of the game's scene managers reached through `T::instance()`: the first active T in the
/// scene, or else the first T under the menu root, inactive ones included. A failed look-up is
/// logged and repeated on the next access; a found one is kept until it is destroyed.
template <class T>
class SingletonScript : public engine::Component {
public:
    static engine::Ref<T> instance() {
        engine::Ref<T>& cached = *sharedInstance_;
        if (cached) return cached;
        cached = lookUp();
        if (!cached) VDebug::LogError("Could not locate a " + typeName() + ". Add one to the scene.");
        return cached;
    }

private:
    static T* lookUp() {
        if (T* found = engine::findObjectOfType<T>()) return found;
        engine::SceneObject* menu = SingletonSearch::menuRoot();
        return menu ? menu->getComponentInChildren<T>(true) : nullptr;
    }
    static std::string typeName() { return engine::Type<T>::info().name(); }

    static inline const engine::PerWorld<engine::Ref<T>> sharedInstance_;
};

}  // namespace Tarnwick
