/*
 * Registers the placeholder component and exposes `templateKey`, which
 * ObjectFactory::fillTemplate() reads to choose the copy.
 */
#include "world/factory/ObjectTemplate.hpp"

#include "engine/scene/Type.hpp"

namespace zorbly {

ENGINE_REGISTER(ObjectTemplate);

void ObjectTemplate::describe(engine::Type<ObjectTemplate>& type) {
    type.field<&ObjectTemplate::templateKey>("templateKey");
}

}  // namespace zorbly
