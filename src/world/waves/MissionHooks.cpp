#include "world/waves/MissionHooks.hpp"

#include "engine/scene/PerWorld.hpp"

namespace zorbly::missionHooks {

namespace {
const engine::PerWorld<WaveWillPlay> installed;
}

void install(WaveWillPlay hook) { *installed = std::move(hook); }

void waveWillPlay(std::string_view waveName) {
    if (*installed) (*installed)(waveName);
}

}  // namespace zorbly::missionHooks
