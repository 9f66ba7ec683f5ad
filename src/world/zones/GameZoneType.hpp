#pragma once
#include <cstdint>
#include <span>

#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

/// The screen areas that zone-seeking movers fly to; the numbers are stored in content.
enum class GameZoneType : std::int32_t {
    any = 0,
    back = 1,
    midHorizontal = 2,
    front = 3,
    left = 4,
    midVertical = 5,
    right = 6,
    plus = 7,
    corners = 8,
    diagLeftToRight = 9,
    diagRightToLeft = 10,
    backSix = 11,
    frontSix = 12,
    leftSix = 13,
    rightSix = 14,
    backCenter = 15,
    backOuter = 16,
    midCenter = 17,
    midOuter = 18,
    frontCenter = 19,
    frontOuter = 20,
    backWall = 21,
    surrounded = 22,
    bossCenterZone = 23
};

std::span<const engine::EnumName> enumNames(GameZoneType);

}  // namespace zorbly
