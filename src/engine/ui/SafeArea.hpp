#pragma once
#include "engine/scene/Component.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

/// Keeps its rectangle over the safe area of the screen, clear of notches and rounded corners:
/// its anchors follow the safe area's share of the screen, with no offsets. Meant for a child of
/// a screen canvas that covers the screen.
class SafeArea : public Component, public LayoutController {
public:
    void setLayout(int axis) override;
    bool controlsOwnRect() const override { return true; }

    static void describe(Type<SafeArea>& type);
};

}  // namespace engine::ui
