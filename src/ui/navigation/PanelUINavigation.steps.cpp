/*
 * Works out which control a step left, up, right or down leads to. nextSelectableForDirection
 * first asks neighbour; when that finds nothing, up and down try the column of banner buttons, and
 * up also tries the share, back and tickets buttons. firstActiveInToggleSet stands apart and
 * trades a control for a usable one from its toggle set or a redirect. The methods move no
 * selection: they answer with a pointer, and null means no target.
 */
#include "ui/navigation/PanelUINavigation.hpp"

#include <algorithm>
#include <string>

#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "ui/GameLink.hpp"
#include "ui/navigation/PanelUINavigation.shared.hpp"

namespace zorbly {

using engine::ui::Selectable;
using Tarnwick::VDebug;
using namespace panel_navigation;

namespace {

// The value of the direction is the index, so the names must keep the order of MoveDirection.
// Values from 4 up read as None.
const char* directionName(engine::ui::MoveDirection direction) {
    static constexpr const char* names[] = {"Left", "Up", "Right", "Down", "None"};
    return names[std::min(static_cast<int>(direction), 4)];
}

bool insideStarterPack(const Selectable* control) {
    return control && !control->sceneObject().isActiveInHierarchy() &&
           gamelink::findInParents(control->sceneObject(), "StarterPackPanel");
}

}  // namespace

bool PanelUINavigation::usable(const Control* control, const Control* cur) const {
    return control && control->sceneObject().isActiveInHierarchy() && control->isInteractable() &&
           !(dontToggleToSameItem && control == cur);
}

// Tries the toggle set in its stored order, then the redirect, then the backup redirect. With a
// set of A inactive, B usable and C usable, B is returned.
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
        // A banner whose whole set failed ends here with the default control, which is not put
        // through usable(). The redirects below serve controls that are not banners or have no
        // toggle set.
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

PanelUINavigation::Control* PanelUINavigation::upFromBanners(Control* control) const {
    if (_bannerButtons.empty() || control == ticketsButton.get()) return nullptr;
    log("Attempting upward banner navigation");
    const int i = BannerIndexForSelectable(control);
    // With three banners, index 2 leads to 1, index 0 to nothing, and a control outside the column
    // (-1) enters at the last one, index 2.
    Control* found = i > 0 ? _bannerButtons[i - 1].get() : i < 0 ? _bannerButtons.back().get() : nullptr;
    if (insideStarterPack(found)) found = _bannerButtons.front().get();
    return found;
}

// Fills in for a missing target in a fixed order: share, back, tickets, each skipped when it is
// the control being left. Up from the share button therefore tries the back button next.
PanelUINavigation::Control* PanelUINavigation::sharedButtonAbove(Control* control, Control* found) const {
    if (found && found == ticketsButton.get() && !ticketsButton->sceneObject().isActiveInHierarchy())
        found = nullptr;
    if (!found && shareButton && control != shareButton.get()) found = shareButton.get();
    if (!found && backButton && control != backButton.get() && backButtonMayBeRelinked())
        found = backButton.get();
    if (!found && ticketsAdded_ && control != ticketsButton.get()) found = ticketsButton.get();
    return found;
}

PanelUINavigation::Control* PanelUINavigation::downFromBanners(Control* control) const {
    // The empty case must leave early: with size 0 the last index below would be -1 and match a
    // control outside the column.
    if (_bannerButtons.empty()) return nullptr;
    log("Attempting downward banner navigation");
    Control* found = nullptr;
    const bool fromShared = control == ticketsButton.get() || control == shareButton.get() ||
                            (control == backButton.get() && !shareButton && backButtonMayBeRelinked());
    if (fromShared) found = _bannerButtons.front().get();
    const int i = BannerIndexForSelectable(control);
    // With three banners, 0 leads to 1, 1 to 2, and 2 leaves for the default control. If the
    // default is itself a banner the answer is null, so the step does not go back into the column.
    // A shared button outside the column keeps the first banner chosen above.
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
    // In explicit mode an empty link is final and gives null; only other modes go on to the search
    // by position.
    if (*written || links.mode == engine::ui::NavigationMode::explicitLinks) return written->get();
    return control.findSelectable(direction, selectables);
}

PanelUINavigation::Control* PanelUINavigation::nextSelectableForDirection(Control* control,
                                                                          Direction direction) const {
    if (!control) return nullptr;
    Control* found = neighbour(*control, direction);
    if (direction == Direction::up) {
        if (!found) found = upFromBanners(control);
        // Called even when a target was found, since a link to an inactive tickets button has to
        // be dropped here.
        found = sharedButtonAbove(control, found);
    } else if (direction == Direction::down && !found) {
        found = downFromBanners(control);
    }
    log("Next selectable for '" + control->sceneObject().name() + "' in dir " + directionName(direction) +
        ": " + nameOr(found));
    return found;
}

}  // namespace zorbly
