/*
 * Builds and throws the error for an empty reference, naming its type without the qualification.
 */
#include "engine/scene/Ref.hpp"

#include <fmt/format.h>

#include "engine/scene/Type.hpp"

namespace engine {

void throwMissingReference(const char* typeName) {
    throw MissingReference(fmt::format("a reference to {} reads as none", detail::unqualifiedName(typeName)));
}

}  // namespace engine
