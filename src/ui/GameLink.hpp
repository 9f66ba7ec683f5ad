#pragma once
#include <string_view>

#include "engine/scene/Value.hpp"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace zorbly::gamelink {

/// The scene's first active component of the registered class of that name, or none.
engine::Component* find(std::string_view className);

/// The first component of that class on the object or its ancestors, nearest first, or none.
engine::Component* findInParents(const engine::SceneObject& object, std::string_view className);

/// Calls an operation that another part of the game registers on its class, on the scene's first
/// such component. False, and nothing done, when the scene has none or the class lacks it.
bool call(std::string_view className, std::string_view operation, const engine::Value& argument = {});

/// The same on the first component of that class on one object.
bool callOn(engine::SceneObject& object, std::string_view className, std::string_view operation,
            const engine::Value& argument = {});

/// A field of the scene's first component of that class, or none.
engine::Value field(std::string_view className, std::string_view fieldName);

/// The same on the game's run controller, logging when it cannot be reached.
bool callRunController(std::string_view operation, const engine::Value& argument = {});

}  // namespace zorbly::gamelink
