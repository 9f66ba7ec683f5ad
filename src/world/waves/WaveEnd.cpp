#include "world/waves/WaveEnd.hpp"

#include "engine/scene/Type.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {

template <class T>
void WaveEnd::describeFields(engine::Type<T>& type) {
    type.template field<&WaveEnd::waveEndTriggerType>("waveEndTriggerType");
    describeDifficultyScaled<&WaveEnd::waveTime>(type, "waveTime");
    type.template field<&WaveEnd::shortcutWaveTimeForZeroEnemies>("shortcutWaveTimeForZeroEnemies");
    describeDifficultyScaled<&WaveEnd::minimumUnits>(type, "minimumUnits");
    describeDifficultyScaled<&WaveEnd::minimumHealth>(type, "minimumHealth");
    type.template field<&WaveEnd::forceExit>("forceExit")
        .template field<&WaveEnd::maxWaveTime>("maxWaveTime");
}

template void WaveEnd::describeFields(engine::Type<WaveDefinition>& type);
template void WaveEnd::describeFields(engine::Type<WaveList>& type);

}  // namespace zorbly
