/*
 * Builds the list of controls a panel can navigate and links the shared tickets, share and back
 * buttons to the panel's content. refreshNavigation drives it all in a fixed order: clear, add the
 * shared buttons, gather toggle sets, gather the panel's own, linked and banner controls, scan
 * them, then write the links. Each step leaves its result in members that later steps read. The
 * tickets button and the shared back buttons belong to no single panel, so the links written on
 * them are those of the panel that refreshed last.
 */
#include "ui/navigation/PanelUINavigation.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/navigation/ControllerPrompts.hpp"
#include "ui/navigation/PanelUINavigation.shared.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using engine::ui::Selectable;
using Tarnwick::VDebug;
using namespace panel_navigation;

namespace {

float height(const Selectable& control) { return control.transform().position().y; }

}  // namespace

// Ignores null and repeats, so the same control may be offered by several sources; its first
// addition fixes its place in the list.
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
    // Set again only if addSharedButtons accepts the tickets button in this pass;
    // linkSharedButtons relies on it before linking anything rightwards to that button.
    ticketsAdded_ = false;
    // The search by panel name runs only while no button is known; once found, it is kept across
    // refreshes.
    if (!ticketsButton && !ignoreTicketsButton) {
        auto* panels = PanelHelper::instance();
        if (PanelMover* tickets = panels ? panels->panelWithName("TicketsPanel") : nullptr)
            ticketsButton = tickets->sceneObject().getComponentInChildren<engine::ui::Button>(true);
    }
    // For a modal dialog shareButton and backButton stay null as reset above, so it gains no
    // shared controls.
    if (!isModalDialog) addSharedButtons();
    // A selector whose choice was not showing yet when the panel joined is asked again.
    if (!defaultSelectable && defaultSelector) defaultSelectable = defaultSelector->defaultSelectable();
    // The toggle sets come before the controls, and the scan comes after both: it needs the full
    // list and the default, which collectOwnControls may still take from a banner.
    collectToggleSets();
    collectOwnControls();
    findTopmostAndPointers();
    linkSharedButtons();
    if (!isModalDialog) SetButtonGuide();
}

// A guide on the selected control overrides the panel's, but only if the panel has settings of its
// own. With nothing selected the lookup finds no entry and the panel's settings are used.
ButtonGuideSettings* PanelUINavigation::currButtonGuideSettings() const {
    if (!buttonGuideSettings) return nullptr;
    if (auto found = buttonGuideOverrides.find(selectedControl());
        found != buttonGuideOverrides.end() && found->second)
        return found->second.get();
    return buttonGuideSettings.get();
}

// Only the current panel may write to the guide, so a refresh of a panel further back leaves the
// labels alone.
void PanelUINavigation::SetButtonGuide() {
    ButtonGuideSettings* settings = isCurrent() ? currButtonGuideSettings() : nullptr;
    ButtonGuide* guide = settings ? ButtonGuide::instance() : nullptr;
    if (!guide) return;
    guide->SetLabels(settings->backButtonLabelKey, settings->submitButtonLabelKey, settings->yNavLabelKey,
                     settings->xNavLabelKey, settings->darkButtonGuideLabels);
}

void PanelUINavigation::addSharedButtons() {
    // A panel drawn in front of the tickets counter (a notice, a question) lies over its button,
    // where the pointer cannot press it, and a press there would open the shop behind the panel.
    const auto* counter = ticketsButton ? ticketsButton->getComponentInParent<PanelMover>() : nullptr;
    // A counter at index 5 is behind a panel at 7 and is left out; equal indices count as in
    // front, as does a missing mover on either side.
    const bool counterInFront = !counter || !panel || counter->index >= panel->index;
    if (ticketsButton && counterInFront && ticketsButton->sceneObject().isActiveInHierarchy() &&
        ticketsButton->isInteractable()) {
        addSelectable(ticketsButton.get());
        ticketsAdded_ = true;
    }
    // Only the first active share button is taken, and it becomes the one that linkSharedButtons
    // links.
    for (const auto& share : shareButtons())
        if (share && share->sceneObject().isActiveInHierarchy()) {
            shareButton = share.get();
            addSelectable(share.get());
            break;
        }
    internalBackButton = sceneObject().getComponentInChildren<BackButton>(true);
    if (internalBackButton) backButton = internalBackButton->getComponent<Selectable>();
    // The panel's own back button has priority. The shared ones are tried if it has none, or if
    // its back button carries no Selectable.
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

// Picks the usable shared back button whose panel has the highest index. The comparison is strict,
// so of panels at 2, 6 and 6 the first 6 wins; a missing panel on either side also keeps the
// earlier find.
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

// Maps each member to the full list, itself included, so the whole set can be found from whichever
// member navigation meets. A redirect on the parent is copied to each member, and its backup only
// when withBackups is set.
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

// A later entry replaces an earlier one, so a control found in several sets ends up with the
// manual set, then the dynamic, then the fixed parent's.
void PanelUINavigation::collectToggleSets() {
    toggleSets.clear();
    for (const auto& parent : toggleSetParents)
        if (parent) addToggleSet(*parent, true);
    for (const auto& parent : dynamicToggleSetParents)
        if (parent) addToggleSet(*parent, false);
    for (const ToggleSet& set : manualToggleSets) {
        // Empty elements stay in the list as null, which keeps the positions of the others, but
        // they get no entry of their own.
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
    // This buffer is reused for the linked panels below, which clear it, so the panel's own
    // controls must be fully handled first.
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
        // Linked panels lend their controls only; their ignore markers, submit redirects and guide
        // overrides are not read here.
        for (Selectable* control : theirs) addSelectable(control);
    }
    if (_bannerButtons.empty()) return;
    // Counts real additions: four banners, one of them already listed, are logged as 3.
    const std::size_t before = selectables.size();
    for (const auto& banner : _bannerButtons) addSelectable(banner.get());
    log("Added " + std::to_string(selectables.size() - before) + " selectables to banner list");
    if (!defaultSelectable && _bannerButtons.front()) {
        defaultSelectable = _bannerButtons.front();
        // Marks the default as borrowed, so that panelWillMoveOut takes it back together with the
        // banners.
        defaultSelectableIsBanner = true;
    }
}

// One pass finds the highest control of the panel's content and the controls whose up link already
// leads to a shared button. If several lead to the same one, the last in list order is kept.
void PanelUINavigation::findTopmostAndPointers() {
    const auto& backSet = shared().backButtonSelectableSet;
    for (Control* control : selectables) {
        // A redirect on the control itself replaces the one collectToggleSets copied from its
        // parent.
        if (auto* redirect = control->getComponent<InactiveNavRedirect>())
            inactiveNavRedirects[control] = redirect->redirectTarget;
        const Selectable* up = control->navigation.selectOnUp.get();
        if (up && up == ticketsButton.get()) {
            pointsToTickets = control;
            log(control->sceneObject().name() + " points to tickets");
        }
        // A link to one of the collected shared back buttons counts too, even if this panel uses a
        // different one.
        const bool upIsBack =
            up && backButton && (up == backButton.get() || std::count(backSet.begin(), backSet.end(), up));
        if (upIsBack || (up && shareButton && up == shareButton.get())) {
            pointsToShareOrBack = control;
            log(control->sceneObject().name() + " points to share or back");
        }
        const bool shared =
            control == ticketsButton.get() || control == shareButton.get() || control == backButton.get();
        if (!shared && (!topmost || height(*control) > height(*topmost))) topmost = control;
        // The default is preferred when it is nearly as high: with the topmost at 300, a default
        // at 294 replaces it, while one at 285 does not. The test is repeated for each control, so
        // a slightly higher one found later gives way again.
        if (topmost && defaultSelectable && std::abs(height(*topmost) - height(*defaultSelectable)) < 10)
            topmost = defaultSelectable;
    }
    // Each pointer stands in for the other when only one was found. If both are null,
    // linkSharedButtons falls back to topmost.
    if (!pointsToTickets) pointsToTickets = pointsToShareOrBack;
    if (!pointsToShareOrBack) pointsToShareOrBack = pointsToTickets;
}

// The flag is honoured only on a back button inside the panel; a shared one may be relinked.
bool PanelUINavigation::backButtonMayBeRelinked() const {
    return !internalBackButton || !internalBackButton->dontOverrideNav;
}

// Writes the way back down: where a control's up link leads to a shared button, that button's down
// link returns to the control, otherwise to topmost. When the panel's back button keeps its own
// links, neither those nor the left link from tickets to it are changed.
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
        // Linked only if tickets joined this panel's list; otherwise moving right would lead to a
        // button the panel left out.
        if (ticketsAdded_) shareButton->navigation.selectOnRight = ticketsButton;
    }
    if (backButton && !keepOwnLinks) {
        backButton->navigation.mode = engine::ui::NavigationMode::explicitLinks;
        // Down from back goes to the share button when there is one, and reaches the content
        // through it; without one it goes straight to the content.
        backButton->navigation.selectOnDown = shareButton           ? shareButton
                                              : pointsToShareOrBack ? pointsToShareOrBack
                                                                    : topmost;
        log("Setting back button down nav to point to " + nameOr(backButton->navigation.selectOnDown.get()));
        if (ticketsAdded_) backButton->navigation.selectOnRight = ticketsButton;
    }
}

}  // namespace zorbly
