#include "world/waves/MissionHooks.hpp"

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "goals/missions/DailyMissionController.hpp"

namespace zorbly::missionHooks {

namespace {
const engine::PerWorld<WaveWillPlay> installed;
}

void install(WaveWillPlay hook) { *installed = std::move(hook); }

// The calendar in the scene answers unless a test installs its own answer.
void waveWillPlay(std::string_view waveName) {
    if (*installed) return (*installed)(waveName);
    if (DailyMissionController* calendar =
            engine::World::current().findObjectOfType<DailyMissionController>()) {
        calendar->LogNewWaveName(waveName);
        calendar->SetPRNGsForNextWave();
    }
}

}  // namespace zorbly::missionHooks
