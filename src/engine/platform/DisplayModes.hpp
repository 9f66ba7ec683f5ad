#pragma once
#include <vector>

namespace engine {

/// A resolution the display offers, in pixels, with its refresh rate in hertz (0 when unknown).
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const DisplayMode&) const = default;
};

/// The display's modes, largest first, without duplicates or empty sizes. Never empty: with no
/// real display (the off-screen driver) it holds the desktop's size, or `fallback`.
std::vector<DisplayMode> listDisplayModes(DisplayMode fallback = {1080, 1920, 60});
/// The desktop's current mode; `fallback` where the driver knows none.
DisplayMode desktopDisplayMode(DisplayMode fallback = {1080, 1920, 60});

/// Cleans a raw list of modes: drops empty sizes and duplicates, orders largest first, and falls
/// back to `fallback` when nothing is left.
std::vector<DisplayMode> tidyDisplayModes(std::vector<DisplayMode> modes, DisplayMode fallback);

/// The largest portrait 9:16 window that fits inside a usable area of `width` by `height` with a
/// margin, so that it is whole on the screen at launch.
DisplayMode fitPortrait(int width, int height);

}  // namespace engine
