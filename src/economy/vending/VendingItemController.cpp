/*
 * Runs a row of selectable items on its own stage: it opens and closes the stage, tracks the
 * chosen slot, and decides which buttons and price go with it. Opening switches camera and row on,
 * then moves to the wanted item one frame later. A reported choice enters through
 * carouselSelectionDidChange; changeSelection stores it in currentSelection, which the button and
 * price code then reads. The backdrop follows on a short timer, so a burst of choices ends in one
 * texture change. Lookups by ID, counts and removals share the list allItems, which is filled at
 * bootstrap or by the first lookup that finds it empty.
 */
#include "economy/vending/VendingItemController.hpp"

#include <algorithm>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselInputHandler.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/shop/EconomyWidgets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "game/boot/LogoMover.hpp"
#include "toolkit/layout/ObjectSpacer.hpp"
#include "ui/panels/PanelHelper.hpp"

ENGINE_REGISTER(zorbly::VendingItemController);

namespace zorbly {

namespace {
// Held per world instead of in a carousel, so two carousels in the same world read and write the
// same pair, and a new world starts with both false.
struct Flags {
    bool purchasing = false;
    bool duplicate = false;
};
const engine::PerWorld<Flags> flags;
// Length of one step of the countdown in delayedBackdropChange. With the countdown set to 1, the
// backdrop changes about 0.1 s after the last selection if no other one arrives.
constexpr float backdropTick = 0.1f;  // seconds

using Tarnwick::setActive;
}  // namespace

// Binds members to the names by which they are looked up, so renaming a string breaks whatever
// refers to it even though the code still compiles. The casts on show and hide pick the overloads
// without arguments. The name "carouselSelectionDidChange" leads to carouselSelectionMessage,
// which unwraps the Ref and passes on a plain pointer. Because selectionRoot is marked required,
// the methods below use it without a null check; the other references are optional.
void VendingItemController::describe(engine::Type<VendingItemController>& type) {
    type.field<&VendingItemController::stateKey>("stateKey")
        .field<&VendingItemController::defaultItemKey>("defaultItemKey")
        .field<&VendingItemController::itemGeometryPrefix>("itemGeometryPrefix")
        .field<&VendingItemController::lightRigKey>("lightRigKey")
        .field<&VendingItemController::itemTemplate>("itemTemplate")
        .field<&VendingItemController::itemOrderList>("itemOrderList")
        .field<&VendingItemController::backdropTextureList>("backdropTextureList")
        .field<&VendingItemController::defaultBackdropTexture>("defaultBackdropTexture")
        .field<&VendingItemController::backdropRenderer>("backdropRenderer")
        .field<&VendingItemController::itemSelectionCamera>("itemSelectionCamera")
        .field<&VendingItemController::selectionRoot>("selectionRoot", engine::required)
        .field<&VendingItemController::inputControl>("inputControl")
        .field<&VendingItemController::newCharacterUnlockSound>("newCharacterUnlockSound")
        .field<&VendingItemController::sameCharacterUnlockSound>("sameCharacterUnlockSound")
        .field<&VendingItemController::characterPackUnlockSound>("characterPackUnlockSound")
        .field<&VendingItemController::itemNameLabel>("itemNameLabel")
        .field<&VendingItemController::itemInfoLabel>("itemInfoLabel")
        .field<&VendingItemController::priceLabel>("priceLabel")
        .field<&VendingItemController::progressionLabel>("progressionLabel")
        .field<&VendingItemController::playButton>("playButton")
        .field<&VendingItemController::buyButton>("buyButton")
        .field<&VendingItemController::lockButton>("lockButton")
        .field<&VendingItemController::infoButton>("infoButton")
        .field<&VendingItemController::coinButton>("coinButton")
        .field<&VendingItemController::ticketButton>("ticketButton")
        .field<&VendingItemController::prizeArrow>("prizeArrow")
        .field<&VendingItemController::duplicatePrizeBubble>("duplicatePrizeBubble")
        .field<&VendingItemController::uniquePrizeBubble>("uniquePrizeBubble")
        .field<&VendingItemController::creditsLabel>("creditsLabel")
        .field<&VendingItemController::linkLabel>("linkLabel")
        .field<&VendingItemController::itemNameSlug>("itemNameSlug")
        .field<&VendingItemController::creditsButton>("creditsButton")
        .field<&VendingItemController::linkButton>("linkButton")
        .field<&VendingItemController::linkButtonImage>("linkButtonImage")
        .field<&VendingItemController::shareButton>("shareButton")
        .field<&VendingItemController::levelParent>("levelParent")
        .operation<&VendingItemController::bootstrap>("bootstrap")
        .operation<static_cast<void (VendingItemController::*)()>(&VendingItemController::show)>("show")
        .operation<static_cast<void (VendingItemController::*)()>(&VendingItemController::hide)>("hide")
        .operation<&VendingItemController::hideWithoutFitout>("hideWithoutFitout")
        .operation<&VendingItemController::playButtonWasPressed>("playButtonWasPressed")
        .operation<&VendingItemController::infoButtonWasPressed>("infoButtonWasPressed")
        .operation<&VendingItemController::linkButtonWasPressed>("linkButtonWasPressed")
        .operation<&VendingItemController::buyButtonWasPressed>("buyButtonWasPressed")
        .operation<&VendingItemController::backButtonWasPressed>("backButtonWasPressed")
        .operation<&VendingItemController::showButtonWasPressed>("showButtonWasPressed")
        .operation<&VendingItemController::moveToRandomItem>("moveToRandomItem")
        .operation<&VendingItemController::buyTicketsButtonWasPressed>("buyTicketsButtonWasPressed")
        .operation<&VendingItemController::infoActionButtonWasPressed>("infoActionButtonWasPressed")
        .operation<&VendingItemController::infoActionBackButtonWasPressed>("infoActionBackButtonWasPressed")
        .operation<&VendingItemController::upgradeButtonWasPressed>("upgradeButtonWasPressed")
        .operation<&VendingItemController::showWinAPrizeInCarouselButton>("showWinAPrizeInCarouselButton")
        .operation<&VendingItemController::showPrizesFromItemSelector>("showPrizesFromItemSelector")
        .operation<&VendingItemController::showGoldPrizesFromItemSelector>("showGoldPrizesFromItemSelector")
        .operation<&VendingItemController::backButtonWasPressedFromQuestReward>(
            "backButtonWasPressedFromQuestReward")
        .operation<&VendingItemController::carouselSelectionMessage>("carouselSelectionDidChange");
}

// Returns a reference so that callers can set the flag as well as read it; the same holds for the
// duplicate flag below.
bool& VendingItemController::itemIsBeingPurchased() { return flags->purchasing; }
bool& VendingItemController::lastUnlockWasDuplicate() { return flags->duplicate; }

// Camera and row change together, so the stage is either fully on or fully off. The input control
// is not touched here: each caller switches it separately, off before the stage goes and on only
// after the first move.
void VendingItemController::enableVendingController(bool state) {
    if (itemSelectionCamera) {
        itemSelectionCamera->setEnabled(state);
        itemSelectionCamera->sceneObject().setActive(state);
    }
    selectionRoot->setActive(state);
}

// Leaves the carousel closed but with its slots already listed, so a later show needs no search.
void VendingItemController::bootstrap() {
    enableVendingController(false);
    if (inputControl) inputControl->sceneObject().setActive(false);
    findAllItems();
}

// Takes at most one slot from each direct child of the row, and that slot may sit deeper than the
// child itself, which is why moveToItem has to climb back up. It appends without clearing, so call
// it only while allItems is empty; otherwise each slot is listed twice.
void VendingItemController::findAllItems() {
    for (engine::Transform* child : selectionRoot->transform().children())
        if (auto* slot = child->sceneObject().getComponentInChildren<CarouselItemSlot>(true))
            allItems.emplace_back(slot);
}

void VendingItemController::resetAllToIdle() {
    if (inputControl) inputControl->reset();
}

// Without a game controller there is nothing to ask, and the fit-out screen counts as needing to
// load.
void VendingItemController::hide() {
    const GameController* game = GameController::instance();
    hide(game ? game->needsLoading : true);
}

// Input goes off first, so the player can't change the selection during the 0.1 s in which the
// stage is still visible. Outside play mode there is no screen to bring in, and the stage goes off
// at once.
void VendingItemController::hide(bool fitoutLoad) {
    resetAllToIdle();
    if (inputControl) inputControl->sceneObject().setActive(false);
    if (!world().isPlaying()) return enableVendingController(false);
    if (GameController* game = GameController::instance()) game->showFitOutScreen(fitoutLoad);
    Tarnwick::NotificationServer::instance().postNotification("TerrainLightsNeedUpdateNotification");
    // The stage stays up a moment longer while the fit-out screen is being shown.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.1f, [this] { enableVendingController(false); });
}

void VendingItemController::hideWithoutFitout() {
    resetAllToIdle();
    if (inputControl) inputControl->sceneObject().setActive(false);
    enableVendingController(false);
}

// Returns to lastItemViewed once. The ID is copied before the reference is cleared, and the next
// call without a viewed item falls back to the saved choice under stateKey.
void VendingItemController::show() {
    if (lastItemViewed) {
        const std::string id = lastItemViewed->itemIdKey;
        lastItemViewed = nullptr;
        return show(id, false);
    }
    show(std::nullopt, false);
}

// Clears isSelected on each slot, so a caller that wants one marked must set it afterwards, as
// changeSelection does. After show, no slot is marked until the move in the next frame.
void VendingItemController::updateHeadDisplays() {
    for (auto& slot : allItems) {
        if (!slot) continue;
        slot->isSelected = false;
        slot->updateHeadDisplay();
    }
}

void VendingItemController::updateProgression() {
    if (progressionLabel) progressionLabel->setText(characterCollectionProgression());
}

// With no key given, the saved one is used; if that is empty too, moveToItem picks the first slot.
// Outside play mode the panels are left alone, but the notifications and the move still happen.
void VendingItemController::show(std::optional<std::string> itemKey, bool isFromBoostGift) {
    if (!itemKey) itemKey = EconomyController::playerStringForKey(stateKey);
    enableVendingController(true);
    updateHeadDisplays();
    updateProgression();
    if (world().isPlaying()) {
        // Moving the old panels out has to come before the new ones are shown, or the new ones
        // would be sent away with them.
        if (PanelHelper* panels = PanelHelper::instance()) panels->moveOutAll();
        if (GameController* game = GameController::instance()) game->showPanelWithName("CarouselEventDrop");
        if (!isFromBoostGift) showPanels();
    }
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.postNotification("SpecialPanelsOverlayShouldHideNotification");
    hub.postNotification("TerrainDidChangeNotification", lightRigKey);
    // The key is captured by value because this runs after show has returned. Until then
    // currentSelection still holds the earlier slot. Input is enabled last, once the row has been
    // told where to go.
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [this, itemKey] {
        moveToItem(itemKey);
        if (!inputControl) return;
        inputControl->reset();
        inputControl->sceneObject().setActive(true);
    });
}

// The base carousel has one backdrop for all slots: it ignores the slot and asks for the default
// texture. A subclass overrides this to give slots their own.
void VendingItemController::setBackdropForSlot(CarouselItemSlot*) { setBackdropTextureWithID(std::nullopt); }

std::optional<std::string> VendingItemController::currentSelectedID() const {
    if (!currentSelection) return std::nullopt;
    return currentSelection->itemIdKey;
}

// Fills the list on first use, which is why this can't be const. Case is ignored, so "Pilot_A"
// finds "pilot_a", and the first match wins. An empty key gives null, so it can't match a slot
// whose own ID is empty.
CarouselItemSlot* VendingItemController::slotForID(std::string_view itemKey) {
    if (allItems.empty()) findAllItems();
    if (itemKey.empty()) return nullptr;
    for (auto& slot : allItems)
        if (slot && text::equalsIgnoringCase(slot->itemIdKey, itemKey)) return slot.get();
    return nullptr;
}

CarouselItemSlot* VendingItemController::randomItem() const {
    if (allItems.empty()) return nullptr;
    return allItems[world().random().range(0, static_cast<int>(allItems.size()))].get();
}

void VendingItemController::moveToRandomItem() {
    if (CarouselItemSlot* slot = randomItem()) moveToItem(slot->itemIdKey);
}

// A missing or empty key selects the first slot, while a key that matches no slot leaves the
// selection as it is.
void VendingItemController::moveToItem(std::optional<std::string> itemKey) {
    if (!itemKey || itemKey->empty()) {
        if (!allItems.empty() && allItems.front()) allItems.front()->carouselSlotWasSelected();
        return;
    }
    CarouselItemSlot* slot = slotForID(*itemKey);
    if (!slot) return;
    // With no input control there is no row to scroll, so the slot is told directly that it was
    // chosen.
    if (!inputControl) return slot->carouselSlotWasSelected();
    // The row's child that holds the slot.
    engine::Transform* kid = &slot->sceneObject().transform();
    while (kid->parent() && kid->parent() != &selectionRoot->transform()) kid = kid->parent();
    // The input control works with direct children of the row, so it gets the ancestor found above
    // and not the slot's own object.
    inputControl->snapToKid(kid->sceneObject());
}

// Switches off the slots' objects without removing them from allItems, so showUnselected can bring
// them back. With no current selection, each slot in the list is hidden.
void VendingItemController::hideUnselected() {
    for (auto& slot : allItems)
        if (slot && slot != currentSelection) slot->sceneObject().setActive(false);
}

void VendingItemController::showUnselected() {
    for (auto& slot : allItems)
        if (slot && slot != currentSelection) slot->sceneObject().setActive(true);
}

void VendingItemController::carouselSelectionDidChange(CarouselItemSlot* theSlot) {
    if (!theSlot) return;
    // While a lock is set, only the locked slot may become the selection; reports for other slots
    // are dropped before they change anything.
    const auto& lock = CarouselInputHandler::selectLock();
    if (lock && lock.get() != theSlot) return;
    // Stored before the clock is checked, because a countdown already running reads changeToSlot
    // when it ends and so uses the newest slot.
    changeToSlot = theSlot;
    changeSelection(*theSlot);
    // Each new choice winds the clock up again. If slot B is chosen 0.05 s after slot A, the
    // running routine finds 1 at 0.1 s, waits another tick, and sets the backdrop for B at about
    // 0.2 s.
    slotClockCountdown = 1;
    if (slotClockIsActive) return;
    startRoutine(delayedBackdropChange());
    Tarnwick::VDebug::Log("[VENDING ITEM CONTROLLER] Hiding prize bubbles");
    setActive(duplicatePrizeBubble, false);
    setActive(uniquePrizeBubble, false);
}

// The selection is stored first because the button methods below read currentSelection and not the
// parameter.
void VendingItemController::changeSelection(CarouselItemSlot& theSlot) {
    currentSelection = &theSlot;
    updateHeadDisplays();
    updateProgression();
    // Must follow updateHeadDisplays, which has just cleared this mark on all slots.
    theSlot.isSelected = true;
    theSlot.updateInfoFields(itemNameLabel.get(), itemInfoLabel.get());
    if (GameController* game = GameController::instance()) game->hidePanelWithName("SecretUnlockBanner");
    Tarnwick::NotificationServer::instance().postNotification("CharacterSelectionDidChangeNotification",
                                                              engine::Value(&theSlot));
    if (theSlot.isGoldVariant)
        activateTicketButton();
    else
        activateCoinButton();
    // Hidden before the buttons are chosen, since activateBuyButton may turn the arrow on again.
    setActive(prizeArrow, false);
    // The order sets the priority: a slot that asks for the info button gets it even when
    // unlocked, then come secret slots, then unlocked ones, and what remains is offered for sale.
    if (theSlot.shouldShowInfoButton())
        activateInfoButton();
    else if (theSlot.shouldShowSecretButton())
        activateLockButton();
    else if (theSlot.isUnlocked())
        activatePlayButton();
    else
        activateBuyButton();
}

// A single routine serves a whole burst of selections: slotClockIsActive keeps a second one from
// starting, and it is cleared before the backdrop is set so that the next choice can start a new
// countdown.
engine::Routine VendingItemController::delayedBackdropChange() {
    slotClockIsActive = true;
    for (;;) {
        if (slotClockCountdown <= 0) {
            slotClockIsActive = false;
            setBackdropForSlot(changeToSlot.get());
            co_return;
        }
        --slotClockCountdown;
        co_await engine::seconds(backdropTick);
    }
}

// No ID means the default texture; an ID that matches no texture name also ends there, but leaves
// a log line. The texture is set on the shared material, so anything else drawn with that material
// changes as well.
void VendingItemController::setBackdropTextureWithID(std::optional<std::string> itemID) {
    if (!backdropRenderer || !backdropRenderer->sharedMaterial) return;
    engine::Material& material = *backdropRenderer->sharedMaterial;
    if (!itemID) {
        material.mainTexture = defaultBackdropTexture.get();
        return;
    }
    for (const auto& texture : backdropTextureList)
        if (texture && text::equalsIgnoringCase(texture->name(), *itemID)) {
            material.mainTexture = texture.get();
            return;
        }
    Tarnwick::VDebug::Log("[VENDING CONTROL] Did not find backrop texture with key: " + *itemID);
    material.mainTexture = defaultBackdropTexture.get();
}

void VendingItemController::setButtons(bool play, bool lock, bool buy, bool info) {
    setActive(playButton, play);
    setActive(lockButton, lock);
    setActive(buyButton, buy);
    setActive(infoButton, info);
}

// The one case in which two of the four buttons can show together: play, plus info when the slot's
// default state is info.
void VendingItemController::activatePlayButton() {
    setButtons(true, false, false,
               currentSelection && currentSelection->defaultState == CarouselItemState::info);
}

void VendingItemController::activateInfoButton() { setButtons(false, false, false, true); }

void VendingItemController::activateLockButton() { setButtons(false, true, false, false); }

void VendingItemController::activateCoinButton() {
    setActive(coinButton, true);
    setActive(ticketButton, false);
}

void VendingItemController::activateTicketButton() {
    setActive(coinButton, false);
    setActive(ticketButton, true);
}

// Offers a sale only when the store is ready and the platform supports purchases. Otherwise the
// lock shows instead, with the arrow added for an item that the prize machine can give.
void VendingItemController::activateBuyButton() {
    const EconomyController* economy = EconomyController::instance();
    const std::string id = currentSelection ? text::lowered(currentSelection->itemIdKey) : std::string();
    if (economy && economy->billerIsReady && EconomyController::platformSupportsIAPs()) {
        if (priceLabel) PriceTag::show(*priceLabel, id);
        setButtons(false, false, true, false);
        if (buyButton)
            if (auto* control = buyButton->getComponentInChildren<engine::ui::Button>(true))
                control->interactable = !cantAffordCoinIAP(id);
        return;
    }
    activateLockButton();
    const CharacterMeta* meta = currentSelection ? currentSelection->headMeta() : nullptr;
    if (prizeArrow && meta && meta->availableInPrizeMachine()) prizeArrow->setActive(true);
}

// When coins don't pay for purchases, the wallet doesn't matter and the answer is false. Otherwise
// an exact match is enough: 100 coins buy an item priced 100, and 99 do not.
bool VendingItemController::cantAffordCoinIAP(std::string_view itemID) {
    if (!EnvironmentController::boolForKey("useCoinsForIAPs")) return false;
    return static_cast<double>(EconomyController::playerWallet()) < EconomyController::priceForItem(itemID);
}

// Gives text such as "3/40", or "0/0" while there is no roster. The numbers come from the roster
// and not from the slots in this carousel.
std::string VendingItemController::characterCollectionProgression() {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    if (!roster) return "0/0";
    return std::to_string(roster->totalNormalCharactersUnlockedForProgressCount()) + "/" +
           std::to_string(roster->totalCharacters());
}

// A gold variant shares its pilot's place in the count.
int VendingItemController::unlockedItemCount() const {
    return static_cast<int>(std::count_if(allItems.begin(), allItems.end(), [](const auto& s) {
        return s && !s->isGoldVariant && s->isUnlocked();
    }));
}

// Needs both a slot in this carousel and a roster that has the character enabled, so it answers
// false when there is no roster.
bool VendingItemController::itemCanBeUnlocked(std::string_view itemID) {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    return slotForID(itemID) && roster && roster->characterIsEnabled(itemID);
}

void VendingItemController::removeItemFromCarousel(std::string_view itemID) {
    if (CarouselItemSlot* slot = slotForID(itemID)) removeItemFromCarousel(*slot);
}

// Destroys the slot and its geometry, then closes the gap in the row. The reference passed in is
// dead afterwards. Without a layout or a parent, the other items stay where they are.
void VendingItemController::removeItemFromCarousel(CarouselItemSlot& theSlot) {
    auto* layout = selectionRoot->getComponent<Tarnwick::ObjectSpacer>();
    engine::Transform* parent = theSlot.sceneObject().transform().parent();
    // Both positions are read before anything is destroyed: the slot's own is gone afterwards, and
    // the first child may be the very one being removed.
    const float firstX =
        parent && !parent->children().empty() ? parent->children().front()->localPosition().x : 0;
    const float slotX = theSlot.sceneObject().transform().localPosition().x;
    // The list lets go of the slot while the object still exists, so that it can be matched by
    // address.
    std::erase_if(allItems, [&](const auto& slot) { return slot.get() == &theSlot; });
    if (theSlot.geometry) world().destroyImmediate(*theSlot.geometry);
    world().destroyImmediate(theSlot.sceneObject());
    if (!layout || !parent) return;
    layout->spaceObjects();
    // Added to the positions the layout has just assigned. With the first child at -300 and a
    // spacing of 100, removing a slot at x = -100 shifts the row by -200, and removing one at 0 or
    // beyond shifts it by -300. The extra space makes up for the item lost on the left.
    const float shift = slotX < 0 ? firstX + layout->horizontalSpace : firstX;
    for (engine::Transform* child : parent->children())
        child->setLocalPosition(child->localPosition() + engine::Vector3{shift, 0, 0});
}

void VendingItemController::showButtonWasPressed() {
    if (LogoMover* logo = world().findObjectOfType<LogoMover>()) logo->moveOut();
    show();
}

// Lowers the case and turns '-' and '.' into '_', so "Blue-Pilot.V2" becomes "blue_pilot_v2". IDs
// that differ only in these characters end up the same.
std::string VendingItemController::filteredItemID(std::string_view rawID) {
    std::string id = text::lowered(rawID);
    std::replace(id.begin(), id.end(), '-', '_');
    std::replace(id.begin(), id.end(), '.', '_');
    return id;
}

}  // namespace zorbly
