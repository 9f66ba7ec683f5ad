/*
 * Keeps one Screen per world and routes size requests to the installed callback, or into the
 * fields when there is none.
 */
#include "engine/platform/Screen.hpp"

#include "engine/scene/PerWorld.hpp"

namespace engine {

namespace {
const PerWorld<Screen> screens;
}

void Screen::setResolution(int newWidth, int newHeight, bool newFullScreen) {
    // The fields are left as they are on this path.
    if (resize) return resize(newWidth, newHeight, newFullScreen);
    width = newWidth;
    height = newHeight;
    fullScreen = newFullScreen;
}

Screen& Screen::current() { return screens.get(); }

}  // namespace engine
