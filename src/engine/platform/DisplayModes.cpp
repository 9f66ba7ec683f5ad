/*
 * Lists the first display's modes through SDL and works out the size of a launch window. Listing
 * gathers SDL's raw modes, takes the desktop's mode as the fallback and hands both to the tidying
 * step, so the result has at least one entry even when SDL video is not running.
 */
#include "engine/platform/DisplayModes.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

namespace {
constexpr double screenShare = 0.9;  // of the usable height, leaving room for the title bar

bool larger(const DisplayMode& a, const DisplayMode& b) {
    if (a.width != b.width) return a.width > b.width;
    if (a.height != b.height) return a.height > b.height;
    return a.refreshRate > b.refreshRate;
}

bool sdlVideoReady() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumVideoDisplays() > 0; }
}  // namespace

std::vector<DisplayMode> tidyDisplayModes(std::vector<DisplayMode> modes, DisplayMode fallback) {
    std::erase_if(modes, [](const DisplayMode& m) { return m.width <= 0 || m.height <= 0; });
    std::sort(modes.begin(), modes.end(), larger);
    // std::unique drops only neighbours; the sort compares all three fields, so equal modes are
    // side by side here.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    if (modes.empty()) modes.push_back(fallback);
    return modes;
}

DisplayMode desktopDisplayMode(DisplayMode fallback) {
    SDL_DisplayMode mode{};
    if (!sdlVideoReady() || SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return fallback;
    return {mode.w, mode.h, mode.refresh_rate};
}

std::vector<DisplayMode> listDisplayModes(DisplayMode fallback) {
    std::vector<DisplayMode> modes;
    const int count = sdlVideoReady() ? SDL_GetNumDisplayModes(0) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return tidyDisplayModes(std::move(modes), desktopDisplayMode(fallback));
}

// Starts from the height and turns to the width only when the result is too wide: 1920 by 1080
// gives 546 by 972, while 500 by 1000 first gives 506 by 900 and then 450 by 800.
DisplayMode fitPortrait(int width, int height) {
    int h = static_cast<int>(height * screenShare);
    int w = h * 9 / 16;
    if (w > width * screenShare) {
        w = static_cast<int>(width * screenShare);
        h = w * 16 / 9;
    }
    return {std::max(w, 1), std::max(h, 1), 0};
}

}  // namespace engine
