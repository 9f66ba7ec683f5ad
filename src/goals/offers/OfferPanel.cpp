/*
 * The default behaviour of an offer: it registers itself with the offer controller at bootstrap,
 * reports the state stored in its data, shares the screen and does nothing when shown or pressed.
 * The controller calls these virtuals while choosing and showing, so a derived offer changes only
 * those it needs.
 */
#include "goals/offers/OfferPanel.hpp"

#include "engine/scene/Type.hpp"
#include "goals/offers/OfferController.hpp"

namespace zorbly {

ENGINE_REGISTER(OfferPanel);

namespace {

// Each number must equal the enumerator's value in the header, or a name would stand for another
// state.
constexpr engine::EnumName stateNames[] = {
    {"mustShow", 0}, {"needsToShow", 1}, {"wantsToShow", 2}, {"canShow", 3}, {"doNotShow", 4}};

constexpr engine::EnumName kindNames[] = {
    {"plain", 0},   {"video", 1}, {"removeAds", 2}, {"harderDifficulty", 3}, {"easierDifficulty", 4},
    {"winPrize", 5}};

}  // namespace

std::span<const engine::EnumName> enumNames(OfferPanelShowState) { return stateNames; }
std::span<const engine::EnumName> enumNames(OfferKind) { return kindNames; }

void OfferPanel::describe(engine::Type<OfferPanel>& type) {
    type.field<&OfferPanel::currentState>("currentState")
        .field<&OfferPanel::panelsToShow>("panelsToShow")
        .field<&OfferPanel::kind>("kind")
        .operation<&OfferPanel::bootstrap>("bootstrap")
        .operation<&OfferPanel::offerButtonWasPressed>("offerButtonWasPressed");
}

// Without a controller at this moment the offer stays unregistered and can't be chosen, as nothing
// here tries again.
void OfferPanel::bootstrap() {
    if (auto controller = OfferController::instance()) controller->registerOffer(*this);
}

// A plain offer keeps the state its content gives it.
void OfferPanel::reset() {}

OfferPanelShowState OfferPanel::panelShowState() { return currentState; }

bool OfferPanel::mustBeAlone() { return false; }

void OfferPanel::offerWasShown() {}

void OfferPanel::offerButtonWasPressed() {}

}  // namespace zorbly
