/*
 * Scrolls the panel's list just far enough to show a newly selected control. The distance is
 * worked out as a change in normalized position and then animated, with an earlier animation
 * stopped first so that two never drive the same scroll rect.
 */
#include "ui/navigation/PanelUINavigation.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

void PanelUINavigation::followWithScroll(Control& control) {
    if (!autoScrollRect) return;
    const float delta = VerticalScrollDeltaToCoverElement(*autoScrollRect, control.sceneObject());
    if (delta == 0) return;
    cancelAutoScroll();
    engine::Ref<engine::ui::ScrollRect> scroll = autoScrollRect;
    const float base = scroll->normalizedPosition(1);
    autoScrollRoutine = AnimationHelper::lerpMe(
        this, autoScrollDuration,
        [scroll, base, delta](float v) {
            // Each step is set from the fixed base, so errors do not add up. The reference is
            // tested because the scroll rect may go before the animation ends.
            if (scroll) scroll->setNormalizedPosition(1, base + delta * v);
        },
        nullptr, AnimationHelper::Instance()->easeOut);
}

float PanelUINavigation::VerticalScrollDeltaToCoverElement(engine::ui::ScrollRect& scroll,
                                                           engine::SceneObject& element) {
    if (!scroll.content) return 0;
    const engine::Transform* t = &element.transform();
    while (t->parent() && t->parent() != &scroll.content->transform()) t = t->parent();
    // An element outside the content cannot be scrolled into view.
    if (t->parent() != &scroll.content->transform()) return 0;
    auto* viewport =
        scroll.viewport ? scroll.viewport.get() : scroll.getComponent<engine::ui::RectTransform>();
    auto* rect = element.getComponent<engine::ui::RectTransform>();
    if (!viewport || !rect) return 0;
    const float ch = scroll.content->rect().height, vh = viewport->rect().height;
    if (ch - vh <= 0) return 0;
    const auto corners = rect->worldCorners();
    const engine::Vector2 bottom = viewport->worldToLocal(corners[0]);
    const engine::Vector2 top = viewport->worldToLocal(corners[1]);
    // Half heights take the viewport's origin as its centre. With content 1000 and viewport 400
    // high, a top edge at 260 is 60 too high and gives 60 / 600 = 0.1.
    const float above = top.y - 0.5f * vh;
    if (above > 0) return above / (ch - vh);
    const float below = bottom.y + 0.5f * vh;
    if (below < 0) return below / (ch - vh);
    return 0;
}

void PanelUINavigation::cancelAutoScroll() {
    if (autoScrollRoutine) stopRoutine(autoScrollRoutine);
    autoScrollRoutine = {};
}

}  // namespace zorbly
