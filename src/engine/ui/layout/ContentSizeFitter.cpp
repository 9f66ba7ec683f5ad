/*
 * Sets its object's own rectangle, one axis at a time, to the minimum or preferred size its
 * components report; an unconstrained axis is left alone.
 */
#include "engine/ui/layout/ContentSizeFitter.hpp"

#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/LayoutElement.hpp"

namespace engine::ui {

ENGINE_REGISTER(ContentSizeFitter);

void ContentSizeFitter::describe(Type<ContentSizeFitter>& type) {
    type.field<&ContentSizeFitter::horizontalFit>("horizontalFit")
        .field<&ContentSizeFitter::verticalFit>("verticalFit");
}

void ContentSizeFitter::setLayout(int axis) {
    RectTransform* rect = getComponent<RectTransform>();
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (!rect || fit == FitMode::unconstrained) return;
    // The preferred size already includes the minimum, so neither mode goes below it.
    const float size =
        fit == FitMode::minSize ? layout::minSize(*rect, axis) : layout::preferredSize(*rect, axis);
    rect->setSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
