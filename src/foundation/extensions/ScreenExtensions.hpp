#pragma once
#include "engine/values/Vector2.hpp"

namespace Tarnwick {

/// The screen's size as a vector.
class ScreenExtensions {
public:
    /// Width and height in pixels.
    static engine::Vector2 ScreenSize();
};

}  // namespace Tarnwick
