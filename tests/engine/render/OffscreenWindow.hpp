#pragma once
#include <cstdlib>
#include <memory>

#include "engine/platform/Window.hpp"

namespace rendertest {

/// A hidden window on SDL's off-screen driver, shared by the pixel tests of one program: they need
/// no display, and Mesa draws in software.
inline engine::Window& offscreenWindow() {
    static std::unique_ptr<engine::Window> window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions options;
        options.placement = {64, 64, false};
        options.visible = false;
        options.vSyncCount = 0;
        return std::make_unique<engine::Window>(options);
    }();
    return *window;
}

}  // namespace rendertest
