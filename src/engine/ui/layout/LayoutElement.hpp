#pragma once
#include "engine/scene/Component.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

class RectTransform;

/// Gives an object's sizes to the layout above it, over those of its graphics; a negative value
/// leaves that one to them. `ignoreLayout` takes it out of the layout altogether.
class LayoutElement : public Component, public LayoutInput {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }

    static void describe(Type<LayoutElement>& type);
};

/// The sizes a layout reads from an object: of its parts with an opinion, the highest priority's,
/// the largest among equals; none gives 0.
namespace layout {
float minSize(const RectTransform& rect, int axis);
float preferredSize(const RectTransform& rect, int axis);  // never below the minimum
float flexibleSize(const RectTransform& rect, int axis);
bool ignored(const RectTransform& rect);
}  // namespace layout

}  // namespace engine::ui
