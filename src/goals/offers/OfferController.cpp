/*
 * Decides which registered offers go on the game-over screen, places their panels there and hands
 * their buttons to the panel navigation. Offers enter offers_ once through registerOffer;
 * calculateOffers then rebuilds chosen_ from the conditions and each offer's own state.
 * checkForWinAPrize may append one more, so it belongs after calculateOffers, which clears the
 * choice, and before showOffers. showOffers and hideOffers both work from chosen_, which stays
 * filled after hiding until the next calculation. Both lists hold refs that can go empty when an
 * offer is destroyed, so the code prunes or tests them before use.
 */
#include "goals/offers/OfferController.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/navigation/PanelUINavigation.hpp"

namespace zorbly {

ENGINE_REGISTER(OfferController);

using Tarnwick::VDebug;

// Without a difficulty controller both difficulty flags keep their false defaults, so neither the
// harder nor the easier offer is ruled out.
OfferConditions OfferConditions::current() {
    OfferConditions conditions;
    conditions.videoAvailable = AdNetworkController::instance().isVideoAvailable();
    conditions.desktopEdition = EnvironmentController::isPCversion();
    if (DifficultyController* difficulty = DifficultyController::instance()) {
        conditions.atEasiestDifficulty = difficulty->currentDifficulty == DifficultyLevel::Easy;
        conditions.atHardestDifficulty = difficulty->currentDifficulty == DifficultyLevel::Extreme;
    }
    return conditions;
}

void OfferController::describe(engine::Type<OfferController>& type) {
    // Two of these methods are overloaded, so the casts pick the version to register: the one
    // without arguments for choosing and the ones that take the menu controller for showing and
    // hiding.
    type.field<&OfferController::hasOffersToShow>("hasOffersToShow")
        .operation<static_cast<void (OfferController::*)()>(&OfferController::calculateOffers)>(
            "calculateOffers")
        .operation<static_cast<void (OfferController::*)(engine::Ref<MenuController>)>(
            &OfferController::showOffers)>("showOffers")
        .operation<static_cast<void (OfferController::*)(engine::Ref<MenuController>)>(
            &OfferController::hideOffers)>("hideOffers")
        .operation<&OfferController::checkForWinAPrize>("checkForWinAPrize");
}

void OfferController::registerOffer(OfferPanel& offer) {
    engine::Ref<OfferPanel> ref(&offer);
    // A second registration of the same offer stops here, before the listener is added; otherwise
    // one press would reach the offer twice.
    if (std::find(offers_.begin(), offers_.end(), ref) != offers_.end()) return;
    offers_.push_back(ref);
    // The listener keeps its own copy of the ref and tests it on each press, since the button's
    // event may fire after the offer is gone.
    if (engine::ui::Button* button = buttonOf(offer))
        button->onClick.addListener(engine::Ref<engine::Object>(this), [ref](const engine::Value&) {
            if (ref) ref->offerButtonWasPressed();
        });
}

engine::ui::Button* OfferController::buttonOf(OfferPanel& offer) {
    return offer.sceneObject().getComponentInChildren<engine::ui::Button>(true);
}

// ---- Choosing ----------------------------------------------------------------------------------

void OfferController::calculateOffers() { calculateOffers(OfferConditions::current()); }

// Sorts the willing and allowed offers by urgency and takes them until the screen is full. An
// offer that must be alone is taken only when it comes first, and then ends the choice; further
// down it is skipped and the search goes on. With a plain mustShow, a lone needsToShow and a plain
// canShow, the first and third are chosen.
void OfferController::calculateOffers(const OfferConditions& conditions) {
    // Destroyed offers go first, because the loop below calls through each ref without testing it.
    std::erase_if(offers_, [](const engine::Ref<OfferPanel>& offer) { return !offer; });
    std::vector<engine::Ref<OfferPanel>> candidates;
    for (const engine::Ref<OfferPanel>& offer : offers_) {
        // The reset comes before the state is read, so that an offer which works out its state in
        // reset() is judged by the new one.
        offer->reset();
        if (offer->panelShowState() != OfferPanelShowState::doNotShow && isAllowed(*offer, conditions))
            candidates.push_back(offer);
    }
    // Stable, so that among equally urgent offers the first registered goes first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->panelShowState() < b->panelShowState(); });
    chosen_.clear();
    for (const engine::Ref<OfferPanel>& offer : candidates) {
        if (static_cast<int>(chosen_.size()) == maximumOffers) break;
        if (!offer->mustBeAlone())
            chosen_.push_back(offer);
        else if (chosen_.empty()) {
            chosen_.push_back(offer);  // the most urgent offer wants the screen to itself
            break;
        }
    }
    // Set on every calculation, so a run with nothing to offer also clears the flag left by the
    // run before.
    hasOffersToShow = !chosen_.empty();
}

bool OfferController::isAllowed(OfferPanel& offer, const OfferConditions& conditions) {
    switch (offer.kind) {
        case OfferKind::video:
            return conditions.videoAvailable;
        case OfferKind::removeAds:
            return !conditions.desktopEdition;
        case OfferKind::harderDifficulty:
            return !conditions.atHardestDifficulty;
        case OfferKind::easierDifficulty:
            return !conditions.atEasiestDifficulty;
        case OfferKind::plain:
        case OfferKind::winPrize:
            return true;
    }
    // Reached only when kind holds a number outside the enum; such an offer is treated like a
    // plain one.
    return true;
}

// Adds the first registered prize offer behind those already chosen, without asking for its show
// state. Nothing is added when three are chosen, when a prize is already among them, or when a
// chosen offer must be alone.
void OfferController::checkForWinAPrize() {
    if (static_cast<int>(chosen_.size()) >= maximumOffers || chosenHasWinPrize() || chosenMustBeAlone())
        return;
    for (const engine::Ref<OfferPanel>& offer : offers_)
        if (offer && offer->kind == OfferKind::winPrize) {
            chosen_.push_back(offer);
            hasOffersToShow = true;
            return;
        }
}

bool OfferController::chosenHasWinPrize() const {
    return std::any_of(chosen_.begin(), chosen_.end(),
                       [](const auto& offer) { return offer && offer->kind == OfferKind::winPrize; });
}

bool OfferController::chosenMustBeAlone() const {
    return std::any_of(chosen_.begin(), chosen_.end(),
                       [](const auto& offer) { return offer && offer->mustBeAlone(); });
}

// ---- Showing -----------------------------------------------------------------------------------

float OfferController::slotFor(int index, int count) {
    // Three offers give index 0, 1, 2 the slots -1, 0, 1. showOffers caps the count at
    // maximumOffers, so no larger index comes from there.
    if (count >= 3) return static_cast<float>(index - 1);
    if (count == 2) return index == 0 ? -0.5f : 0.5f;
    return 0;
}

void OfferController::showOffers(engine::Ref<MenuController> menus) {
    if (!menus) return;
    MenuController* hub = menus.get();
    // The plain pointer is enough here, as the screen is a temporary that is used only during this
    // call.
    showOffers(OfferScreen{[hub](const auto& panels, float interval, float slot) {
                               hub->showOfferPanel(panels, interval, slot);
                           },
                           [hub](const auto& panels) { hub->hideOfferPanel(panels); }});
}

void OfferController::showOffers(const OfferScreen& screen) {
    // Pruned before counting, so that the slots fit what is left: if one of three chosen offers is
    // gone, the other two stand at -0.5 and 0.5 with no gap.
    std::erase_if(chosen_, [](const engine::Ref<OfferPanel>& offer) { return !offer; });
    const int count = std::min(static_cast<int>(chosen_.size()), maximumOffers);
    for (int i = 0; i < count; ++i) {
        screen.showPanel(chosen_[i]->panelsToShow, panelInterval, slotFor(i, count));
        chosen_[i]->offerWasShown();
    }
    // The routine gets its own copy of the list, because chosen_ may be rebuilt while it waits.
    if (count > 0) startRoutine(navigateAfter({chosen_.begin(), chosen_.begin() + count}, navigationDelay));
}

void OfferController::hideOffers(engine::Ref<MenuController> menus) {
    if (!menus) return;
    MenuController* hub = menus.get();
    // The show function is left empty, since hiding calls only hidePanel.
    hideOffers(OfferScreen{{}, [hub](const auto& panels) { hub->hideOfferPanel(panels); }});
}

void OfferController::hideOffers(const OfferScreen& screen) {
    for (const engine::Ref<OfferPanel>& offer : chosen_)
        if (offer) screen.hidePanel(offer->panelsToShow);
}

// The offers' buttons join the current panel's navigation once their panels have moved in.
engine::Routine OfferController::navigateAfter(std::vector<engine::Ref<OfferPanel>> offers, float delay) {
    co_await engine::WaitSeconds{delay};
    // Looked up after the wait, so the buttons go to the panel that is current by then. Offers may
    // have been destroyed in the meantime, hence the test on each ref below.
    PanelUINavigation* navigation = PanelUINavigation::current();
    if (!navigation) co_return;
    std::vector<engine::Ref<engine::ui::Selectable>> buttons;
    for (const engine::Ref<OfferPanel>& offer : offers)
        if (offer)
            if (engine::ui::Button* button = buttonOf(*offer)) buttons.emplace_back(button);
    VDebug::Log("[OFFERS] Navigation set for " + std::to_string(buttons.size()) + " offer buttons");
    navigation->setBannerButtons(std::move(buttons));
}

}  // namespace zorbly
