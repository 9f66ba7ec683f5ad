/*
 * Sends a line to the current world's log, with the scene path of its context object when that
 * object is still alive.
 */
#include "foundation/logging/EngineConsole.hpp"

#include "engine/scene/World.hpp"

namespace Tarnwick::EngineConsole {
namespace {

// A component has no path of its own here, so it takes that of its scene object; anything else
// gives just its name.
std::string pathOf(const engine::Object& object) {
    if (auto* sceneObject = dynamic_cast<const engine::SceneObject*>(&object)) return sceneObject->path();
    if (auto* component = dynamic_cast<const engine::Component*>(&object))
        return component->sceneObject().path();
    return object.name();
}

}  // namespace

void write(engine::LogKind kind, std::string_view text, const engine::Ref<engine::Object>& context) {
    engine::World* world = engine::World::currentOrNull();
    if (!world) return;
    const engine::Object* object = context.get();
    if (object && object->isAlive())
        world->log().write(kind, text, pathOf(*object));
    else
        world->log().write(kind, text);
}

}  // namespace Tarnwick::EngineConsole
