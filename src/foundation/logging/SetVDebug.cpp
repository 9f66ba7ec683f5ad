/*
 * Registers the component and describes its log level field to the engine's type system.
 */
#include "foundation/logging/SetVDebug.hpp"

#include "engine/scene/Type.hpp"

namespace Tarnwick {

ENGINE_REGISTER(SetVDebug);

void SetVDebug::describe(engine::Type<SetVDebug>& type) {
    type.field<&SetVDebug::buildTimeLogLevel>("buildTimeLogLevel");
}

}  // namespace Tarnwick
