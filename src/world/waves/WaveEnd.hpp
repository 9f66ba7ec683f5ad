#pragma once
#include "game/playlist/DifficultyCountType.hpp"
#include "world/waves/WaveTypes.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// When a wave is over: its trigger and the thresholds of it, each moved by a difficulty count. A
/// wave is authored with one, and the wave slot of a mission that plays it stamps its own over it.
struct WaveEnd {
    WaveEndTriggerType waveEndTriggerType = WaveEndTriggerType::timedWave;
    float waveTime = 5;  // seconds
    float waveTimeDifficultyFactor = 0;
    DifficultyCountType waveTimeDifficultyCountType = DifficultyCountType::missionCount;
    bool shortcutWaveTimeForZeroEnemies = true;
    int minimumUnits = 0;
    float minimumUnitsDifficultyFactor = 0;
    DifficultyCountType minimumUnitsDifficultyCountType = DifficultyCountType::missionCount;
    float minimumHealth = 0;
    float minimumHealthDifficultyFactor = 0;
    DifficultyCountType minimumHealthDifficultyCountType = DifficultyCountType::missionCount;
    bool forceExit = false;  // the enemies still about are sent away at the end
    float maxWaveTime = -1;  // seconds; negative: no limit

    /// Adds these fields, in this order, to the description of a class that holds them.
    template <class T>
    static void describeFields(engine::Type<T>& type);
};

}  // namespace zorbly
