/*
 * Names the play counters a difficulty value can follow; PlaylistController::valueForCountType
 * turns a choice into its number, and enumNames pairs each value with its text.
 */
#pragma once
#include <cstdint>
#include <span>

#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

/// Which play counter a difficulty value follows.
enum class DifficultyCountType : std::int32_t {
    waveCount = 0,
    missionCount = 1,
    questCount = 2,
    enemyCount = 3
};

inline std::span<const engine::EnumName> enumNames(DifficultyCountType) {
    static constexpr engine::EnumName names[] = {
        {"waveCount", 0}, {"missionCount", 1}, {"questCount", 2}, {"enemyCount", 3}};
    return names;
}

}  // namespace zorbly
