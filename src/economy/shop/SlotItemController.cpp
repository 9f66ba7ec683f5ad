/*
 * Runs the boost carousel on top of the shared vending carousel: it charges for a boost or plays a
 * rewarded video for it, unlocks it and makes it the equipped one. The interface's presses arrive
 * as hub notifications, which bootstrap subscribes to. Both purchase buttons meet in buy, while
 * the video path ends in videoAdDidComplete; each unlocks first and refreshes the selection
 * afterwards, so that the buttons follow the new state. These paths share the base class's
 * currentSelection, and the equipped boost is kept as a player string under stateKey.
 */
#include "economy/shop/SlotItemController.hpp"

#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/shop/NotEnoughCurrencyPanel.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/GameController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "player/UpgradeController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "services/segments/SegmentController.hpp"
#include "toolkit/layout/ObjectSpacer.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/menus/MenuController.hpp"

ENGINE_REGISTER(zorbly::SlotItemController);

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

namespace {
auto& hub() { return Tarnwick::NotificationServer::instance(); }

using Tarnwick::setActive;

void showPanels(std::initializer_list<const char*> names) {
    if (MenuController* menu = MenuController::instance())
        for (const char* name : names) menu->showPanelWithName(name, 0);
}

// Without a parameter name the event goes out bare and the value is ignored; with one, it carries
// that single pair.
void logEvent(std::string_view name, const char* parameter = nullptr, std::string_view value = {}) {
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    if (!analytics) return;
    if (!parameter) return analytics->logEventTebu3(name);
    AnalyticsParams params;
    params.set(parameter, std::string(value));
    analytics->logEventTebu3(name, params);
}
}  // namespace

// VendingButtonControllerItem finds these fields by their text names when it hands its widgets
// over, so a name changed here must change there too.
void SlotItemController::describe(engine::Type<SlotItemController>& type) {
    type.field<&SlotItemController::ticketsPriceLabel>("ticketsPriceLabel")
        .field<&SlotItemController::rentLabel>("rentLabel")
        .field<&SlotItemController::itemName_locked>("itemName_locked")
        .field<&SlotItemController::disabledPriceLabel>("disabledPriceLabel")
        .field<&SlotItemController::coinsBanner>("coinsBanner")
        .field<&SlotItemController::ticketsBanner>("ticketsBanner")
        .field<&SlotItemController::disabledCoinButton>("disabledCoinButton")
        .field<&SlotItemController::disabledAdButton>("disabledAdButton")
        .field<&SlotItemController::currencyErrorPanel>("currencyErrorPanel")
        .operation<&SlotItemController::equipItem>("equipItem")
        .operation<&SlotItemController::buyTicketsButtonWasPressed>("buyTicketsButtonWasPressed");
}

SlotItemController* SlotItemController::instance() {
    return engine::World::current().findObjectOfType<SlotItemController>();
}

void SlotItemController::bootstrap() {
    VendingItemController::bootstrap();
    // The boosts are authored in the row; the spacer sets them out at its step.
    if (auto* layout = selectionRoot->getComponent<Tarnwick::ObjectSpacer>()) layout->spaceObjects();
    const engine::Ref<engine::Object> self(this);
    hub().addObserver(self, "BoostShouldUnlockNotification",
                      [this](const engine::Value& id) { boostShouldUnlock(id.asText()); });
    hub().addObserver(self, "PopBoost", [this](const engine::Value& id) { popBoost(id.asText()); });
    hub().addObserver(self, "GameShouldLoadNotification", [this] { gameShouldLoad(); });
    observeButtons();
    // Keeps the default boost owned, so the one gameShouldLoad falls back to is also one equipItem
    // would accept.
    if (!defaultItemKey.empty() && !EconomyController::itemIsUnlocked(defaultItemKey))
        EconomyController::unlockItem(defaultItemKey);
}

// The interface's boost buttons post their presses, since the carousel is no part of it.
void SlotItemController::observeButtons() {
    const engine::Ref<engine::Object> self(this);
    hub().addObserver(self, "BoostCarouselShouldShow", [this] { VendingItemController::show(); });
    hub().addObserver(self, "BoostEquipButtonWasPressed", [this] { playButtonWasPressed(); });
    // Rent leads to the coin purchase and Buy to the golden ticket one, so the handler with the
    // plain buy name is the rental.
    hub().addObserver(self, "BoostRentButtonWasPressed", [this] { buyButtonWasPressed(); });
    hub().addObserver(self, "BoostBuyButtonWasPressed", [this] { buyTicketsButtonWasPressed(); });
    // The video button uses the inherited info handler, which this class overrides to play the
    // rewarded video.
    hub().addObserver(self, "BoostVideoButtonWasPressed", [this] { infoButtonWasPressed(); });
    hub().addObserver(self, "BoostBackButtonWasPressed", [this] { backButtonWasPressed(); });
    hub().addObserver(self, "BoostGiftBackButtonWasPressed", [this] { backFromBoostGift(); });
}

void SlotItemController::backFromBoostGift() {
    hideWithoutFitout();
    if (MenuController* menu = MenuController::instance()) menu->showOffersFromQuestGift();
}

void SlotItemController::show(std::optional<std::string> itemKey, bool isFromBoostGift) {
    VendingItemController::show(std::move(itemKey), isFromBoostGift);
}

void SlotItemController::showPanels() {
    // The namespace must be spelled out: inside the class the bare name finds this method and
    // hides the free function.
    zorbly::showPanels({"CoinsPanel", "TicketsPanel", "ItemSelectBackButton", "ItemSelectPanelName",
                        "ItemSelectPanelButtons"});
}

void SlotItemController::showAsGift(const std::string& itemId) {
    show(itemId, true);
    // The notification waits for the next frame, so it is posted after show has returned.
    AnimationHelper::playOnNextFrame(*this, [] { hub().postNotification("BlinkyEquipButton"); });
}

void SlotItemController::boostShouldUnlock(std::string itemId) {
    // The unlock comes before the carousel opens, so the boost is already the player's when it is
    // shown.
    EconomyController::unlockItemForLimitedTime(itemId);
    showAsGift(itemId);
    // The same panels as the showPanels method, except for the back button, which is the one for a
    // boost given away.
    zorbly::showPanels({"CoinsPanel", "TicketsPanel", "ItemSelectFromBoostBackButton", "ItemSelectPanelName",
                        "ItemSelectPanelButtons"});
}

void SlotItemController::popBoost(std::string itemId) {
    // Unlike boostShouldUnlock, this grants nothing; it only opens the carousel on the boost with
    // the usual panels.
    showAsGift(itemId);
    showPanels();
}

void SlotItemController::gameShouldLoad() {
    const std::optional<std::string> equipped = EconomyController::playerStringForKey(stateKey);
    // A missing and an empty entry count alike as nothing equipped; a boost chosen earlier is
    // kept.
    if (!equipped || equipped->empty()) EconomyController::setPlayerStringForKey(stateKey, defaultItemKey);
}

void SlotItemController::equipItem() {
    // With no selection or a locked boost the stored choice stays as it was, and the carousel
    // still closes.
    if (currentSelection && currentSelection->isUnlocked()) {
        EconomyController::setPlayerStringForKey(stateKey, currentSelection->itemIdKey);
        if (UpgradeController* upgrades = world().findObjectOfType<UpgradeController>())
            upgrades->resetUpgrade();
    }
    hide();
}

int SlotItemController::priceOf(const std::string& itemId, bool tickets) const {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    // -1 stands for no price while there is no roster; buy refuses negative prices.
    if (!roster) return -1;
    return tickets ? roster->ticketCostForItem(itemId) : roster->costForItem(itemId);
}

void SlotItemController::refreshSelection() {
    updateHeadDisplays();
    // Runs the selection change again for the slot already selected, so its buttons are chosen
    // anew after an unlock. The slot is null when nothing is selected.
    carouselSelectionDidChange(currentSelection.get());
}

void SlotItemController::buyButtonWasPressed() { buy({false, "TEBU3_WEAPON_RENT"}); }

void SlotItemController::buyTicketsButtonWasPressed() { buy({true, "TEBU3_WEAPON_UNLOCK"}); }

void SlotItemController::buy(const Purchase& purchase) {
    // A boost that is already the player's shows no buy buttons; a late second tap pays nothing.
    if (!currentSelection || currentSelection->isUnlocked()) return;
    // A copy, so the later steps all name the same boost whatever refreshSelection does to the
    // selection.
    const std::string id = currentSelection->itemIdKey;
    const int price = priceOf(id, purchase.withTickets);
    const int balance =
        purchase.withTickets ? EconomyController::playerGoldenTickets() : EconomyController::playerWallet();
    // An unpriced boost (-1) would pay the player: it cannot be bought.
    if (price < 0 || balance < price) {
        if (currencyErrorPanel) {
            // The currency is set before the panel opens, so that it opens for the one that was
            // refused.
            currencyErrorPanel->isGoldenTickets = purchase.withTickets;
            currencyErrorPanel->showPanels();
        }
        return;
    }
    if (purchase.withTickets) {
        // Spending is a negative increment: a price of 300 adds -300. The check above keeps the
        // balance from falling below zero.
        EconomyController::incrementGoldenTickets(-price, "PurchasingBoost", true);
    } else {
        EconomyController::incrementWallet(-price);
    }
    if (AchievementController* achievements = AchievementController::ifPresent())
        achievements->CountUniqueItem(id);
    // Posted for coins only, with the positive price and not the negative change made to the
    // wallet.
    if (!purchase.withTickets) hub().postNotification("CoinsSpentOnBoostNotification", price);
    hub().postNotification("UsedBoostWithIDFromUpgradeScreen", id);
    // Tickets unlock the boost for good and coins for a limited time. This must precede
    // refreshSelection, which would otherwise still show the boost as locked.
    if (purchase.withTickets)
        EconomyController::unlockItem(id);
    else
        EconomyController::unlockItemForLimitedTime(id);
    refreshSelection();
    EconomyController::incrementBoostsActivated();
    EconomyController::incrementBoostsPurchasedPerSession();
    startPrizePartyBurst();
    // equipItem runs half a second later, reads the selection afresh and closes the carousel. The
    // interstitial offer below is timed from the same moment, so it comes about 1.5 seconds after
    // that.
    AnimationHelper::playAfterDelay(*this, 0.5f, [this] { equipItem(); });
    logEvent(purchase.analyticsEvent, "weapon", id);
    AnimationHelper::playAfterDelay(*this, 2, [this] { offerInterstitial(); });
}

void SlotItemController::offerInterstitial() {
    AdNetworkController& ads = AdNetworkController::instance();
    // Both the ad network and the online parameter must agree. The parameter defaults to false, so
    // no ad is offered unless it is switched on.
    if (!ads.canShowInterstitial(true) ||
        !Tebu3OnlineParameter::GetBool("interstitial_after_new_character", false))
        return;
    ads.showInterstitialAfterNewBubble([](AdEvent) {});
    logEvent("TEBU3_INTERSTITIAL_SHOW ", "source", "new_weapon");
}

void SlotItemController::infoButtonWasPressed() {
    GameController* game = GameController::instance();
    if (!game) return;
    // The ad can outlast this object, so the callback holds a reference it can test and not a bare
    // this.
    const engine::Ref<SlotItemController> self(this);
    game->showVideoAd([self](AdEvent event) {
        if (self) self->videoAdDidComplete(event);
    });
}

void SlotItemController::videoAdDidComplete(AdEvent event) {
    auto hideDimming = [] {
        GameController* game = GameController::instance();
        if (!game) return;
        game->hidePanelWithName("darkDropAds");
        if (EnvironmentController::boolForKey("autoplay is active"))
            game->hidePanelWithName("PregameLoadScreen");
    };
    // Only finish leaves the switch and goes on to the reward; the other events return from it.
    switch (event) {
        case AdEvent::loadFail:
            return logEvent("TEBU3_VIDEO_FAILED ");
        case AdEvent::close:
            hideDimming();
            return logEvent("TEBU3_VIDEO_CLOSE ");
        case AdEvent::click:
            return logEvent("TEBU3_VIDEO_NORMAL_CLICK ");
        case AdEvent::finish:
            break;
        default:
            return;
    }
    hideDimming();
    const int credits = EnvironmentController::intForKey("plixa ads earned credits");
    VDebug::Log("DID SHOW AD, AND IT WAS GOOD? " + std::to_string(credits));
    // Posted before the credits are checked, so a finished ad is announced whether or not it
    // earned anything.
    hub().postNotification("VideoAdWasCompletedNotification");
    // Zero or negative credits log the completed ad and grant nothing; from 1 upwards the boost is
    // unlocked, and the number of credits makes no further difference.
    if (credits <= 0) return logEvent("TEBU3_VIDEO_SUCCESSED ");
    SegmentController::setPlayerInSegment(PlayerSegment::boostAdsWatcher);
    SegmentController::watchedBoostAd();
    EconomyController::incrementAdsPerSession();
    EconomyController::incrementBoostsWithAdsPerSession();
    EconomyController::incrementBoostsActivated();
    // The same limited unlock as a coin rental, but nothing is charged or equipped here and the
    // carousel stays open. The selection is read now, after the ad, and may be empty.
    if (currentSelection) EconomyController::unlockItemForLimitedTime(currentSelection->itemIdKey);
    refreshSelection();
    startPrizePartyBurst();
}

// The state for an owned boost: play replaces both price banners, and the normal name label
// replaces the locked one.
void SlotItemController::activatePlayButton() {
    setActive(playButton, true);
    setActive(coinsBanner, false);
    setActive(ticketsBanner, false);
    if (itemNameLabel) itemNameLabel->sceneObject().setActive(true);
    if (itemName_locked) itemName_locked->sceneObject().setActive(false);
}

void SlotItemController::activateBuyButton() {
    // With no selection the id is empty, and the prices are looked up for that empty id.
    const std::string id = currentSelection ? currentSelection->itemIdKey : std::string();
    if (priceLabel) priceLabel->setText(std::to_string(priceOf(id, false)));
    if (ticketsPriceLabel) ticketsPriceLabel->setText(std::to_string(priceOf(id, true)));
    setActive(playButton, false);
    setActive(infoButton, false);
    setActive(coinsBanner, true);
    setActive(ticketsBanner, true);
    if (rentLabel) rentLabel->setText(TextFormat::withNumber(TextFormat::localized("BOOST_RENT"), "2"));
    if (itemNameLabel) {
        itemNameLabel->sceneObject().setActive(false);
        // The locked label takes its text from the normal one, so the name must already be set
        // there. Hiding that label first does not matter, as its text can still be read.
        if (itemName_locked) itemName_locked->setText(itemNameLabel->text);
    }
    if (itemName_locked) itemName_locked->sceneObject().setActive(true);
}

engine::SceneObject* SlotItemController::grabGeoForID(std::string_view itemId) {
    CarouselItemSlot* slot = slotForID(itemId);
    engine::SceneObject* model = nullptr;
    // The first swap model wins. With no swapper, an empty list or a null first entry, model stays
    // null and the slot's own geometry is used instead.
    if (slot && slot->swapper && !slot->swapper->modelsToSwap.empty())
        model = slot->swapper->modelsToSwap.front().get();
    if (slot && !model) model = slot->geometry.get();
    if (!model)
        VDebug::LogError("[SlotItemController] Couldn't find any geo for '" + std::string(itemId) + "'");
    return model;
}

std::vector<std::string> SlotItemController::allItemIDs() const {
    std::vector<std::string> ids;
    for (const engine::Ref<CarouselItemSlot>& slot : allItems)
        if (slot) ids.push_back(slot->itemIdKey);
    return ids;
}

}  // namespace zorbly
