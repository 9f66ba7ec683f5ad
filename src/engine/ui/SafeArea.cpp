/*
 * Pins one axis of the anchors to the safe area's share of the screen, then clears the size delta
 * and the anchored position on that axis. The layout pass calls it once for each axis.
 */
#include "engine/ui/SafeArea.hpp"

#include "engine/platform/Screen.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_REGISTER(SafeArea);

void SafeArea::describe(Type<SafeArea>&) {}

void SafeArea::setLayout(int axis) {
    RectTransform* rect = getComponent<RectTransform>();
    const Screen& screen = Screen::current();
    const float size = static_cast<float>(axis == 0 ? screen.width : screen.height);
    if (!rect || size <= 0) return;
    const Rect safe = screen.safeArea.value_or(
        Rect(0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)));
    // On a screen 1000 high, a safe area from 50 to 950 gives anchors 0.05 and 0.95.
    rect->anchorMin[axis] = (axis == 0 ? safe.xMin() : safe.yMin()) / size;
    rect->anchorMax[axis] = (axis == 0 ? safe.xMax() : safe.yMax()) / size;
    rect->sizeDelta[axis] = 0;
    // Read as a whole so that the other axis is written back unchanged.
    Vector2 position = rect->anchoredPosition();
    position[axis] = 0;
    rect->setAnchoredPosition(position);
}

}  // namespace engine::ui
