/*
 * Builds the shared clock on the first call, and its constructor starts it.
 */
#include "math/time/VVTime.hpp"

namespace Tarnwick {

VVTime& VVTime::instance() {
    static VVTime shared;
    return shared;
}

}  // namespace Tarnwick
