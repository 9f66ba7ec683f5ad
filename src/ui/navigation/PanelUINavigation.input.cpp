/*
 * Turns each frame's keyboard and gamepad input into selection moves, slider steps, list scrolling
 * and clicks for the current panel. update() feeds the scroll panel first, then takes either the
 * modal or the ordinary path. The ordinary path settles which control the keys act from, moves on
 * from it, and then applies submit redirects. It records the resulting selection in lastSelected,
 * so that the next frame can tell a change made elsewhere. Real steps and the predictions of
 * stepTarget() both go through reachable(), which keeps the two in agreement.
 */
#include <algorithm>
#include <cmath>

#include "config/EnvironmentController.hpp"
#include "engine/input/Action.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/events/UIInputModule.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "foundation/logging/VDebug.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/navigation/InputLink.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "ui/navigation/PanelUINavigation.shared.hpp"
#include "ui/navigation/ScrollPanel.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using engine::ui::Selectable;
using Actions = ControllerSupportManager::InputModuleActions;
using panel_navigation::events;
using panel_navigation::selectedControl;

namespace {

Selectable* selectableOf(engine::SceneObject* object) {
    return object ? object->getComponent<Selectable>() : nullptr;
}

// Null counts as unusable, so callers can pass a failed lookup or the end of a chain of links
// unchecked.
bool isUsable(const Selectable* control) {
    return control && control->sceneObject().isActiveInHierarchy() && control->isInteractable();
}

bool navDirIsVertical(engine::ui::MoveDirection direction) {
    return direction == engine::ui::MoveDirection::up || direction == engine::ui::MoveDirection::down;
}

bool sliderIsVertical(const engine::ui::Slider& slider) {
    return slider.direction == engine::ui::SliderDirection::bottomToTop ||
           slider.direction == engine::ui::SliderDirection::topToBottom;
}

// Gives the sign of a slider step. It is asked once the direction is known to lie on the slider's
// axis, so false means the value shrinks: on a rightToLeft slider, left grows it and right shrinks
// it.
bool growsToward(const engine::ui::Slider& slider, engine::ui::MoveDirection direction) {
    using D = engine::ui::MoveDirection;
    using S = engine::ui::SliderDirection;
    switch (slider.direction) {
        case S::bottomToTop:
            return direction == D::up;
        case S::topToBottom:
            return direction == D::down;
        case S::leftToRight:
            return direction == D::right;
        case S::rightToLeft:
            return direction == D::left;
    }
    return false;
}

// Bounds the walk in reachable(), since the links between unusable controls can form a ring.
constexpr int maximumSkips = 20;

std::string nameOf(const engine::SceneObject* object) { return object ? object->name() : "[none]"; }

}  // namespace

// Only the current panel acts, and only while it is fully in.
void PanelUINavigation::update() {
    if (!isCurrent() || !panel || !panel->panelIsIn || panel->onTheWayOut) return;
    const std::int64_t frame = world().frameCount();
    // An unbroken run of handled frames keeps its first frame: 10, 11, 12 leave actingSince_ at
    // 10, and a gap before 14 restarts it at 14. The initial -2 makes even frame 0 start a run.
    if (lastActedFrame_ != frame - 1) actingSince_ = frame;
    lastActedFrame_ = frame;
    if (scrollPanel) handleScroll();
    if (isModalDialog)
        handleModal();
    else
        handleButtons();
}

void PanelUINavigation::handleScroll() {
    ControllerSupportManager* controls = controllerSupport();
    if (!controls || !controls->PlayerActions()) return;
    Actions& actions = *controls->PlayerActions();
    float y = actions.Scroll.y();
    // Dead zone for a stick that does not rest exactly at zero: 0.04 counts as no scroll.
    if (std::abs(y) < 0.05f) y = 0;
    // The previous value lets EndScroll run once, on the first frame at rest: readings of 0.6, 0,
    // 0 scroll, end the scroll, then do nothing.
    if (y != 0)
        scrollPanel->Scroll(y * scrollSensitivity);
    else if (lastScrollVelocity != 0)
        scrollPanel->EndScroll();
    lastScrollVelocity = y;
    if (actions.PrevSection.wasPressed()) scrollPanel->ShowPreviousList();
    if (actions.NextSection.wasPressed()) scrollPanel->ShowNextList();
}

void PanelUINavigation::handleModal() {
    if (!defaultSelectable) return;
    auto* system = events();
    Selectable* selected = selectableOf(system ? system->currentSelected() : nullptr);
    if (!navigatingWithKeys()) return;
    // The local selected still holds what was read before this selection. When it was null, the
    // cast below fails and the frame ends here, with the first press already handed to the
    // default.
    if (!selected || !hasSelectable(selected)) {
        defaultSelectable->select();
        submitFirstPress();
    }
    auto* button = dynamic_cast<engine::ui::Button*>(selected);
    if (!button) return;
    if (actionPressed([](Actions& a) -> engine::Action& { return a.UISubmit; }))
        BackButton::lastBackNavFrame() = world().frameCount();
    // Cancel stands for the button only when the dialog has a single control: a lone confirmation
    // is clicked, while with two choices cancel picks neither.
    if (actionPressed([](Actions& a) -> engine::Action& { return a.UICancel; }) && selectables.size() == 1) {
        log("Invoking default selectable on modal dialog from back button");
        BackButton::lastBackNavFrame() = world().frameCount();
        button->click();
    }
}

void PanelUINavigation::regenerateBanners() {
    if (!regenerateBannersUnderParent || lastBannerRegenerateTime >= world().time() - 1 ||
        !EnvironmentController::isPCversion())
        return;
    log("regenerating banners...");
    std::vector<engine::ui::Button*> found;
    regenerateBannersUnderParent->getComponentsInChildren(found);
    // Highest first; of two at one height the later found comes first.
    SortedWithDuplicates<float, engine::ui::Button*> byHeight{DuplicateKeyComparer<float>{true}};
    for (engine::ui::Button* button : found) byHeight.add(button->transform().position().y, button);
    const std::vector<engine::ui::Button*> ordered = byHeight.values();
    // Assigned before the refresh, so that the refresh runs with the new order in place.
    _bannerButtons.assign(ordered.begin(), ordered.end());
    log("Found " + std::to_string(ordered.size()) + " active banner buttons...");
    refreshNavigation();
}

void PanelUINavigation::handleButtons() {
    if (!defaultSelectable) return;
    regenerateBanners();
    auto* system = events();
    engine::SceneObject* selected = system ? system->currentSelected() : nullptr;
    Control* control = nullptr;
    if (selected != lastSelected.get()) {
        control = takeOverExternalSelection(selected);
        // With no replacement the frame ends. The new selection is already stored in lastSelected,
        // so the next frame does not see it as a change and the keys carry on from it.
        if (!control) return;
    }
    if (navigatingWithKeys()) {
        control = usableControl(control ? control : selectableOf(selected));
        moveWithKeys(control);
        submitFirstPress();
    } else if (system && system->currentSelected()) {
        system->setSelected(nullptr);
    }
    // Here control is the one the keys acted from, not the one a step may just have selected, so a
    // press made together with a move is redirected from the old control.
    redirectSubmit(control);
    // Read afresh, because the code above may have moved or cleared the selection. Keeping the
    // earlier value would make the panel's own move look like an outside change next frame.
    lastSelected = system ? system->currentSelected() : nullptr;
}

// The press of Return or the pad's button that switched to the keys found nothing selected: the
// control the keys start on takes it, so that the first press does what it says. A press made
// before the panel was there to take it (fire held as a screen comes in) is not handed on.
void PanelUINavigation::submitFirstPress() {
    auto* module = engine::ui::UIInputModule::current();
    auto* system = events();
    // The press is asked for last, once there is a selection to receive it.
    if (!module || !system || !system->currentSelected() || !module->takeUnclaimedSubmit(actingSince_))
        return;
    log("first press submits " + system->currentSelected()->name());
    module->submit();
}

PanelUINavigation::Control* PanelUINavigation::takeOverExternalSelection(engine::SceneObject* selected) {
    log("Selection was changed externally from " + nameOf(lastSelected.get()) + " to " + nameOf(selected));
    Selectable* previous = selectableOf(lastSelected.get());
    // Only a previous control that has become unusable is replaced, from its own toggle set. While
    // it is still usable, the outside choice stands.
    Control* replacement =
        previous && !isUsable(previous) ? firstActiveInToggleSet(previous, nullptr) : nullptr;
    lastSelected = selected;
    return replacement;
}

PanelUINavigation::Control* PanelUINavigation::keysStartOn() const {
    Control* chosen = defaultSelector ? defaultSelector->defaultSelectable() : nullptr;
    if (!chosen) chosen = defaultSelectable.get();
    if (!chosen) return nullptr;
    if (!hasSelectable(chosen) || isUsable(chosen)) return chosen;  // selected, though the graph lacks it
    if (Control* member = firstActiveInToggleSet(chosen, nullptr)) return member;
    // Only a hidden control gives way to another of the panel's controls. One that is shown but
    // not interactable is returned as it is.
    if (!chosen->sceneObject().isActiveInHierarchy())
        if (Control* shown = firstUsableOwnControl()) return shown;
    return chosen;
}

PanelUINavigation::Control* PanelUINavigation::usableControl(Control* control) {
    if (!control || !hasSelectable(control)) {
        selectDefault();
        // None makes moveWithKeys() do nothing, so the frame that brings back the default does not
        // also step away from it.
        return nullptr;
    }
    if (isUsable(control)) return control;
    if (Control* usableOne = firstActiveInToggleSet(control, nullptr)) return usableOne;
    // A control that is shown but not interactable remains the starting point, so the arrows can
    // still lead away from it.
    return control->sceneObject().isActiveInHierarchy() ? control : shownDefault(control);
}

// The control under the keys was hidden (a bar that swapped its buttons as a carousel turned) and
// nothing of its set can stand in: the keys go to the panel's default rather than nowhere, and
// when the default is hidden too (a card's equip, swapped for rent and buy), to the first of the
// panel's own controls that shows, so that what the focus rings is what the next press presses.
PanelUINavigation::Control* PanelUINavigation::shownDefault(Control* hidden) {
    selectDefault();
    Control* chosen = defaultSelectable.get();
    if (chosen && chosen->sceneObject().isActiveInHierarchy()) return chosen;
    Control* shown = firstUsableOwnControl();
    // With nothing else to show, the hidden control is returned so that a step can still follow
    // its links.
    if (!shown) return hidden;
    shown->select();
    return shown;
}

PanelUINavigation::Control* PanelUINavigation::firstUsableOwnControl() const {
    // Follows insertion order, so of several usable controls the one added first wins.
    for (Control* control : selectables)
        if (!isSharedButton(control) && isUsable(control)) return control;
    return nullptr;
}

void PanelUINavigation::moveWithKeys(Control* control) {
    if (!control) return;
    ControllerSupportManager* controls = controllerSupport();
    const Direction direction = controls ? controls->currentNavDirection() : Direction::none;
    const bool changed = controls && controls->navDirectionChanged();
    auto* system = events();
    if (direction != Direction::none && changed) {
        auto* slider = dynamic_cast<engine::ui::Slider*>(control);
        // The slider test comes before the list test, so a vertical slider keeps up and down even
        // on a panel with a list. On a horizontal slider, left and right change the value while up
        // and down leave it.
        if (slider && navDirIsVertical(direction) == sliderIsVertical(*slider))
            stepSlider(*slider, direction);
        else if (scrollPanel && navDirIsVertical(direction))
            stepSelectionOrList(control, direction);
        else
            stepSelection(control, direction);
    } else if (system && system->currentSelected() != &control->sceneObject()) {
        control->select();
    }
}

bool PanelUINavigation::isSharedButton(const Control* control) const {
    // The null test matters because an unset shared button would otherwise compare equal to a null
    // control.
    return control &&
           (control == ticketsButton.get() || control == shareButton.get() || control == backButton.get());
}

// On a list the arrows go to a control of the list that way, else step through its entries, as
// the stick scrolls them: a list whose entries have no control to select is read by keys too.
// The shared buttons above it stay in reach from the side.
void PanelUINavigation::stepSelectionOrList(Control* from, Direction direction) {
    if (stepSelection(from, direction) && !isSharedButton(selectedControl())) return;
    // The step may already have selected a shared button. The selection goes back to the starting
    // control before the list moves instead.
    if (selectedControl() != from) from->select();
    direction == Direction::down ? scrollPanel->GoToNextItem() : scrollPanel->GoToPreviousItem();
}

void PanelUINavigation::stepSlider(engine::ui::Slider& slider, Direction direction) {
    // With an increment of 0.1 and a value of 0.5, right gives 0.6 on a leftToRight slider and 0.4
    // on a rightToLeft one.
    const float step = growsToward(slider, direction) ? sliderIncrements : -sliderIncrements;
    slider.setValue(slider.value() + step);
}

PanelUINavigation::Control* PanelUINavigation::reachable(Control* from, Direction direction) const {
    Control* next = nextSelectableForDirection(from, direction);
    for (int skips = 0; next && !isUsable(next); ++skips) {
        // Twenty unusable controls are passed over. At the next one the walk stops, and since that
        // one is unusable too, the result is none.
        if (skips == maximumSkips) {
            log(" found an infinite loop maybe; next: " + next->sceneObject().name());
            break;
        }
        log("Selectable '" + next->sceneObject().name() + "' is inactive. Moving on...");
        // A usable member of the same toggle set is preferred to walking on, so a step towards a
        // set lands in it even when the linked member is hidden.
        Control* sibling = firstActiveInToggleSet(next, from);
        next = sibling ? sibling : nextSelectableForDirection(next, direction);
    }
    return isUsable(next) && next != from ? next : nullptr;  // round past unusable ones to where it was
}

PanelUINavigation::Control* PanelUINavigation::stepTarget(Control* from, Direction direction) const {
    if (!from || direction == Direction::none) return nullptr;
    auto* slider = dynamic_cast<engine::ui::Slider*>(from);
    // These tests mirror the branches of moveWithKeys() and stepSelectionOrList(). A change to
    // either side has to be made on both, or the prediction parts from the real step.
    if (slider && navDirIsVertical(direction) == sliderIsVertical(*slider)) return from;
    Control* next = reachable(from, direction);
    if (scrollPanel && navDirIsVertical(direction) && (!next || isSharedButton(next))) return from;
    return next;
}

bool PanelUINavigation::stepSelection(Control* from, Direction direction) {
    Control* next = reachable(from, direction);
    // On false the selection is untouched, which lets a list step through its entries instead.
    if (!next) return false;
    next->select();
    followWithScroll(*next);
    return true;
}

void PanelUINavigation::redirectSubmit(Control* control) {
    if (!control || !actionPressed([](Actions& a) -> engine::Action& { return a.UISubmit; })) return;
    auto entry = submitRedirects.find(control);
    if (entry == submitRedirects.end()) return;
    Control* target = entry->second.get();
    if (!isUsable(target)) target = firstActiveInToggleSet(target, nullptr);
    // A click needs a Button: a target of another kind, or none at all, ends the redirect without
    // effect.
    if (auto* button = dynamic_cast<engine::ui::Button*>(target)) {
        log("Submit redirect from " + control->sceneObject().name() + " to " + button->sceneObject().name());
        button->click();
    }
}

}  // namespace zorbly
