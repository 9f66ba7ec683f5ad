/*
 * Registers VVDebug with the engine and sends a failed assertion to the network log, without
 * stopping the caller.
 */
#include "foundation/logging/VVDebug.hpp"

#include <string>

#include "engine/scene/Type.hpp"

namespace Tarnwick {

ENGINE_REGISTER(VVDebug);

void VVDebug::TraceAssert(bool expression, std::string_view message, const Context& context) {
    if (!expression) Logging::Log("Assertion failed: " + std::string(message), context);
}

}  // namespace Tarnwick
