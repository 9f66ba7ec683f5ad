/*
 * Registers the list component with the engine's type system and exposes `templates` by name.
 */
#include "world/factory/ListOfTemplates.hpp"

#include "engine/scene/Type.hpp"

namespace zorbly {

ENGINE_REGISTER(ListOfTemplates);

void ListOfTemplates::describe(engine::Type<ListOfTemplates>& type) {
    type.field<&ListOfTemplates::templates>("templates");
}

}  // namespace zorbly
