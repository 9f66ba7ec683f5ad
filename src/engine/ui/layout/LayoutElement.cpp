/*
 * Answers what size an object wants along an axis, where 0 is width and anything else height. Each
 * question goes through one search over the object's enabled components that report sizes. Layout
 * groups and size fitters read these functions rather than asking a component directly.
 */
#include "engine/ui/layout/LayoutElement.hpp"

#include <algorithm>
#include <climits>

#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

ENGINE_REGISTER(LayoutElement);

void LayoutElement::describe(Type<LayoutElement>& type) {
    type.field<&LayoutElement::ignoreLayout>("ignoreLayout")
        .field<&LayoutElement::minWidth>("minWidth")
        .field<&LayoutElement::minHeight>("minHeight")
        .field<&LayoutElement::preferredWidth>("preferredWidth")
        .field<&LayoutElement::preferredHeight>("preferredHeight")
        .field<&LayoutElement::flexibleWidth>("flexibleWidth")
        .field<&LayoutElement::flexibleHeight>("flexibleHeight")
        .field<&LayoutElement::priority>("priority");
}

namespace layout {

namespace {
// With 80 at priority 0 and 50 at priority 1 the result is 50; with both at priority 1 it is 80.
template <class Read>
float valueOf(const RectTransform& rect, Read read) {
    int best = INT_MIN;
    float value = 0;
    for (Component* c : rect.sceneObject().components()) {
        const auto* input = engine::detail::fastCast<const LayoutInput>(c);
        if (!input || !c->enabled()) continue;
        const float v = read(*input);
        // A negative answer means no opinion, so a lower priority can still decide.
        if (v < 0) continue;
        const int priority = input->layoutPriority();
        if (priority > best || (priority == best && v > value)) value = v, best = priority;
    }
    return value;
}
}  // namespace

float minSize(const RectTransform& rect, int axis) {
    return valueOf(rect, [axis](const LayoutInput& i) { return i.minSize(axis); });
}

float preferredSize(const RectTransform& rect, int axis) {
    // Minimum and preferred may come from different components: a minimum of 60 with a preferred
    // size of 40 gives 60.
    return std::max(minSize(rect, axis),
                    valueOf(rect, [axis](const LayoutInput& i) { return i.preferredSize(axis); }));
}

float flexibleSize(const RectTransform& rect, int axis) {
    return valueOf(rect, [axis](const LayoutInput& i) { return i.flexibleSize(axis); });
}

bool ignored(const RectTransform& rect) {
    const LayoutElement* element = rect.getComponent<LayoutElement>();
    return element && element->enabled() && element->ignoreLayout;
}

}  // namespace layout
}  // namespace engine::ui
