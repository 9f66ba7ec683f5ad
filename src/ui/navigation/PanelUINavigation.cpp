#include "ui/navigation/PanelUINavigation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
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

void IgnoreInNavigation::describe(engine::Type<IgnoreInNavigation>&) {}

void InactiveNavRedirect::describe(engine::Type<InactiveNavRedirect>& type) {
    type.field<&InactiveNavRedirect::redirectTarget>("redirectTarget")
        .field<&InactiveNavRedirect::backupRedirectTarget>("backupRedirectTarget");
}

void RedirectSubmitEvent::describe(engine::Type<RedirectSubmitEvent>& type) {
    type.field<&RedirectSubmitEvent::targetToggleSetMember>("targetToggleSetMember");
}

void ToggleSet::describe(engine::Type<ToggleSet>& type) { type.field<&ToggleSet::elements>("elements"); }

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

float height(const Selectable& control) { return control.transform().position().y; }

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
    return head && head->scrollPanel_;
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

void PanelUINavigation::log(const std::string& line) const {
    if (debug()) VDebug::Log("[PANEL UI NAV (" + sceneObject().name() + ")] " + line);
}

bool PanelUINavigation::canNavigateBack() const {
    const bool isHead = isCurrent();
    VDebug::Log("[PANEL UI NAV (" + sceneObject().name() +
                ")] Back navigation; isCurrent: " + (isHead ? "True" : "False") +
                "; suppressBackNavigation: " + (suppressBackNavigation ? "True" : "False"));
    return isHead && !suppressBackNavigation && !isModalDialog;
}

bool PanelUINavigation::hasSelectable(const Control* control) const {
    return control && std::find(selectables.begin(), selectables.end(), control) != selectables.end();
}

void PanelUINavigation::setBannerButtons(std::vector<engine::Ref<Control>> buttons) {
    bannerButtons_ = std::move(buttons);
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
        panel_ = getComponent<PanelMover>();
        buttonGuideSettings_ = getComponent<ButtonGuideSettings>();
        defaultSelector_ = nullptr;
        for (const engine::Transform* t = &transform(); t && !defaultSelector_; t = t->parent())
            for (engine::Component* component : t->sceneObject().components())
                if ((defaultSelector_ = dynamic_cast<IVariableDefaultSelectable*>(component))) break;
        ignoreTicketsButton_ = gamelink::findInParents(sceneObject(), "GoldenTicketShop") != nullptr;
    }
    if (!scrollPanel_) {
        for (engine::Component* component : sceneObject().components())
            if ((scrollPanel_ = dynamic_cast<IScrollPanel*>(component))) break;
    }
}

// Higher stacking indices stand nearer the front; an equal newcomer goes in front.
void PanelUINavigation::joinStack() {
    auto& stack = shared().panelStack;
    dropGone(stack);
    std::erase_if(stack, [this](const auto& member) { return member.get() == this; });
    const int mine = panel_ ? panel_->index : -1;
    auto at = std::find_if(stack.begin(), stack.end(), [mine](const auto& member) {
        return !member->panel_ || member->panel_->index <= mine;
    });
    stack.insert(at, this);
    setExternalNavigation(true);
}

void PanelUINavigation::panelWillMoveIn() {
    findParts();
    joinStack();
    if (defaultSelector_) defaultSelectable = defaultSelector_->defaultSelectable();
    if (isCurrent())
        Tarnwick::NotificationServer::instance().postNotification(CURRENT_UI_PANEL_CHANGE_NOTIFICATION);
    engine::Ref<PanelUINavigation> self = this;
    AnimationHelper::playOnNextFrame(*AnimationHelper::Instance(), [self] {
        if (self) self->refreshNavigation();
    });
}

void PanelUINavigation::panelDidMoveIn() {
    if (!isCurrent()) return;
    Selectable* selected = selectedControl();
    if (!selected || !selected->targetGraphic) return;
    auto* system = events();
    system->setSelected(nullptr);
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
    bannerButtons_.clear();
    auto* system = events();
    engine::SceneObject* selected = system ? system->currentSelected() : nullptr;
    if (selected && isBeneath(*selected, sceneObject())) system->setSelected(nullptr);
}

void PanelUINavigation::selectDefault() {
    if (defaultSelector_)
        if (Selectable* chosen = defaultSelector_->defaultSelectable()) defaultSelectable = chosen;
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
    buttonGuideOverrides_.clear();
    topmost_ = nullptr;
    internalBackButton = nullptr;
    shareButton = nullptr;
    backButton = nullptr;
    ticketsAdded_ = false;
    if (!ticketsButton && !ignoreTicketsButton_) {
        auto* panels = PanelHelper::instance();
        if (PanelMover* tickets = panels ? panels->panelWithName("TicketsPanel") : nullptr)
            ticketsButton = tickets->sceneObject().getComponentInChildren<engine::ui::Button>(true);
    }
    if (!isModalDialog) addSharedButtons();
    collectToggleSets();
    collectOwnControls();
    findTopmostAndPointers();
    linkSharedButtons();
    if (!isModalDialog) SetButtonGuide();
}

ButtonGuideSettings* PanelUINavigation::currButtonGuideSettings() const {
    if (!buttonGuideSettings_) return nullptr;
    if (auto found = buttonGuideOverrides_.find(selectedControl());
        found != buttonGuideOverrides_.end() && found->second)
        return found->second.get();
    return buttonGuideSettings_.get();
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
    if (!backButton) {
        BackButton* best = nullptr;
        for (const auto& candidate : shared().backButtons) {
            if (!candidate || !candidate->sceneObject().isActiveInHierarchy() || !candidate->buttonAvailable)
                continue;
            log("checking back button: " + candidate->panelName());
            PanelMover* owner = candidate->panel();
            if (!best || (owner && best->panel() && owner->index > best->panel()->index))
                best = candidate.get();
        }
        if (best) backButton = best->getComponent<Selectable>();
    }
    if (backButton) {
        log("found a back button");
        addSelectable(backButton.get());
    } else {
        log("found no back button");
    }
}

void PanelUINavigation::addToggleSet(engine::SceneObject& parent, bool withBackups) {
    std::vector<Selectable*> members;
    parent.getComponentsInChildren(members, true);
    const auto* redirect = parent.getComponent<InactiveNavRedirect>();
    for (Selectable* member : members) {
        toggleSets_[member] = {members.begin(), members.end()};
        if (!redirect) continue;
        inactiveNavRedirects_[member] = redirect->redirectTarget;
        if (withBackups && redirect->backupRedirectTarget)
            backupInactiveNavRedirects_[member] = redirect->backupRedirectTarget;
    }
    log("initialised toggle set '" + parent.name() + "'; length: " + std::to_string(members.size()));
}

void PanelUINavigation::collectToggleSets() {
    toggleSets_.clear();
    for (const auto& parent : toggleSetParents)
        if (parent) addToggleSet(*parent, true);
    for (const auto& parent : dynamicToggleSetParents)
        if (parent) addToggleSet(*parent, false);
    for (const ToggleSet& set : manualToggleSets) {
        std::vector<Control*> members;
        for (const auto& element : set.elements) members.push_back(element.get());
        for (const auto& element : set.elements)
            if (element) toggleSets_[element.get()] = members;
    }
}

void PanelUINavigation::collectOwnControls() {
    std::vector<Selectable*> own;
    sceneObject().getComponentsInChildren(own, true);
    for (Selectable* control : own) {
        if (control->getComponent<IgnoreInNavigation>()) continue;
        addSelectable(control);
        if (auto* redirect = control->getComponent<RedirectSubmitEvent>())
            submitRedirects_[control] = redirect->targetToggleSetMember;
        if (auto* guide = control->getComponent<ButtonGuideSettings>())
            buttonGuideOverrides_[control] = guide;
    }
    for (const auto& linked : linkedPanels) {
        if (!linked) continue;
        std::vector<Selectable*> theirs;
        linked->getComponentsInChildren(theirs, true);
        for (Selectable* control : theirs) addSelectable(control);
    }
    if (bannerButtons_.empty()) return;
    for (const auto& banner : bannerButtons_) addSelectable(banner.get());
    if (!defaultSelectable && bannerButtons_.front()) {
        defaultSelectable = bannerButtons_.front();
        defaultSelectableIsBanner = true;
    }
}

void PanelUINavigation::findTopmostAndPointers() {
    const auto& backSet = shared().backButtonSelectableSet;
    for (Control* control : selectables) {
        if (auto* redirect = control->getComponent<InactiveNavRedirect>())
            inactiveNavRedirects_[control] = redirect->redirectTarget;
        const Selectable* up = control->navigation.selectOnUp.get();
        if (up && up == ticketsButton.get()) pointsToTickets_ = control;
        const bool upIsBack =
            up && backButton && (up == backButton.get() || std::count(backSet.begin(), backSet.end(), up));
        if (upIsBack || (up && shareButton && up == shareButton.get())) pointsToShareOrBack_ = control;
        const bool shared =
            control == ticketsButton.get() || control == shareButton.get() || control == backButton.get();
        if (!shared && (!topmost_ || height(*control) > height(*topmost_))) topmost_ = control;
        if (topmost_ && defaultSelectable && std::abs(height(*topmost_) - height(*defaultSelectable)) < 10)
            topmost_ = defaultSelectable;
    }
    if (!pointsToTickets_) pointsToTickets_ = pointsToShareOrBack_;
    if (!pointsToShareOrBack_) pointsToShareOrBack_ = pointsToTickets_;
}

bool PanelUINavigation::backButtonMayBeRelinked() const {
    return !internalBackButton || !internalBackButton->dontOverrideNav;
}

void PanelUINavigation::linkSharedButtons() {
    const bool keepOwnLinks = !backButtonMayBeRelinked();
    if (ticketsButton) {
        ticketsButton->navigation.selectOnDown = pointsToTickets_ ? pointsToTickets_ : topmost_;
        if (!keepOwnLinks && backButton) ticketsButton->navigation.selectOnLeft = backButton;
    }
    if (shareButton) {
        shareButton->navigation.mode = engine::ui::NavigationMode::explicitLinks;
        shareButton->navigation.selectOnDown = pointsToShareOrBack_ ? pointsToShareOrBack_ : topmost_;
        if (ticketsAdded_) shareButton->navigation.selectOnRight = ticketsButton;
    }
    if (backButton && !keepOwnLinks) {
        backButton->navigation.mode = engine::ui::NavigationMode::explicitLinks;
        backButton->navigation.selectOnDown = shareButton            ? shareButton
                                              : pointsToShareOrBack_ ? pointsToShareOrBack_
                                                                     : topmost_;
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
    if (auto set = toggleSets_.find(control); set != toggleSets_.end()) {
        for (Control* member : set->second)
            if (usable(member, cur)) return member;
        if (BannerIndexForSelectable(control) >= 0) {
            VDebug::Log(
                "Returning to default since everything in the current banner's toggle set is inactive");
            return defaultSelectable.get();
        }
    }
    if (auto redirect = inactiveNavRedirects_.find(control); redirect != inactiveNavRedirects_.end()) {
        if (usable(redirect->second.get(), cur)) return redirect->second.get();
        if (auto backup = backupInactiveNavRedirects_.find(control);
            backup != backupInactiveNavRedirects_.end() && usable(backup->second.get(), cur))
            return backup->second.get();
    }
    return nullptr;
}

int PanelUINavigation::BannerIndexForSelectable(const Control* control) const {
    for (std::size_t i = 0; i < bannerButtons_.size(); ++i)
        if (bannerButtons_[i].get() == control) return static_cast<int>(i);
    return -1;
}

namespace {

bool insideStarterPack(const Selectable* control) {
    return control && !control->sceneObject().isActiveInHierarchy() &&
           gamelink::findInParents(control->sceneObject(), "StarterPackPanel");
}

}  // namespace

PanelUINavigation::Control* PanelUINavigation::upFromBanners(Control* control) const {
    if (bannerButtons_.empty() || control == ticketsButton.get()) return nullptr;
    const int i = BannerIndexForSelectable(control);
    Control* found = i > 0 ? bannerButtons_[i - 1].get() : i < 0 ? bannerButtons_.back().get() : nullptr;
    if (insideStarterPack(found)) found = bannerButtons_.front().get();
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
    if (bannerButtons_.empty()) return nullptr;
    Control* found = nullptr;
    const bool fromShared = control == ticketsButton.get() || control == shareButton.get() ||
                            (control == backButton.get() && !shareButton && backButtonMayBeRelinked());
    if (fromShared) found = bannerButtons_.front().get();
    const int i = BannerIndexForSelectable(control);
    if (i == static_cast<int>(bannerButtons_.size()) - 1)
        found = defaultSelectableIsBanner ? nullptr : defaultSelectable.get();
    else if (i >= 0)
        found = bannerButtons_[i + 1].get();
    if (insideStarterPack(found)) found = defaultSelectable.get();
    return found;
}

PanelUINavigation::Control* PanelUINavigation::nextSelectableForDirection(Control* control,
                                                                          Direction direction) const {
    if (!control) return nullptr;
    const engine::ui::Navigation& links = control->navigation;
    Control* found = nullptr;
    switch (direction) {
        case Direction::left:
            found = links.selectOnLeft.get();
            break;
        case Direction::right:
            found = links.selectOnRight.get();
            break;
        case Direction::up:
            found = links.selectOnUp.get();
            if (!found) found = upFromBanners(control);
            found = sharedButtonAbove(control, found);
            break;
        case Direction::down:
            found = links.selectOnDown.get();
            if (!found) found = downFromBanners(control);
            break;
        case Direction::none:
            break;
    }
    log("Next selectable for '" + control->sceneObject().name() +
        "': " + (found ? found->sceneObject().name() : "[none]"));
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
    if (autoScroll_) stopRoutine(autoScroll_);
    autoScroll_ = {};
}

}  // namespace zorbly
