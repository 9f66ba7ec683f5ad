#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Bounds.hpp"
#include "engine/values/Color.hpp"

namespace Tarnwick {

/// Colours as delimited byte text, approximate comparison, colours of positions in a box and
/// cubes of graded colours.
class ColorExtensions {
public:
    /// Bytes truncated, not rounded: 0.5 writes 127.
    static std::string ColorToString(engine::Color c, char delimiter);
    /// Clear black, with an error logged, for fewer than four pieces; a bad piece logs and leaves 0.
    static engine::Color StringToColor(std::string_view str, char delimiter);
    static bool Approximately(engine::Color a, engine::Color b);
    static bool Approximately(engine::Color32 a, engine::Color32 b);
    /// The position mapped onto 0..1 per axis, not clamped.
    static engine::Color GetColorFromPositionInBounds(engine::Vector3 v, const engine::Bounds& b);
    /// [i][j][k] = (1 - i / val, 1 - j / val, 1 - k / val); empty for a size of 0 or less.
    static std::vector<std::vector<std::vector<engine::Color>>> GetColorCube(int val);
    /// A channel as a byte: clamped, then truncated.
    static int ToByte(float channel);
};

}  // namespace Tarnwick
