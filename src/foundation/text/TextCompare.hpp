#pragma once
#include <string_view>

namespace Tarnwick {

/// Orders texts as people read them: letters ignoring case first ("apple" before "Banana"), then
/// lower case before upper case. Negative, zero or positive.
int compareText(std::string_view a, std::string_view b);

/// Orders floats with NaN before every number and two NaN equal.
inline int compareFloat(float a, float b) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    return a != a ? (b != b ? 0 : -1) : 1;
}

}  // namespace Tarnwick
