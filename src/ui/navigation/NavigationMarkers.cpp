/*
 * Registers the navigation markers and exposes their references by name; apart from the choice in
 * defaultSelectable they only carry data, which PanelUINavigation reads while collecting controls.
 */
#include "ui/navigation/NavigationMarkers.hpp"

#include "engine/scene/Type.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace zorbly {

ENGINE_REGISTER(IgnoreInNavigation);
ENGINE_REGISTER(InactiveNavRedirect);
ENGINE_REGISTER(RedirectSubmitEvent);
ENGINE_REGISTER(ToggleSet);
ENGINE_REGISTER(FirstShownDefaultSelectable);

// There is nothing to store: its presence alone makes collectOwnControls skip the control.
void IgnoreInNavigation::describe(engine::Type<IgnoreInNavigation>&) {}

void InactiveNavRedirect::describe(engine::Type<InactiveNavRedirect>& type) {
    type.field<&InactiveNavRedirect::redirectTarget>("redirectTarget")
        .field<&InactiveNavRedirect::backupRedirectTarget>("backupRedirectTarget");
}

void RedirectSubmitEvent::describe(engine::Type<RedirectSubmitEvent>& type) {
    type.field<&RedirectSubmitEvent::targetToggleSetMember>("targetToggleSetMember");
}

void ToggleSet::describe(engine::Type<ToggleSet>& type) { type.field<&ToggleSet::elements>("elements"); }

void FirstShownDefaultSelectable::describe(engine::Type<FirstShownDefaultSelectable>& type) {
    type.field<&FirstShownDefaultSelectable::candidates>("candidates");
}

// List order is priority: with a hidden first candidate and two shown ones, the second is
// returned. Empty references are skipped, and null means none is showing.
engine::ui::Selectable* FirstShownDefaultSelectable::defaultSelectable() {
    for (const auto& candidate : candidates)
        if (candidate && candidate->sceneObject().isActiveInHierarchy()) return candidate.get();
    return nullptr;
}

}  // namespace zorbly
