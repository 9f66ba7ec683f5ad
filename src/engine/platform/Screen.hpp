#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/DisplayModes.hpp"
#include "engine/values/Rect.hpp"

namespace engine {

/// The screen as the game sees it: its size in pixels, full screen, the display's modes, and the
/// wishes for frame rate, vertical sync and antialiasing. The window keeps it true while there is
/// one; with none (tests) it holds what it was given, so the game behaves the same drawn or not.
struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 96;
    bool fullScreen = false;
    bool hasFocus = true;
    std::vector<DisplayMode> resolutions{{1080, 1920, 60}};
    DisplayMode currentResolution{1080, 1920, 60};  // the desktop's

    int targetFrameRate = -1;  // 0 or less: as the display
    int vSyncCount = 1;
    int antialiasing = 0;  // samples per pixel: 0, 2, 4 or 8
    /// The part clear of notches and rounded corners, in pixels from the bottom left; none for
    /// the whole screen.
    std::optional<Rect> safeArea;

    /// Asks for a new window size and full-screen state; without a window it only records them.
    void setResolution(int newWidth, int newHeight, bool newFullScreen);
    /// Installed by the program to move the real window.
    std::function<void(int, int, bool)> resize;

    /// The current world's screen.
    static Screen& current();
};

}  // namespace engine
