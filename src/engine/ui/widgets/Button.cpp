/*
 * A pointer click and a submit pass the same state check, mark the event used and end in `click`,
 * which raises the list unchecked.
 */
#include "engine/ui/widgets/Button.hpp"

#include "engine/scene/Type.hpp"

namespace engine::ui {

ENGINE_REGISTER(Button);

void Button::describe(Type<Button>& type) {
    type.field<&Button::onClick>("onClick").operation<&Button::click>("click");
}

void Button::click() { onClick.raise(); }

void Button::onPointerClick(PointerEvent& event) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    event.used = true;
    click();
}

void Button::onSubmit(BaseEvent& event) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    event.used = true;
    click();
    // No pointer goes down in a submit, so the pressed look is timed instead.
    flashPressed();
}

}  // namespace engine::ui
