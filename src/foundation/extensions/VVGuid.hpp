#pragma once
#include <cstdint>

namespace Tarnwick {

/// Random 32-bit identifiers, from the machine's entropy rather than any game stream.
class VVGuid {
public:
    static std::int32_t CreateGuid();
};

}  // namespace Tarnwick
