#include "foundation/extensions/VVGuid.hpp"

#include <random>

namespace Tarnwick {

std::int32_t VVGuid::CreateGuid() {
    std::random_device entropy;
    return static_cast<std::int32_t>(entropy());
}

}  // namespace Tarnwick
