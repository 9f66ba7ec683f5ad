#pragma once
#include <functional>
#include <string_view>

namespace zorbly::missionHooks {

/// What a mission asks of the daily missions before each wave: the name for their log, and the
/// reseeding of the wave stream while a dated mission plays. The scene's calendar answers; a test
/// may install its own answer.
using WaveWillPlay = std::function<void(std::string_view waveName)>;
void install(WaveWillPlay hook);
void waveWillPlay(std::string_view waveName);

}  // namespace zorbly::missionHooks
