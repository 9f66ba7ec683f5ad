#pragma once
#include <string_view>

namespace zorbly::playlist {

// What the playlist and the difficulty levels ask of analytics and the daily missions, in one place.

/// A publisher analytics event with one whole-number parameter.
void logEventWithInt(std::string_view event, std::string_view parameter, int value);

}  // namespace zorbly::playlist
