/*
 * Reaches components by registered class name, so that the menus can read fields and run
 * operations without including the classes concerned. A name is first resolved to its type
 * information; an unknown name ends the search there with null, false or an empty value. Matching
 * goes through isA, so a component of a derived class answers to its base's name as well.
 */
#include "ui/GameLink.hpp"

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly::gamelink {

namespace {
// Accepts everything: the engine's own filter is left open because find compares registered types
// itself.
bool anyComponent(const engine::Component&) { return true; }
}  // namespace

engine::Component* find(std::string_view className) {
    const engine::TypeInfo* wanted = engine::TypeInfo::find(className);
    if (!wanted) return nullptr;
    auto all = engine::World::current().componentsMatching(typeid(engine::Component), &anyComponent);
    for (engine::Component* component : all)
        if (component->type() && component->type()->isA(*wanted) &&
            component->sceneObject().isActiveInHierarchy())
            return component;
    return nullptr;
}

// Unlike find, this takes inactive components too. The walk starts at the object's own transform,
// so the object is tried before its parent.
engine::Component* findInParents(const engine::SceneObject& object, std::string_view className) {
    const engine::TypeInfo* wanted = engine::TypeInfo::find(className);
    if (!wanted) return nullptr;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        for (engine::Component* component : t->sceneObject().components())
            if (component->type() && component->type()->isA(*wanted)) return component;
    return nullptr;
}

namespace {

// Target may be null, which lets call hand over find's result unchecked. A target that isn't null
// must have a type; both callers pass only components whose type was tested.
bool invoke(engine::Component* target, std::string_view operation, const engine::Value& argument) {
    if (!target) return false;
    const engine::OperationInfo* op = target->type()->findOperation(operation);
    if (!op) return false;
    op->invoke(*target, argument);
    return true;
}

}  // namespace

bool call(std::string_view className, std::string_view operation, const engine::Value& argument) {
    return invoke(find(className), operation, argument);
}

// The first component of the class decides: if its type lacks the operation the result is false,
// and later ones aren't tried.
bool callOn(engine::SceneObject& object, std::string_view className, std::string_view operation,
            const engine::Value& argument) {
    const engine::TypeInfo* wanted = engine::TypeInfo::find(className);
    if (!wanted) return false;
    for (engine::Component* component : object.components())
        if (component->type() && component->type()->isA(*wanted))
            return invoke(component, operation, argument);
    return false;
}

engine::Value field(std::string_view className, std::string_view fieldName) {
    engine::Component* target = find(className);
    const engine::FieldInfo* info = target ? target->type()->findField(fieldName) : nullptr;
    return info ? info->get(static_cast<engine::Object*>(target)) : engine::Value{};
}

bool callRunController(std::string_view operation, const engine::Value& argument) {
    if (call("GameController", operation, argument)) return true;
    Tarnwick::VDebug::LogError("[MENUS] The run controller cannot " + std::string(operation));
    return false;
}

}  // namespace zorbly::gamelink
