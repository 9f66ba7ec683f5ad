#pragma once
#include <cstdint>
#include <span>

#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

/// How a chooser step picks its mission.
enum class MultiListType : std::int32_t {
    list = 0,
    lootTable = 1,
    tags = 2,
    chunkedLootTable = 3,
    lootBag = 4,
    chunkedLootBag = 5
};
std::span<const engine::EnumName> enumNames(MultiListType);

}  // namespace zorbly
