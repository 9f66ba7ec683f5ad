#include "game/playlist/PlaylistNeighbours.hpp"

namespace zorbly::playlist {

// No analytics service is in the game yet.
void logEventWithInt(std::string_view, std::string_view, int) {}

}  // namespace zorbly::playlist
