/*
 * Keeps an ordered stack of open panels, whose front member is the current one for keyboard and
 * gamepad navigation. A panel joins in panelWillMoveIn, rebuilds its controls a frame later
 * through refreshNavigation, renews its selection in panelDidMoveIn and leaves in
 * panelWillMoveOut. The stack, the share buttons and the back buttons found under TopButtons are
 * common to the panels and live in SharedNavigation. Joining turns external navigation on in the
 * input modules, and it goes off when the last panel leaves.
 */
#include "ui/navigation/PanelUINavigation.hpp"

#include <algorithm>

#include "economy/shop/Shops.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/events/UIInputModule.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/navigation/ControllerPrompts.hpp"
#include "ui/navigation/PanelUINavigation.shared.hpp"
#include "ui/navigation/ScrollPanel.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using engine::ui::Selectable;
using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

ENGINE_REGISTER(PanelUINavigation);

// The registered names are plain strings, separate from the C++ members, so renaming a member does
// not rename what is registered here.
void PanelUINavigation::describe(engine::Type<PanelUINavigation>& type) {
    type.field<&PanelUINavigation::defaultSelectable>("defaultSelectable")
        .field<&PanelUINavigation::externalNavSurrogate>("externalNavSurrogate")
        .field<&PanelUINavigation::toggleSetParents>("toggleSetParents")
        .field<&PanelUINavigation::manualToggleSets>("manualToggleSets")
        .field<&PanelUINavigation::scrollSensitivity>("scrollSensitivity")
        .field<&PanelUINavigation::autoScrollDuration>("autoScrollDuration")
        .field<&PanelUINavigation::sliderIncrements>("sliderIncrements")
        .field<&PanelUINavigation::linkedPanels>("linkedPanels")
        .field<&PanelUINavigation::autoScrollRect>("autoScrollRect")
        .field<&PanelUINavigation::isModalDialog>("isModalDialog")
        .field<&PanelUINavigation::dontToggleToSameItem>("dontToggleToSameItem")
        .field<&PanelUINavigation::regenerateBannersUnderParent>("regenerateBannersUnderParent")
        .operation<&PanelUINavigation::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PanelUINavigation::panelDidMoveIn>("panelDidMoveIn")
        .operation<&PanelUINavigation::panelWillMoveOut>("panelWillMoveOut")
        .operation<&PanelUINavigation::refreshNavigation>("refreshNavigation")
        .operation<&PanelUINavigation::selectDefault>("selectDefault");
}

namespace panel_navigation {

SharedNavigation& shared() {
    static engine::PerWorld<SharedNavigation> state;
    return *state;
}

engine::ui::EventSystem* events() { return engine::ui::EventSystem::current(); }

// Null covers three cases alike: no event system, nothing selected, or a selected object that
// carries no Selectable.
Selectable* selectedControl() {
    auto* system = events();
    engine::SceneObject* selected = system ? system->currentSelected() : nullptr;
    return selected ? selected->getComponent<Selectable>() : nullptr;
}

std::string nameOr(const Selectable* control) { return control ? control->sceneObject().name() : "[none]"; }

}  // namespace panel_navigation

using namespace panel_navigation;

namespace {

// A destroyed panel leaves an empty reference behind. This has to run before the stack is searched
// or its front is read, because joinStack dereferences members without checking them.
void dropGone(std::vector<engine::Ref<PanelUINavigation>>& stack) {
    std::erase_if(stack, [](const auto& panel) { return panel.isNone(); });
}

void setExternalNavigation(bool on) {
    std::vector<engine::ui::UIInputModule*> modules;
    engine::World::current().findObjectsOfType(modules);
    for (auto* module : modules) module->externalNavigation = on;
}

// The walk starts at the object itself, so an object counts as beneath itself.
bool isBeneath(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->sceneObject() == &ancestor) return true;
    return false;
}

}  // namespace

// The front of the stack is the current panel. Empty references are purged first, so a destroyed
// panel at the front gives way to the next live one.
PanelUINavigation* PanelUINavigation::current() {
    auto& stack = shared().panelStack;
    dropGone(stack);
    return stack.empty() ? nullptr : stack.front().get();
}

bool PanelUINavigation::active() { return current() != nullptr; }

bool PanelUINavigation::scrollPanelActive() {
    const PanelUINavigation* head = current();
    return head && head->scrollPanel;
}

// True only while the front panel's surrogate object is itself the selection; a panel without a
// surrogate never allows it.
bool PanelUINavigation::externalNavAllowed() {
    const PanelUINavigation* head = current();
    auto* system = events();
    return head && system && head->externalNavSurrogate &&
           system->currentSelected() == head->externalNavSurrogate.get();
}

std::vector<engine::Ref<engine::ui::Button>>& PanelUINavigation::shareButtons() {
    return shared().shareButtons;
}

bool& PanelUINavigation::debug() { return shared().debug; }

std::string PanelUINavigation::prefix() const { return "[PANEL UI NAV (" + sceneObject().name() + ")] "; }

void PanelUINavigation::log(const std::string& line) const {
    if (debug()) VDebug::Log(prefix() + line);
}

// Being at the front is not enough: a modal dialog refuses back navigation even when nothing
// suppresses it.
bool PanelUINavigation::canNavigateBack() const {
    const bool isHead = isCurrent();
    VDebug::Log(prefix() + "Back navigation; isCurrent: " + (isHead ? "True" : "False") +
                "; suppressBackNavigation: " + (suppressBackNavigation ? "True" : "False"));
    return isHead && !suppressBackNavigation && !isModalDialog;
}

bool PanelUINavigation::hasSelectable(const Control* control) const {
    return control && std::find(selectables.begin(), selectables.end(), control) != selectables.end();
}

// Replaces the whole list, then refreshes at once, since banners enter the selectables only
// through collectOwnControls.
void PanelUINavigation::setBannerButtons(std::vector<engine::Ref<Control>> buttons) {
    _bannerButtons = std::move(buttons);
    log("Banner buttons were set; refreshing navigation");
    refreshNavigation();
}

// Looks things up at three different rates: the back buttons once for all panels, this panel's own
// parts once per panel, and the scroll panel on each call until one is found.
void PanelUINavigation::findParts() {
    SharedNavigation& state = shared();
    if (!state.collectedBackButtons) {
        state.collectedBackButtons = true;
        if (engine::SceneObject* top = world().find("TopButtons")) {
            std::vector<BackButton*> found;
            top->getComponentsInChildren(found, true);
            for (BackButton* back : found) {
                state.backButtons.emplace_back(back);
                if (auto* control = back->getComponent<Selectable>())
                    state.backButtonSelectableSet.push_back(control);
            }
        }
    }
    if (!foundParts_) {
        foundParts_ = true;
        panel = getComponent<PanelMover>();
        buttonGuideSettings = getComponent<ButtonGuideSettings>();
        defaultSelector = nullptr;
        // The search climbs from this object towards the root and stops at the first match, so a
        // selector on the panel itself wins over one on a parent.
        for (const engine::Transform* t = &transform(); t && !defaultSelector; t = t->parent())
            for (engine::Component* component : t->sceneObject().components()) {
                defaultSelector = dynamic_cast<IVariableDefaultSelectable*>(component);
                if (defaultSelector) break;
            }
        ignoreTicketsButton = getComponentInParent<GoldenTicketShop>() != nullptr;
    }
    if (!scrollPanel) {
        for (engine::Component* component : sceneObject().components()) {
            scrollPanel = dynamic_cast<IScrollPanel*>(component);
            if (scrollPanel) break;
        }
    }
}

// Higher stacking indices stand nearer the front; an equal newcomer goes in front.
void PanelUINavigation::joinStack() {
    auto& stack = shared().panelStack;
    dropGone(stack);
    // Removing this panel first keeps it in the stack once, and lets a panel that joins again take
    // a place that fits its present index.
    std::erase_if(stack, [this](const auto& member) { return member.get() == this; });
    // With members at 5, 3 and 1, a newcomer at 3 stops at the old 3 and the order becomes 5, new
    // 3, old 3, 1. A panel without a mover counts as -1 and so lands behind those with indices of
    // 0 or more.
    const int mine = panel ? panel->index : -1;
    auto at = std::find_if(stack.begin(), stack.end(), [mine](const auto& member) {
        return !member->panel || member->panel->index <= mine;
    });
    stack.insert(at, this);
    setExternalNavigation(true);
}

// findParts must come first, because joinStack places the panel by the index of the mover found
// there. The selector may still answer null here; refreshNavigation then asks it again.
void PanelUINavigation::panelWillMoveIn() {
    findParts();
    joinStack();
    if (defaultSelector) defaultSelectable = defaultSelector->defaultSelectable();
    if (isCurrent())
        Tarnwick::NotificationServer::instance().postNotification(CURRENT_UI_PANEL_CHANGE_NOTIFICATION);
    // The refresh waits a frame, and the panel may be destroyed meanwhile. Capturing a reference
    // in place of the bare pointer lets the callback notice that and do nothing.
    engine::Ref<PanelUINavigation> self = this;
    AnimationHelper::playOnNextFrame(*AnimationHelper::Instance(), [self] {
        if (self) self->refreshNavigation();
    });
}

// A selection whose picture does not show it as highlighted is made again, at once and once more
// in the next frame, so that it shows as the panel settles.
void PanelUINavigation::panelDidMoveIn() {
    if (!isCurrent()) return;
    Selectable* selected = selectedControl();
    const auto* image = selected ? dynamic_cast<const engine::ui::Image*>(selected->graphic()) : nullptr;
    if (!image) return;
    if (image->sprite.get() != selected->spriteState.highlightedSprite.get()) {
        events()->setSelected(nullptr);
        // Held as a reference for the same reason as the panel above: the control may be gone by
        // the next frame.
        engine::Ref<Selectable> again = selected;
        AnimationHelper::playOnNextFrame(*AnimationHelper::Instance(), [again] {
            if (again) again->select();
        });
    }
    selected->select();
    Tarnwick::NotificationServer::instance().postNotification(CURRENT_UI_PANEL_MOVED_IN_NOTIFICATION);
}

// Undoes what joining and refreshing set up. Empty references are erased along with this panel, so
// that a destroyed one cannot keep the stack from becoming empty and external navigation from
// being turned off.
void PanelUINavigation::panelWillMoveOut() {
    auto& stack = shared().panelStack;
    std::erase_if(stack, [this](const auto& member) { return member.get() == this || member.isNone(); });
    if (stack.empty()) setExternalNavigation(false);
    // This default was borrowed from the banner list, which is emptied below. Dropping it lets the
    // next refresh choose a banner again, while a default that came from elsewhere is kept.
    if (defaultSelectableIsBanner) {
        defaultSelectable = nullptr;
        defaultSelectableIsBanner = false;
    }
    shareButton = nullptr;
    _bannerButtons.clear();
    auto* system = events();
    engine::SceneObject* selected = system ? system->currentSelected() : nullptr;
    // Only a selection inside this panel is cleared; one that already belongs to another panel
    // stays.
    if (selected && isBeneath(*selected, sceneObject())) system->setSelected(nullptr);
}

// The selector is asked anew on each call, since its choice can change while the panel is open. A
// null answer leaves the earlier default in force, and without any default the selection is not
// touched.
void PanelUINavigation::selectDefault() {
    if (defaultSelector)
        if (Selectable* chosen = defaultSelector->defaultSelectable()) defaultSelectable = chosen;
    if (!defaultSelectable) return;
    log("selected default: " + defaultSelectable->sceneObject().name());
    defaultSelectable->select();
}

}  // namespace zorbly
