#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Value.hpp"

namespace engine {

class Component;
class TypeInfo;
namespace detail {
class ObjectRegistry;
}

/// An object in a scene (or in a template): a name, one tag, one layer, a transform, ordered
/// children and ordered components.
class SceneObject final : public Object {
public:
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    /// Its own flag; `isActiveInHierarchy` also needs every ancestor active and not a template.
    bool isActive() const { return activeSelf_; }
    bool isActiveInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// True for the objects of templates, which are never in the scene and never wake.
    bool isTemplate() const { return isTemplate_; }
    /// Survives the replacement of the scene by the next one.
    void keepAcrossScenes();
    /// The path from the root, "/Menus/Pause/Resume", for logs and look-ups.
    std::string path() const;

    // Components, in order.
    std::span<Component* const> components() const { return components_; }
    /// Which trigger events some component of it handles: bit 0 the entering, 1 the stay, 2 the
    /// leaving, so that the contacts pass by an object that handles none.
    std::uint8_t triggerHandlers() const { return triggerHandlers_; }
    template <class T>
    T& addComponent();
    Component& addComponent(const TypeInfo& type);

    // Look-ups matching base classes and interfaces; none allocates.
    template <class T>
    T* getComponent() const;
    template <class T>
    void getComponents(std::vector<T*>& out) const;
    /// Itself first, then depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// Itself first, then its ancestors.
    template <class T>
    T* getComponentInParent() const;

    // Messages: call the operation of that name, inherited and virtual ones included, on every
    // component in order, at once. No receiver is no error. The addressed object gets it even
    // when inactive; a broadcast goes on to active descendants, an upward message to ancestors.
    void sendMessage(std::string_view operation, const Value& argument = {});
    void broadcastMessage(std::string_view operation, const Value& argument = {});
    void sendMessageUpwards(std::string_view operation, const Value& argument = {});

    ~SceneObject() override;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend class detail::ObjectRegistry;
    explicit SceneObject(std::string_view name);
    struct CopyTag {};
    SceneObject(const SceneObject& original, CopyTag);  // a copy's: the original's name, nothing else
    void nameDidChange(std::string_view previous) override;
    void attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void countTriggerHandlers();
    // Look-ups below a template read it as it will be copied: its own flags decide.
    bool isSearchable(bool includeInactive) const {
        return includeInactive || activeInHierarchy_ || (isTemplate_ && activeSelf_);
    }

    // What an event to the object reads first, side by side: its flags and its components.
    int layer_ = 0;
    std::uint8_t triggerHandlers_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool keepAcrossScenes_ = false;
    bool pendingDestroy_ = false;
    bool dying_ = false;                         // its destruction has begun
    bool indexed_ = false;                       // in the world's indexes of names and tags
    detail::ObjectList<Component*> components_;  // owned: freed with the object, or when destroyed alone
    std::string tag_ = "Untagged";
    Transform transform_{*this};
    // Positions in the world's indexes, for removal in constant time.
    std::uint32_t registryIndex_ = 0;
    std::uint32_t rootIndex_ = 0;
    std::uint32_t nameIndex_ = 0;
    std::uint32_t tagIndex_ = 0;
};

}  // namespace engine

// Components and the type registry complete the templates below.
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentCast.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

template <class T>
T& SceneObject::addComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    attach(std::move(component), Type<T>::info());
    return added;
}

template <class T>
T* SceneObject::getComponent() const {
    for (Component* c : components_)
        if (auto* t = detail::fastCast<T>(c)) return t;
    return nullptr;
}

template <class T>
void SceneObject::getComponents(std::vector<T*>& out) const {
    for (Component* c : components_)
        if (auto* t = detail::fastCast<T>(c)) out.push_back(t);
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!isSearchable(includeInactive)) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
        if (T* t = child->sceneObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!isSearchable(includeInactive)) return;
    getComponents<T>(out);
    for (Transform* child : transform_.children())
        child->sceneObject().getComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->sceneObject().getComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
