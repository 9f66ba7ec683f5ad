/*
 * Returns the current screen's width and height, converted to floats, each time it is called.
 */
#include "foundation/extensions/ScreenExtensions.hpp"

#include "engine/platform/Screen.hpp"

namespace Tarnwick {

engine::Vector2 ScreenExtensions::ScreenSize() {
    const engine::Screen& screen = engine::Screen::current();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace Tarnwick
