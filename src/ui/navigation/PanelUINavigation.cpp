#include "ui/navigation/PanelUINavigation.hpp"

#include <algorithm>
#include <cmath>

#include "economy/shop/Shops.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/events/UIInputModule.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "ui/GameLink.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/navigation/ControllerPrompts.hpp"
#include "ui/navigation/ScrollPanel.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using engine::ui::Selectable;
using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

ENGINE_REGISTER(PanelUINavigation);
ENGINE_REGISTER(IgnoreInNavigation);
ENGINE_REGISTER(InactiveNavRedirect);
ENGINE_REGISTER(RedirectSubmitEvent);
ENGINE_REGISTER(ToggleSet);
ENGINE_REGISTER(FirstShownDefaultSelectable);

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

engine::ui::Selectable* FirstShownDefaultSelectable::defaultSelectable() {
    for (const auto& candidate : candidates)
        if (candidate && candidate->sceneObject().isActiveInHierarchy()) return candidate.get();
    return nullptr;
}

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

// ---- Shared state ------------------------------------------------------------------------------

namespace {

struct SharedNavigation {
    std::vector<engine::Ref<PanelUINavigation>> panelStack;
    std::vector<engine::Ref<engine::ui::Button>> shareButtons;
    std::vector<engine::Ref<BackButton>> backButtons;
    std::vector<const Selectable*> backButtonSelectableSet;
    bool collectedBackButtons = false;
    bool debug = false;
};

SharedNavigation& shared() {
    static engine::PerWorld<SharedNavigation> state;
    return *state;
}

void dropGone(std::vector<engine::Ref<PanelUINavigation>>& stack) {
    std::erase_if(stack, [](const auto& panel) { return panel.isNone(); });
}

engine::ui::EventSystem* events() { return engine::ui::EventSystem::current(); }

Selectable* selectedControl() {
    auto* system = events();
    engine::SceneObject* selected = system ? system->currentSelected() : nullptr;
    return selected ? selected->getComponent<Selectable>() : nullptr;
}

void setExternalNavigation(bool on) {
    std::vector<engine::ui::UIInputModule*> modules;
    engine::World::current().findObjectsOfType(modules);
    for (auto* module : modules) module->externalNavigation = on;
}

std::string nameOr(const Selectable* control) { return control ? control->sceneObject().name() : "[none]"; }

float height(const Selectable& control) { return control.transform().position().y; }

const char* directionName(engine::ui::MoveDirection direction) {
    static constexpr const char* names[] = {"Left", "Up", "Right", "Down", "None"};
    return names[std::min(static_cast<int>(direction), 4)];
}

bool isBeneath(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->sceneObject() == &ancestor) return true;
    return false;
}

}  // namespace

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

bool PanelUINavigation::canNavigateBack() const {
    const bool isHead = isCurrent();
    VDebug::Log(prefix() + "Back navigation; isCurrent: " + (isHead ? "True" : "False") +
                "; suppressBackNavigation: " + (suppressBackNavigation ? "True" : "False"));
    return isHead && !suppressBackNavigation && !isModalDialog;
}

bool PanelUINavigation::hasSelectable(const Control* control) const {
    return control && std::find(selectables.begin(), selectables.end(), control) != selectables.end();
}

void PanelUINavigation::setBannerButtons(std::vector<engine::Ref<Control>> buttons) {
    _bannerButtons = std::move(buttons);
    log("Banner buttons were set; refreshing navigation");
    refreshNavigation();
}

// ---- Joining and leaving -----------------------------------------------------------------------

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
    std::erase_if(stack, [this](const auto& member) { return member.get() == this; });
    const int mine = panel ? panel->index : -1;
    auto at = std::find_if(stack.begin(), stack.end(), [mine](const auto& member) {
        return !member->panel || member->panel->index <= mine;
    });
    stack.insert(at, this);
    setExternalNavigation(true);
}

void PanelUINavigation::panelWillMoveIn() {
    findParts();
    joinStack();
    if (defaultSelector) defaultSelectable = defaultSelector->defaultSelectable();
    if (isCurrent())
        Tarnwick::NotificationServer::instance().postNotification(CURRENT_UI_PANEL_CHANGE_NOTIFICATION);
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
        engine::Ref<Selectable> again = selected;
        AnimationHelper::playOnNextFrame(*AnimationHelper::Instance(), [again] {
            if (again) again->select();
        });
    }
    selected->select();
    Tarnwick::NotificationServer::instance().postNotification(CURRENT_UI_PANEL_MOVED_IN_NOTIFICATION);
}

void PanelUINavigation::panelWillMoveOut() {
    auto& stack = shared().panelStack;
    std::erase_if(stack, [this](const auto& member) { return member.get() == this || member.isNone(); });
    if (stack.empty()) setExternalNavigation(false);
    if (defaultSelectableIsBanner) {
        defaultSelectable = nullptr;
        defaultSelectableIsBanner = false;
    }
    shareButton = nullptr;
    _bannerButtons.clear();
    auto* system = events();
    engine::SceneObject* selected = system ? system->currentSelected() : nullptr;
    if (selected && isBeneath(*selected, sceneObject())) system->setSelected(nullptr);
}

void PanelUINavigation::selectDefault() {
    if (defaultSelector)
        if (Selectable* chosen = defaultSelector->defaultSelectable()) defaultSelectable = chosen;
    if (!defaultSelectable) return;
    log("selected default: " + defaultSelectable->sceneObject().name());
    defaultSelectable->select();
}

// ---- The graph ---------------------------------------------------------------------------------

void PanelUINavigation::addSelectable(Control* control) {
    if (control && !hasSelectable(control)) selectables.push_back(control);
}

void PanelUINavigation::refreshNavigation() {
    lastBannerRegenerateTime = world().time();
    log("refreshing selectables");
    selectables.clear();
    buttonGuideOverrides.clear();
    topmost = nullptr;
    internalBackButton = nullptr;
    shareButton = nullptr;
    backButton = nullptr;
    ticketsAdded_ = false;
    if (!ticketsButton && !ignoreTicketsButton) {
        auto* panels = PanelHelper::instance();
        if (PanelMover* tickets = panels ? panels->panelWithName("TicketsPanel") : nullptr)
            ticketsButton = tickets->sceneObject().getComponentInChildren<engine::ui::Button>(true);
    }
    if (!isModalDialog) addSharedButtons();
    // A selector whose choice was not showing yet when the panel joined is asked again.
    if (!defaultSelectable && defaultSelector) defaultSelectable = defaultSelector->defaultSelectable();
    collectToggleSets();
    collectOwnControls();
    findTopmostAndPointers();
    linkSharedButtons();
    if (!isModalDialog) SetButtonGuide();
}

ButtonGuideSettings* PanelUINavigation::currButtonGuideSettings() const {
    if (!buttonGuideSettings) return nullptr;
    if (auto found = buttonGuideOverrides.find(selectedControl());
        found != buttonGuideOverrides.end() && found->second)
        return found->second.get();
    return buttonGuideSettings.get();
}

void PanelUINavigation::SetButtonGuide() {
    ButtonGuideSettings* settings = isCurrent() ? currButtonGuideSettings() : nullptr;
    ButtonGuide* guide = settings ? ButtonGuide::instance() : nullptr;
    if (!guide) return;
    guide->SetLabels(settings->backButtonLabelKey, settings->submitButtonLabelKey, settings->yNavLabelKey,
                     settings->xNavLabelKey, settings->darkButtonGuideLabels);
}

void PanelUINavigation::addSharedButtons() {
    if (ticketsButton && ticketsButton->sceneObject().isActiveInHierarchy() &&
        ticketsButton->isInteractable()) {
        addSelectable(ticketsButton.get());
        ticketsAdded_ = true;
    }
    for (const auto& share : shareButtons())
        if (share && share->sceneObject().isActiveInHierarchy()) {
            shareButton = share.get();
            addSelectable(share.get());
            break;
        }
    internalBackButton = sceneObject().getComponentInChildren<BackButton>(true);
    if (internalBackButton) backButton = internalBackButton->getComponent<Selectable>();
    if (!backButton)
        if (BackButton* best = frontmostSharedBackButton()) backButton = best->getComponent<Selectable>();
    if (backButton && !hasSelectable(backButton.get())) {
        if (debug()) {
            auto* owner = backButton->getComponentInParent<PanelMover>();
            VDebug::LogGreen(prefix() +
                             "found a back button: " + (owner ? owner->sceneObject().name() : "NO PANEL"));
        }
        addSelectable(backButton.get());
    } else if (!backButton && debug()) {
        VDebug::LogCarnation(prefix() + "found no back button");
    }
}

BackButton* PanelUINavigation::frontmostSharedBackButton() const {
    BackButton* best = nullptr;
    for (const auto& candidate : shared().backButtons) {
        if (!candidate || !candidate->sceneObject().isActiveInHierarchy() || !candidate->buttonAvailable)
            continue;
        log("checking back button: " + candidate->panelName());
        PanelMover* owner = candidate->panel();
        if (!best || (owner && best->panel() && owner->index > best->panel()->index)) best = candidate.get();
    }
    return best;
}

void PanelUINavigation::addToggleSet(engine::SceneObject& parent, bool withBackups) {
    std::vector<Selectable*> members;
    parent.getComponentsInChildren(members, true);
    const auto* redirect = parent.getComponent<InactiveNavRedirect>();
    for (Selectable* member : members) {
        toggleSets[member] = {members.begin(), members.end()};
        if (!redirect) continue;
        inactiveNavRedirects[member] = redirect->redirectTarget;
        if (withBackups && redirect->backupRedirectTarget)
            backupInactiveNavRedirects[member] = redirect->backupRedirectTarget;
    }
    log(std::string(withBackups ? "initialised toggle set '" : "initialised dynamic parented toggle set '") +
        parent.name() + "'; length: " + std::to_string(members.size()));
}

void PanelUINavigation::collectToggleSets() {
    toggleSets.clear();
    for (const auto& parent : toggleSetParents)
        if (parent) addToggleSet(*parent, true);
    for (const auto& parent : dynamicToggleSetParents)
        if (parent) addToggleSet(*parent, false);
    for (const ToggleSet& set : manualToggleSets) {
        std::vector<Control*> members;
        for (const auto& element : set.elements) members.push_back(element.get());
        for (const auto& element : set.elements) {
            if (!element) continue;
            log("added " + element->sceneObject().name() + " to toggle set.");
            toggleSets[element.get()] = members;
        }
        log("initialised manual toggle set of length: " + std::to_string(members.size()));
    }
}

void PanelUINavigation::collectOwnControls() {
    std::vector<Control*>& own = controlsFound_;
    own.clear();
    sceneObject().getComponentsInChildren(own, true);
    for (Selectable* control : own) {
        if (control->getComponent<IgnoreInNavigation>()) continue;
        addSelectable(control);
        if (auto* redirect = control->getComponent<RedirectSubmitEvent>())
            submitRedirects[control] = redirect->targetToggleSetMember;
        if (auto* guide = control->getComponent<ButtonGuideSettings>()) buttonGuideOverrides[control] = guide;
    }
    for (const auto& linked : linkedPanels) {
        if (!linked) continue;
        std::vector<Control*>& theirs = controlsFound_;
        theirs.clear();
        linked->getComponentsInChildren(theirs, true);
        for (Selectable* control : theirs) addSelectable(control);
    }
    if (_bannerButtons.empty()) return;
    const std::size_t before = selectables.size();
    for (const auto& banner : _bannerButtons) addSelectable(banner.get());
    log("Added " + std::to_string(selectables.size() - before) + " selectables to banner list");
    if (!defaultSelectable && _bannerButtons.front()) {
        defaultSelectable = _bannerButtons.front();
        defaultSelectableIsBanner = true;
    }
}

void PanelUINavigation::findTopmostAndPointers() {
    const auto& backSet = shared().backButtonSelectableSet;
    for (Control* control : selectables) {
        if (auto* redirect = control->getComponent<InactiveNavRedirect>())
            inactiveNavRedirects[control] = redirect->redirectTarget;
        const Selectable* up = control->navigation.selectOnUp.get();
        if (up && up == ticketsButton.get()) {
            pointsToTickets = control;
            log(control->sceneObject().name() + " points to tickets");
        }
        const bool upIsBack =
            up && backButton && (up == backButton.get() || std::count(backSet.begin(), backSet.end(), up));
        if (upIsBack || (up && shareButton && up == shareButton.get())) {
            pointsToShareOrBack = control;
            log(control->sceneObject().name() + " points to share or back");
        }
        const bool shared =
            control == ticketsButton.get() || control == shareButton.get() || control == backButton.get();
        if (!shared && (!topmost || height(*control) > height(*topmost))) topmost = control;
        if (topmost && defaultSelectable && std::abs(height(*topmost) - height(*defaultSelectable)) < 10)
            topmost = defaultSelectable;
    }
    if (!pointsToTickets) pointsToTickets = pointsToShareOrBack;
    if (!pointsToShareOrBack) pointsToShareOrBack = pointsToTickets;
}

bool PanelUINavigation::backButtonMayBeRelinked() const {
    return !internalBackButton || !internalBackButton->dontOverrideNav;
}

void PanelUINavigation::linkSharedButtons() {
    const bool keepOwnLinks = !backButtonMayBeRelinked();
    if (ticketsButton) {
        ticketsButton->navigation.selectOnDown = pointsToTickets ? pointsToTickets : topmost;
        log("Setting tickets down nav to point to " + nameOr(ticketsButton->navigation.selectOnDown.get()));
        if (!keepOwnLinks && backButton) ticketsButton->navigation.selectOnLeft = backButton;
    }
    if (shareButton) {
        shareButton->navigation.mode = engine::ui::NavigationMode::explicitLinks;
        shareButton->navigation.selectOnDown = pointsToShareOrBack ? pointsToShareOrBack : topmost;
        log("Setting share down nav to point to " + nameOr(shareButton->navigation.selectOnDown.get()));
        if (ticketsAdded_) shareButton->navigation.selectOnRight = ticketsButton;
    }
    if (backButton && !keepOwnLinks) {
        backButton->navigation.mode = engine::ui::NavigationMode::explicitLinks;
        backButton->navigation.selectOnDown = shareButton           ? shareButton
                                              : pointsToShareOrBack ? pointsToShareOrBack
                                                                    : topmost;
        log("Setting back button down nav to point to " + nameOr(backButton->navigation.selectOnDown.get()));
        if (ticketsAdded_) backButton->navigation.selectOnRight = ticketsButton;
    }
}

// ---- Steps -------------------------------------------------------------------------------------

bool PanelUINavigation::usable(const Control* control, const Control* cur) const {
    return control && control->sceneObject().isActiveInHierarchy() && control->isInteractable() &&
           !(dontToggleToSameItem && control == cur);
}

PanelUINavigation::Control* PanelUINavigation::firstActiveInToggleSet(Control* control, Control* cur) const {
    if (!control) return nullptr;
    log("firstActiveInToggleSet() for: " + control->sceneObject().name());
    if (auto set = toggleSets.find(control); set != toggleSets.end()) {
        log("looking for another element in toggle set for " + control->sceneObject().name() +
            "; set length: " + std::to_string(set->second.size()));
        for (Control* member : set->second)
            if (usable(member, cur)) {
                log("Found active toggle item: " + member->sceneObject().name());
                return member;
            }
        if (BannerIndexForSelectable(control) >= 0) {
            VDebug::Log(
                "Returning to default since everything in the current banner's toggle set is inactive");
            return defaultSelectable.get();
        }
    }
    if (auto redirect = inactiveNavRedirects.find(control); redirect != inactiveNavRedirects.end()) {
        log(control->sceneObject().name() + " has an inactive nav redirect");
        if (usable(redirect->second.get(), cur)) return redirect->second.get();
        if (auto backup = backupInactiveNavRedirects.find(control);
            backup != backupInactiveNavRedirects.end() && usable(backup->second.get(), cur))
            return backup->second.get();
    }
    log("firstActiveInToggleSet() for: " + control->sceneObject().name() + " returning null");
    return nullptr;
}

int PanelUINavigation::BannerIndexForSelectable(const Control* control) const {
    const std::string name = nameOr(control);
    for (std::size_t i = 0; i < _bannerButtons.size(); ++i)
        if (_bannerButtons[i].get() == control) {
            log("Banner index for " + name + ": " + std::to_string(i));
            return static_cast<int>(i);
        }
    log("No banner index for " + name);
    return -1;
}

namespace {

bool insideStarterPack(const Selectable* control) {
    return control && !control->sceneObject().isActiveInHierarchy() &&
           gamelink::findInParents(control->sceneObject(), "StarterPackPanel");
}

}  // namespace

PanelUINavigation::Control* PanelUINavigation::upFromBanners(Control* control) const {
    if (_bannerButtons.empty() || control == ticketsButton.get()) return nullptr;
    log("Attempting upward banner navigation");
    const int i = BannerIndexForSelectable(control);
    Control* found = i > 0 ? _bannerButtons[i - 1].get() : i < 0 ? _bannerButtons.back().get() : nullptr;
    if (insideStarterPack(found)) found = _bannerButtons.front().get();
    return found;
}

PanelUINavigation::Control* PanelUINavigation::sharedButtonAbove(Control* control, Control* found) const {
    if (found && found == ticketsButton.get() && !ticketsButton->sceneObject().isActiveInHierarchy())
        found = nullptr;
    if (!found && shareButton && control != shareButton.get()) found = shareButton.get();
    if (!found && backButton && control != backButton.get() && backButtonMayBeRelinked())
        found = backButton.get();
    if (!found && ticketsButton && control != ticketsButton.get()) found = ticketsButton.get();
    return found;
}

PanelUINavigation::Control* PanelUINavigation::downFromBanners(Control* control) const {
    if (_bannerButtons.empty()) return nullptr;
    log("Attempting downward banner navigation");
    Control* found = nullptr;
    const bool fromShared = control == ticketsButton.get() || control == shareButton.get() ||
                            (control == backButton.get() && !shareButton && backButtonMayBeRelinked());
    if (fromShared) found = _bannerButtons.front().get();
    const int i = BannerIndexForSelectable(control);
    if (i == static_cast<int>(_bannerButtons.size()) - 1)
        found = defaultSelectableIsBanner ? nullptr : defaultSelectable.get();
    else if (i >= 0)
        found = _bannerButtons[i + 1].get();
    if (insideStarterPack(found)) found = defaultSelectable.get();
    return found;
}

// The link the author wrote, else, for a control that finds its neighbours by position, the
// nearest of this panel's own controls that way: a step never leaves the panel's graph.
PanelUINavigation::Control* PanelUINavigation::neighbour(Control& control, Direction direction) const {
    const engine::ui::Navigation& links = control.navigation;
    const engine::Ref<Control>* written = direction == Direction::left    ? &links.selectOnLeft
                                          : direction == Direction::right ? &links.selectOnRight
                                          : direction == Direction::up    ? &links.selectOnUp
                                          : direction == Direction::down  ? &links.selectOnDown
                                                                          : nullptr;
    if (!written) return nullptr;
    if (*written || links.mode == engine::ui::NavigationMode::explicitLinks) return written->get();
    return control.findSelectable(direction, selectables);
}

PanelUINavigation::Control* PanelUINavigation::nextSelectableForDirection(Control* control,
                                                                          Direction direction) const {
    if (!control) return nullptr;
    Control* found = neighbour(*control, direction);
    if (direction == Direction::up) {
        if (!found) found = upFromBanners(control);
        found = sharedButtonAbove(control, found);
    } else if (direction == Direction::down && !found) {
        found = downFromBanners(control);
    }
    log("Next selectable for '" + control->sceneObject().name() + "' in dir " + directionName(direction) +
        ": " + nameOr(found));
    return found;
}

float PanelUINavigation::VerticalScrollDeltaToCoverElement(engine::ui::ScrollRect& scroll,
                                                           engine::SceneObject& element) {
    if (!scroll.content) return 0;
    const engine::Transform* t = &element.transform();
    while (t->parent() && t->parent() != &scroll.content->transform()) t = t->parent();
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
