/*
 * Registers the end-of-wave fields once for the two classes that hold them, so a wave and a
 * mission's wave slot describe the same names in the same order.
 */
#include "world/waves/WaveEnd.hpp"

#include "engine/scene/Type.hpp"
#include "world/waves/MissionDefinition.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace zorbly {

template <class T>
void WaveEnd::describeFields(engine::Type<T>& type) {
    // The type depends on T, so each chained call needs the template keyword to parse.
    type.template field<&WaveEnd::waveEndTriggerType>("waveEndTriggerType")
        .template field<&WaveEnd::waveTime>("waveTime")
        .template field<&WaveEnd::waveTimeDifficultyFactor>("waveTimeDifficultyFactor")
        .template field<&WaveEnd::waveTimeDifficultyCountType>("waveTimeDifficultyCountType")
        .template field<&WaveEnd::shortcutWaveTimeForZeroEnemies>("shortcutWaveTimeForZeroEnemies")
        .template field<&WaveEnd::minimumUnits>("minimumUnits")
        .template field<&WaveEnd::minimumUnitsDifficultyFactor>("minimumUnitsDifficultyFactor")
        .template field<&WaveEnd::minimumUnitsDifficultyCountType>("minimumUnitsDifficultyCountType")
        .template field<&WaveEnd::minimumHealth>("minimumHealth")
        .template field<&WaveEnd::minimumHealthDifficultyFactor>("minimumHealthDifficultyFactor")
        .template field<&WaveEnd::minimumHealthDifficultyCountType>("minimumHealthDifficultyCountType")
        .template field<&WaveEnd::forceExit>("forceExit")
        .template field<&WaveEnd::maxWaveTime>("maxWaveTime");
}

// The template body is visible only in this source file, so both users are instantiated here; a
// further class that holds a WaveEnd needs its own line or fails to link.
template void WaveEnd::describeFields(engine::Type<WaveDefinition>& type);
template void WaveEnd::describeFields(engine::Type<WaveList>& type);

}  // namespace zorbly
