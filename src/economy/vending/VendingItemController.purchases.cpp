/*
 * Carries a purchase from button press to reveal, and hands out prizes drawn from the machines. A
 * purchase passes beginPurchase, waits in askStore, goes to EconomyController and comes back as a
 * success or a failure. The flag itemIsBeingPurchased() spans that whole path: beginPurchase
 * raises it, and the failure handler or the delayed last step of a success lowers it, so purchases
 * cannot overlap. Prize draws do not touch that flag; they pick an id, note whether it was already
 * owned, then unlock and show it. The last methods close the vending view before another screen
 * takes over.
 */
#include <algorithm>

#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "characters/carousel/CarouselInputHandler.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "economy/prize/PrizeMachineChoice.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "player/UpgradeController.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/segments/SegmentController.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {
constexpr std::string_view packPrefix = "itempack_";
constexpr float coinPurchaseDelay = 0.05f;  // seconds
constexpr float storePurchaseDelay = 0.5f;
constexpr float refreshAfterPurchase = 0.2f;
constexpr float firstReveal = 0.2f;
// Must leave time for one item's effects before the next: packDidSucceed starts its reveals this
// many seconds apart, the first after firstReveal.
constexpr float revealInterval = 1.3f;
constexpr float bubbleDelay = 0.333f;

GameController* game() { return GameController::instance(); }

void showPanel(std::string_view name) {
    if (GameController* g = game()) g->showPanelWithName(name);
}

void hidePanel(const std::string& name) {
    if (GameController* g = game()) g->hidePanelWithName(name);
}

void logSkuPurchase(const std::string& sku) {
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    if (!analytics) return;
    AnalyticsParams params;
    params.set("sku", sku);
    analytics->logEventTebu3("TEBU3_SKU_PURCHASE", std::move(params));
}

void burstOnCoinMachine() {
    if (PrizeController* machine = PrizeController::coinMachine()) machine->startExplosionParticles();
}

// Compares in lower case, so "ItemPack_A" counts as a pack just as "itempack_a" does.
bool isPack(std::string_view id) { return text::lowered(id).starts_with(packPrefix); }
bool isPilot(std::string_view id) { return text::lowered(id).starts_with("goodguy"); }

// The autoplayer on an iPhone player buys nothing.
bool autoplayMayNotBuy() {
    return engine::World::current().platform().device.platform == engine::DevicePlatform::iPhone &&
           EnvironmentController::boolForKey("autoplay is active");
}
}  // namespace

// ---- Store purchases -----------------------------------------------------------------------------

void VendingItemController::buyButtonWasPressed() {
    VDebug::Log("BUY!");
    if (currentSelection) purchaseItem(currentSelection->itemIdKey);
}

// Gate for single items and packs alike. On true the flag is up, and the caller must go on to
// askStore, whose outcomes lower it again. On false nothing has changed, and the callers return
// without running success or fail.
bool VendingItemController::beginPurchase() {
    if (autoplayMayNotBuy() || itemIsBeingPurchased()) return false;
    itemIsBeingPurchased() = true;
    // Purchases paid in coins skip the dark backdrop, which otherwise covers the wait for the
    // store.
    if (!EnvironmentController::boolForKey("useCoinsForIAPs")) showPanel("darkDrop");
    return true;
}

void VendingItemController::purchaseItem(std::string theItem, Callback success, Callback fail) {
    VDebug::Log("[VendingItemController] Purchase item: " + theItem);
    // Packs branch off before beginPurchase because purchaseItemPack calls it itself. Raising the
    // flag here first would make that second call refuse the pack.
    if (isPack(theItem)) return purchaseItemPack(theItem, std::move(success), std::move(fail));
    if (!beginPurchase()) return;
    const float delay =
        EnvironmentController::boolForKey("useCoinsForIAPs") ? coinPurchaseDelay : storePurchaseDelay;
    askStore(theItem, delay, false, std::move(success), std::move(fail));
}

// Packs wait the full 0.5 seconds even when "useCoinsForIAPs" is on; only single items get the
// short coin delay.
void VendingItemController::purchaseItemPack(std::string packID, Callback success, Callback fail) {
    if (!beginPurchase()) return;
    askStore(packID, storePurchaseDelay, true, std::move(success), std::move(fail));
}

// Waits, asks the economy to buy, and routes the answer. The pack flag picks the success handler
// and also turns off the failure log line for packs.
void VendingItemController::askStore(std::string itemID, float delay, bool pack, Callback success,
                                     Callback fail) {
    // The delay and the store's answer both come later, when the controller may be gone, so each
    // callback tests this reference before using it.
    engine::Ref<VendingItemController> self = this;
    AnimationHelper::playAfterDelay(*this, delay, [self, itemID, pack, success, fail] {
        EconomyController* economy = EconomyController::instance();
        if (!self) return;
        // Having no economy counts as a failed purchase, so the flag comes down and the player
        // sees the error panel instead of waiting for an answer that cannot come.
        if (!economy) return self->purchaseDidFail(itemID, fail, !pack);
        economy->inAppPurchase(
            itemID,
            [self, itemID, pack, success](std::string bought) {
                if (!self) return;
                if (pack)
                    self->packDidSucceed(itemID, bought, success);
                else
                    self->purchaseDidSucceed(itemID, bought, success);
            },
            [self, fail, pack](std::string bought) {
                if (self) self->purchaseDidFail(bought, fail, !pack);
            });
    });
}

// slotID is what was asked for and boughtID is what the store reported. Unlocking, price, the move
// to the item and the SKU log go by boughtID; the doubler segment and the purchase event go by
// slotID.
void VendingItemController::purchaseDidSucceed(std::string slotID, std::string boughtID, Callback success) {
    VDebug::Log("[VendingItemController] Purchase successful: " + boughtID);
    EconomyController::unlockItem(boughtID);
    // Only an item with a price makes the player a buyer. A free one is unlocked and shown the
    // same way but leaves the purchase count and the segments alone.
    if (EconomyController::priceForItem(boughtID) > 0) {
        EconomyController::setPlayerStringForKey("playerHasPurchasedItem", "YES");
        EconomyController::incrementCharactersPurchased();
        SegmentController::setPlayerInSegment(PlayerSegment::buyer);
        if (slotID == "goodguy_piggy" || slotID == "goodguy_piggy_gold")
            SegmentController::setPlayerInSegment(PlayerSegment::doublerBuyer);
    }
    EconomyController::purchaseAnalyticEvent(slotID);
    // The flag stays up until this step runs 0.2 seconds later, while success is called right
    // after it is scheduled. A purchase started from inside success is therefore refused by
    // beginPurchase.
    AnimationHelper::playAfterDelay(*this, refreshAfterPurchase, [this, boughtID] {
        updateHeadDisplays();
        updateProgression();
        moveToItem(boughtID);
        itemIsBeingPurchased() = false;
        checkForRedundantHeadPacks();
        hidePanel("darkDrop");
        burstOnCoinMachine();
        SoundController::playSoundEvent(newCharacterUnlockSound);
    });
    activatePlayButton();
    if (success) success();
    logSkuPurchase(boughtID);
}

void VendingItemController::purchaseDidFail(std::string boughtID, Callback fail, bool logIt) {
    if (logIt) VDebug::Log("[VendingItemController] Purchase failed: " + boughtID);
    // Lowered before fail runs, so that callback may start another purchase at once.
    itemIsBeingPurchased() = false;
    showFailPanel();
    if (fail) fail();
}

void VendingItemController::showFailPanel() {
    showPanel("PurchaseErrorPanel");
    // Shown here as well because a coin purchase did not bring up the backdrop in beginPurchase.
    showPanel("darkDrop");
}

void VendingItemController::checkForRedundantHeadPacks() {
    // Only a carousel controller has this check; for other kinds of vending controller the cast
    // gives null and nothing happens.
    if (auto* carousel = dynamic_cast<CharacterSelectionController*>(this))
        carousel->CheckForRedundantHeadPack();
}

// ---- Packs ---------------------------------------------------------------------------------------

void VendingItemController::purchasePackFromBanner(std::string packID, Callback success, Callback fail) {
    if (const EconomyController* economy = EconomyController::instance()) {
        const std::vector<std::string> items = economy->itemsInPack(packID);
        // Brings the pack's first item into view before buying. This comes ahead of beginPurchase,
        // so the view moves even if the purchase is then refused. An unknown or empty pack leaves
        // the view where it is.
        if (!items.empty()) show(text::lowered(items.front()), false);
    }
    purchaseItemPack(std::move(packID), std::move(success), std::move(fail));
}

void VendingItemController::purchaseFromUnlockBanner(std::string itemID, Callback success, Callback fail) {
    if (GameController* g = game()) g->resetTryCharacter();
    show(itemID, false);
    // Buys by the slot's own key rather than the id passed in. If no slot answers to the id, the
    // item is shown but no purchase starts.
    if (CarouselItemSlot* slot = slotForID(itemID))
        purchaseItem(slot->itemIdKey, std::move(success), std::move(fail));
}

// Unlocks the pack's id and takes it out of the carousel, then schedules one reveal per item and a
// closing step that brings the panels back. The contents are looked up by packID, the id that was
// asked for.
void VendingItemController::packDidSucceed(std::string packID, std::string boughtID, Callback success) {
    EconomyController::unlockItem(boughtID);
    removeItemFromCarousel(boughtID);
    if (EconomyController::priceForItem(boughtID) > 0)
        EconomyController::setPlayerStringForKey("playerHasPurchasedItem", "YES");
    EconomyController::purchaseAnalyticEvent(boughtID);
    enableVendingController(true);
    const EconomyController* economy = EconomyController::instance();
    const std::vector<std::string> items =
        economy ? economy->itemsInPack(packID) : std::vector<std::string>{};
    VDebug::Log("items in pack: " + std::to_string(items.size()));
    for (const char* name :
         {"darkDrop", "CharacterSelectionWorldBanner", "CharacterSelectBackButton", "CharacterSelectButtons"})
        hidePanel(name);
    // With three items the reveals start at 0.2, 1.5 and 2.8 seconds and the closing step at 4.1.
    // With none, the closing step runs at 0.2.
    float delay = firstReveal;
    for (const std::string& item : items) {
        if (isPilot(item)) {
            explodeItemAfterDelay(item, delay);
        } else {
            // Written now, in the loop, and not when the reveal plays, so each boost in the pack
            // overwrites the selection made by the one before it.
            EconomyController::setPlayerStringForKey("slot item selected", item);
            if (UpgradeController* upgrades = world().findObjectOfType<UpgradeController>())
                upgrades->resetUpgrade();
            explodeBoostAfterDelay(item, delay);
        }
        delay += revealInterval;
    }
    // The last item decides which set of panels returns, since its reveal is the one left on
    // screen. An empty pack gets the item panels.
    const bool endsWithPilot = !items.empty() && isPilot(items.back());
    AnimationHelper::playAfterDelay(*this, delay, [this, endsWithPilot, success] {
        // Held through all the reveals, so no purchase can start between them. Here it comes down
        // before success runs, unlike after a single purchase.
        itemIsBeingPurchased() = false;
        if (endsWithPilot) {
            for (const char* name :
                 {"CharacterSelectBackButton", "CharacterSelectionWorldBanner", "CharacterSelectButtons"})
                showPanel(name);
        } else {
            for (const char* name : {"CoinsPanel", "TicketsPanel", "ItemSelectBackButton",
                                     "ItemSelectPanelName", "ItemSelectPanelButtons"})
                showPanel(name);
        }
        activatePlayButton();
        if (success) success();
        checkForRedundantHeadPacks();
        showWinAPrizeInCarouselButton();
    });
    logSkuPurchase(boughtID);
}

void VendingItemController::explodeItemAfterDelay(std::string itemID, float delay) {
    AnimationHelper::playAfterDelay(*this, delay, [this, itemID] {
        VDebug::Log("splode item: " + itemID);
        // Displays and progression are refreshed at each reveal, before the move, so the view
        // arrives at an item already drawn as unlocked.
        updateHeadDisplays();
        updateProgression();
        moveToItem(itemID);
        burstOnCoinMachine();
        SoundController::playSoundEvent(characterPackUnlockSound);
    });
}

void VendingItemController::explodeBoostAfterDelay(std::string itemID, float delay) {
    AnimationHelper::playAfterDelay(*this, delay, [this, itemID] {
        NotificationServer::instance().postNotification("PopBoost", itemID);
        hideWithoutFitout();
        burstOnCoinMachine();
        SoundController::playSoundEvent(characterPackUnlockSound);
    });
}

// ---- Prize draws ---------------------------------------------------------------------------------

void VendingItemController::unlockItem(PilotVariant variant, bool unique) {
    // Looked up on first use and kept; a null result is tried again on the next draw. drawPrize
    // uses the pointer unchecked, so the return below has to stay ahead of it.
    if (!special) special = SpecialCharacterController::instance();
    if (!special) return;
    const bool gold = variant == PilotVariant::Gold;
    const std::string id = drawPrize(gold, unique);
    // Must be read before the unlockItem call below, or every prize would look like a duplicate.
    const bool owned = EconomyController::itemIsUnlocked(id);
    lastUnlockWasDuplicate() = owned;
    showPrizeBubble(owned);
    if (owned) {
        SoundController::playSoundEvent(sameCharacterUnlockSound);
        // A duplicate earns XP only if it is not gold and vertical progression is switched on.
        if (!gold && VerticalProgressionController::TurnVerticalProgressionOn())
            if (VerticalProgressionController* progression = VerticalProgressionController::instance())
                progression->addXPDuplicatePrize(id);
    } else {
        SoundController::playSoundEvent(gold ? SoundEventType::goldenCharacterUnlockSound
                                             : newCharacterUnlockSound);
    }
    EconomyController::unlockItem(id);
    // The first gold prize also opens the random gold entry; later ones find it already unlocked.
    if (gold && !EconomyController::itemIsUnlocked("goodguy_random_gold"))
        EconomyController::unlockItem("goodguy_random_gold");
    makeRoomForPrize(id);
    show(id, false);
    showWinAPrizeInCarouselButton();
}

std::string VendingItemController::drawPrize(bool gold, bool unique) {
    const int chunkCount = unlockedItemCount();
    std::string id;
    if (gold) {
        VDebug::Log(std::string("VendingItemController.unlockItem( gold, ") + (unique ? "True" : "False") +
                    " )");
        // The two choosers take the count and the unique flag in opposite order. An int and a bool
        // convert to each other, so a swap could compile unnoticed.
        id = special->chooseGoldPrizeMachineCharacter(unique, chunkCount);
    } else {
        id = special->choosePrizeMachineCharacter(chunkCount, unique);
    }
    VDebug::Log("PICKED ITEM: " + id);
    return id;
}

void VendingItemController::showPrizeBubble(bool duplicate) {
    engine::Ref<engine::SceneObject> bubble = duplicate ? duplicatePrizeBubble : uniquePrizeBubble;
    GameController* g = game();
    if (!g) return;
    // Scheduled on the game controller rather than on this object. The bubble is picked beforehand
    // and tested again when the delay ends, as it may be gone by then.
    AnimationHelper::playAfterDelay(*g, bubbleDelay, [duplicate, bubble] {
        if (!bubble) return;
        VDebug::Log(duplicate ? "[VENDING ITEM CONTROLLER] Showing duplicate bubble"
                              : "[VENDING ITEM CONTROLLER] Showing unique bubble");
        bubble->setActive(true);
    });
}

void VendingItemController::showWinAPrizeInCarouselButton() {
    const std::optional<std::string> available =
        EconomyController::playerStringForKey("coinMachineIsAvailable");
    // Once the key reads true there is nothing left to decide; this method never sets it back to
    // false. A missing value goes on to the checks below.
    if (available && Tarnwick::MathfExtensions::parseBool(*available)) return;
    // Either condition is enough. With a cost of 100, a wallet of exactly 100 qualifies, and
    // unlocked golden tickets qualify with an empty wallet.
    if (EconomyController::playerWallet() >= EnvironmentController::intForKey("mystery box cost") ||
        EconomyController::goldenTicketsUnlocked())
        EconomyController::setPlayerStringForKey("coinMachineIsAvailable", "true");
}

// ---- Hand-off to the machines --------------------------------------------------------------------

void VendingItemController::leaveForPrizes() {
    // Shared way out to both prize machines. It runs before the machine is shown, so the vending
    // view is already idle and disabled when the other screen opens.
    resetAllToIdle();
    enableVendingController(false);
    if (inputControl) inputControl->sceneObject().setActive(false);
}

void VendingItemController::showPrizesFromItemSelector() {
    leaveForPrizes();
    if (PrizeMachineChoice* choice = PrizeMachineChoice::instance()) choice->ShowCoinMachine();
}

void VendingItemController::showGoldPrizesFromItemSelector() {
    leaveForPrizes();
    if (PrizeController* machine = PrizeController::goldenTicketMachine())
        machine->showForPurchaseFromVendingList();
}

void VendingItemController::backButtonWasPressedFromQuestReward() {
    resetAllToIdle();
    if (inputControl) inputControl->sceneObject().setActive(false);
    enableVendingController(false);
    GameController* g = game();
    if (!g) return;
    // Clears the screen first; done after the next two calls, it would move out the panels they
    // bring in. Without a game controller the vending view is still closed, but nothing replaces
    // it.
    g->moveOutAllPanels();
    g->showGameOverWithOffers();
    g->showPanelWithName("PurpleBackdropTransparent", 0.1f);
}

}  // namespace zorbly
