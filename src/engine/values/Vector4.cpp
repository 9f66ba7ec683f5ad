/*
 * Forwards Vector4's stepping towards a target to the shared detail function.
 */
#include "engine/values/Vector4.hpp"

#include "engine/values/VectorAlgorithms.hpp"

namespace engine {

Vector4 Vector4::moveTowards(Vector4 current, Vector4 target, float maxDistance) {
    return detail::moveTowards(current, target, maxDistance);
}

}  // namespace engine
