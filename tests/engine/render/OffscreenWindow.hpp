#pragma once
#include <cstdlib>

#include "engine/platform/Window.hpp"

namespace rendertest {

/// A hidden window on SDL's off-screen driver, shared by the pixel tests of one program: they need
/// no display, and Mesa draws in software. It is never closed: closing unloads the GL driver, which
/// would leave what the driver keeps for the process looking like leaks.
inline engine::Window& offscreenWindow() {
    static engine::Window* window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions options;
        options.placement = {64, 64, false};
        options.visible = false;
        options.vSyncCount = 0;
        return new engine::Window(options);
    }();
    return *window;
}

}  // namespace rendertest
