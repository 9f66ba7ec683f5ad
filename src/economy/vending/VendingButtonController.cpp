/*
 * Connects a button bar to the carousel it drives: the bar finds the carousel in the world, hands
 * it the widgets authored on the bar and passes presses on to it. The forwarding is common, while
 * the pilot and boost bars each supply an attachVendor that picks their carousel and adds its
 * particular widgets. Attaching happens when the panel moves in or when a press needs the
 * carousel, and is tried again as long as theVendor is empty. The bar that moved in last is
 * remembered per world and answers the navigation queries.
 */
#include "economy/vending/VendingButtonController.hpp"

#include "characters/CharacterDetailController.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "economy/shop/SlotItemController.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "ui/GameLink.hpp"
#include "world/terrain/TerrainMachine.hpp"

ENGINE_REGISTER(zorbly::VendingButtonController);
ENGINE_REGISTER(zorbly::VendingButtonControllerCharacter);
ENGINE_REGISTER(zorbly::VendingButtonControllerItem);

namespace zorbly {

namespace {
// One entry per world, so a bar of one world is not taken for the active bar of another.
const engine::PerWorld<engine::Ref<VendingButtonController>> lastBar;

bool isSelected(const engine::Ref<engine::SceneObject>& object) {
    // A bar without the widget, or a moment without an event system, counts as not selected.
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    return object && events && events->currentSelected() == object.get();
}

/// Sets a field of the carousel by its name, when the carousel has it.
void handOver(VendingItemController& vendor, std::string_view field, const engine::Value& value) {
    // The name must equal one registered in the carousel's describe. An unknown name sets nothing
    // and gives no message.
    if (const engine::FieldInfo* info = vendor.type()->findField(field)) info->set(&vendor, value);
}
}  // namespace

void VendingButtonController::describe(engine::Type<VendingButtonController>& type) {
    type.field<&VendingButtonController::theVendor>("theVendor")
        .field<&VendingButtonController::progressionLabel>("progressionLabel")
        .field<&VendingButtonController::priceLabel>("priceLabel")
        .field<&VendingButtonController::creditsLabel>("creditsLabel")
        .field<&VendingButtonController::nameLabel>("nameLabel")
        .field<&VendingButtonController::infoLabel>("infoLabel")
        .field<&VendingButtonController::itemNameSlug>("itemNameSlug")
        .field<&VendingButtonController::playButton>("playButton", engine::required)
        .field<&VendingButtonController::buyButton>("buyButton", engine::required)
        .field<&VendingButtonController::lockButton>("lockButton", engine::required)
        .field<&VendingButtonController::infoButton>("infoButton")
        .field<&VendingButtonController::creditsButton>("creditsButton")
        .field<&VendingButtonController::carouselNavSelectable>("carouselNavSelectable")
        .field<&VendingButtonController::terrainNavSelectable>("terrainNavSelectable")
        .operation<&VendingButtonController::panelWillMoveIn>("panelWillMoveIn")
        .operation<&VendingButtonController::playButtonWasPressed>("playButtonWasPressed")
        .operation<&VendingButtonController::linkButtonWasPressed>("linkButtonWasPressed")
        .operation<&VendingButtonController::infoButtonWasPressed>("infoButtonWasPressed")
        .operation<&VendingButtonController::infoActionButtonWasPressed>("infoActionButtonWasPressed")
        .operation<&VendingButtonController::infoActionBackButtonWasPressed>("infoActionBackButtonWasPressed")
        .operation<&VendingButtonController::buyButtonWasPressed>("buyButtonWasPressed")
        .operation<&VendingButtonController::buyTicketsButtonWasPressed>("buyTicketsButtonWasPressed")
        .operation<&VendingButtonController::upgradeButtonWasPressed>("upgradeButtonWasPressed")
        .operation<&VendingButtonController::backButtonWasPressed>("backButtonWasPressed")
        .operation<&VendingButtonController::backButtonFromQuestRewardWasPressed>(
            "backButtonFromQuestRewardWasPressed")
        .operation<&VendingButtonController::showPrizesFromItemSelector>("showPrizesFromItemSelector")
        .operation<&VendingButtonController::showButtonWasPressed>("showButtonWasPressed");
}

// Returns the stored reference itself, so panelWillMoveIn can assign through it.
engine::Ref<VendingButtonController>& VendingButtonController::lastActive() { return *lastBar; }

bool VendingButtonController::carouselNavSelected() {
    // Answers for the bar that moved in last, not for a particular one; false until a bar has
    // moved in.
    const auto& bar = lastActive();
    return bar && isSelected(bar->carouselNavSelectable);
}

bool VendingButtonController::terrainNavSelected() {
    const auto& bar = lastActive();
    return bar && isSelected(bar->terrainNavSelectable);
}

void VendingButtonController::panelWillMoveIn() {
    // Attaching here gives the carousel its widgets before any press. A bar that already has its
    // carousel does not hand them over again when it moves back in.
    if (!theVendor) attachVendor();
    lastActive() = this;
}

VendingItemController* VendingButtonController::vendor() {
    // attachVendor may find no carousel, in which case this returns null and the next press
    // searches again. That is why the handlers test the result before using it.
    if (!theVendor) attachVendor();
    return theVendor.get();
}

void VendingButtonController::attachCommonWidgets() {
    // theVendor is dereferenced unchecked, so attachVendor must set it before calling this. The
    // assignments replace whatever widgets the carousel held, so it works with those of the bar
    // attached last.
    VendingItemController& carousel = *theVendor;
    carousel.progressionLabel = progressionLabel;
    carousel.playButton = playButton;
    carousel.buyButton = buyButton;
    carousel.infoButton = infoButton;
    carousel.lockButton = lockButton;
    carousel.priceLabel = priceLabel;
}

// An interstitial may come first once a new pilot has just been won.
void VendingButtonController::playButtonWasPressed() {
    VendingItemController* carousel = vendor();
    if (!carousel) return;
    AdNetworkController& ads = AdNetworkController::instance();
    // The bubble has to be visible, not merely assigned: an inactive parent also makes this false.
    const bool newPilotWon =
        carousel->uniquePrizeBubble && carousel->uniquePrizeBubble->isActiveInHierarchy();
    // If any of the three conditions fails, the press goes straight through. The online parameter
    // defaults to false, so the ad needs it switched on.
    if (!ads.canShowInterstitial(true) ||
        !Tebu3OnlineParameter::GetBool(Tebu3OnlineParameter::INTERSTITIAL_AFTER_NEW_CHARACTER, false) ||
        !newPilotWon)
        return carousel->playButtonWasPressed();
    // The callback may run after the carousel is gone, so it keeps a reference to test and not the
    // bare pointer.
    engine::Ref<VendingItemController> target = carousel;
    ads.showInterstitialAfterNewBubble([target](AdEvent event) {
        // The press held back for the ad is delivered once it closes. A failed load counts too, or
        // the press would be lost; other events are ignored.
        if (target && (event == AdEvent::close || event == AdEvent::loadFail)) target->playButtonWasPressed();
    });
}

// This and the handlers below go through vendor, so a press can itself attach the carousel; with
// none in the world it does nothing.
void VendingButtonController::linkButtonWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->linkButtonWasPressed();
}
void VendingButtonController::infoButtonWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->infoButtonWasPressed();
}
void VendingButtonController::infoActionButtonWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->infoActionButtonWasPressed();
}
void VendingButtonController::infoActionBackButtonWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->infoActionBackButtonWasPressed();
}
void VendingButtonController::buyButtonWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->buyButtonWasPressed();
}
void VendingButtonController::buyTicketsButtonWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->buyTicketsButtonWasPressed();
}
void VendingButtonController::upgradeButtonWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->upgradeButtonWasPressed();
}
void VendingButtonController::backButtonWasPressed() {
    // The bar's back press closes the carousel through hide and does not call its
    // backButtonWasPressed.
    if (VendingItemController* carousel = vendor()) carousel->hide();
}
void VendingButtonController::backButtonFromQuestRewardWasPressed() {
    if (VendingItemController* carousel = vendor()) carousel->backButtonWasPressedFromQuestReward();
}
void VendingButtonController::showPrizesFromItemSelector() {
    if (VendingItemController* carousel = vendor()) carousel->showPrizesFromItemSelector();
}

void VendingButtonController::showButtonWasPressed() {
    VendingItemController* carousel = vendor();
    if (!carousel) return;
    // The terrain stops before the carousel opens. The check above comes first, so terrain is not
    // halted when there is no carousel to show.
    if (TerrainMachine* terrain = world().findObjectOfType<TerrainMachine>()) terrain->haltTerrain();
    carousel->showButtonWasPressed();
}

// ---- The pilot carousel's bar --------------------------------------------------------------------

void VendingButtonControllerCharacter::describe(engine::Type<VendingButtonControllerCharacter>& type) {
    type.field<&VendingButtonControllerCharacter::linkButton>("linkButton")
        .field<&VendingButtonControllerCharacter::linkButtonImage>("linkButtonImage")
        .field<&VendingButtonControllerCharacter::linkLabel>("linkLabel")
        .field<&VendingButtonControllerCharacter::shareButton>("shareButton")
        .field<&VendingButtonControllerCharacter::lockedName>("lockedName")
        .field<&VendingButtonControllerCharacter::prizeArrow>("prizeArrow")
        .field<&VendingButtonControllerCharacter::levelButtonObject>("levelButtonObject")
        .field<&VendingButtonControllerCharacter::nameBannerObject>("nameBannerObject")
        .field<&VendingButtonControllerCharacter::levelParent>("levelParent")
        .field<&VendingButtonControllerCharacter::coinButton>("coinButton")
        .field<&VendingButtonControllerCharacter::ticketButton>("ticketButton")
        .field<&VendingButtonControllerCharacter::duplicatePrizeBubble>("duplicatePrizeBubble")
        .field<&VendingButtonControllerCharacter::uniquePrizeBubble>("uniquePrizeBubble")
        .operation<&VendingButtonControllerCharacter::characterNameButtonWasPressed>(
            "characterNameButtonWasPressed")
        .operation<&VendingButtonControllerCharacter::SwitchVariantButtonWasPressed>(
            "SwitchVariantButtonWasPressed")
        .operation<&VendingButtonControllerCharacter::shareButtonWasPressed>("shareButtonWasPressed")
        .operation<&VendingButtonControllerCharacter::showLockedState>("showLockedState");
}

void VendingButtonControllerCharacter::attachVendor() {
    CharacterSelectionController* carousel = world().findObjectOfType<CharacterSelectionController>();
    // Returning early leaves theVendor empty, which makes the next press or move-in search again.
    if (!carousel) return;
    theVendor = carousel;
    // Needs theVendor from the line above. The widgets below are set directly, as the carousel's
    // type is known here.
    attachCommonWidgets();
    carousel->itemNameLabel = nameLabel;
    carousel->itemNameSlug = itemNameSlug;
    carousel->itemInfoLabel = infoLabel;
    carousel->linkButton = linkButton;
    carousel->linkButtonImage = linkButtonImage;
    carousel->linkLabel = linkLabel;
    carousel->shareButton = shareButton;
    carousel->creditsLabel = creditsLabel;
    carousel->creditsButton = creditsButton;
    carousel->levelParent = levelParent;
    carousel->coinButton = coinButton;
    carousel->ticketButton = ticketButton;
    carousel->prizeArrow = prizeArrow;
    carousel->duplicatePrizeBubble = duplicatePrizeBubble;
    carousel->uniquePrizeBubble = uniquePrizeBubble;
}

// The detail view returns to the carousel (its way back 0).
void VendingButtonControllerCharacter::characterNameButtonWasPressed() {
    VendingItemController* carousel = vendor();
    if (!carousel) return;
    // The id is read before hide, so closing the carousel cannot affect which pilot the detail
    // view opens.
    const std::optional<std::string> id = carousel->currentSelectedID();
    carousel->hide();
    auto* detail = world().findObjectOfType<CharacterDetailController>();
    if (!detail) return;
    // The way back is set before show, so it is in place when the view opens.
    detail->goBackContext = CharacterDetailBackOptions::carousel;
    // With no pilot selected the view gets an empty id.
    detail->show(id.value_or(""));
}

void VendingButtonControllerCharacter::SwitchVariantButtonWasPressed() {
    VendingItemController* carousel = vendor();
    if (!carousel || !carousel->currentSelection) return;
    // The variants hang under a common parent, so the selected slot's parent is the object to
    // rotate. A slot without a parent is left alone.
    engine::Transform* group = carousel->currentSelection->sceneObject().transform().parent();
    // The call goes by component and method name, so renaming CarouselItemGroup or its Rotate has
    // to be matched in these strings.
    if (group) gamelink::callOn(group->sceneObject(), "CarouselItemGroup", "Rotate");
}

void VendingButtonControllerCharacter::shareButtonWasPressed() { Tarnwick::VDebug::Log("WHOOOOO SHARE!!!"); }

void VendingButtonControllerCharacter::SetLockedState(bool state, std::string lockedLabel) {
    // Needs both objects, so one is never switched without the other.
    if (!nameBannerObject || !levelButtonObject) return;
    // The two are opposites: with state true the level button shows and the name banner hides,
    // with false the reverse.
    nameBannerObject->setActive(!state);
    levelButtonObject->setActive(state);
    if (!state) lockedName = std::move(lockedLabel);
}

// ---- The boost carousel's bar --------------------------------------------------------------------

void VendingButtonControllerItem::describe(engine::Type<VendingButtonControllerItem>& type) {
    // These fields hold the bar's own widgets. attachVendor copies them to the fields
    // SlotItemController registers under the same names.
    type.field<&VendingButtonControllerItem::disabledCoinButton>("disabledCoinButton")
        .field<&VendingButtonControllerItem::disabledAdButton>("disabledAdButton")
        .field<&VendingButtonControllerItem::disabledPriceLabel>("disabledPriceLabel")
        .field<&VendingButtonControllerItem::ticketsPriceLabel>("ticketsPriceLabel")
        .field<&VendingButtonControllerItem::rentLabel>("rentLabel")
        .field<&VendingButtonControllerItem::coinsBanner>("coinsBanner")
        .field<&VendingButtonControllerItem::ticketsBanner>("ticketsBanner")
        .field<&VendingButtonControllerItem::currencyErrorPanel>("currencyErrorPanel")
        .field<&VendingButtonControllerItem::itemName_locked>("itemName_locked");
}

// The boost carousel's widgets are authored on this bar and handed over by name.
void VendingButtonControllerItem::attachVendor() {
    auto* carousel = engine::World::current().findObjectOfType<SlotItemController>();
    if (!carousel) return;
    // Must be set before attachCommonWidgets, which writes through it.
    theVendor = carousel;
    attachCommonWidgets();
    // From here each text must match a field name in SlotItemController's describe. A widget
    // missing on the bar is still handed over, as an empty reference, and the carousel tests its
    // labels and its currency panel before using them.
    handOver(*carousel, "disabledCoinButton", disabledCoinButton);
    handOver(*carousel, "disabledAdButton", disabledAdButton);
    handOver(*carousel, "disabledPriceLabel", disabledPriceLabel);
    handOver(*carousel, "ticketsPriceLabel", ticketsPriceLabel);
    handOver(*carousel, "rentLabel", rentLabel);
    handOver(*carousel, "coinsBanner", coinsBanner);
    handOver(*carousel, "ticketsBanner", ticketsBanner);
    // The carousel's buy opens this panel when the balance is too small; without it a refused
    // purchase simply ends.
    handOver(*carousel, "currencyErrorPanel", currencyErrorPanel);
    // Takes over the boost's name while the buy buttons are showing; activateBuyButton copies the
    // text into it.
    handOver(*carousel, "itemName_locked", itemName_locked);
}

}  // namespace zorbly
