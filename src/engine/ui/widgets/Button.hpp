#pragma once
#include "engine/scene/Events.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine::ui {

/// A control that runs its one click list when clicked, when submitted while it is active and
/// interactable, and when code calls `click`.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    EventList onClick;

    /// Runs the click list now, whatever the button's state: for code and for wiring.
    void click();

    void onPointerClick(PointerEvent& event) override;
    void onSubmit(BaseEvent& event) override;

    static void describe(Type<Button>& type);
};

}  // namespace engine::ui
