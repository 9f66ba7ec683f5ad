#pragma once
#include <optional>
#include <string>
#include <vector>

#include "economy/vending/VendingItemController.hpp"
#include "services/ads/AdEvent.hpp"

namespace zorbly {

class NotEnoughCurrencyPanel;

/// The boost carousel: rent a boost for coins, buy it for golden tickets, rent it by video, or
/// equip one the player has. It also opens by itself when a boost is given away.
class SlotItemController : public VendingItemController {
public:
    // The button bar's widgets of the boost carousel.
    engine::Ref<engine::ui::Text> ticketsPriceLabel, rentLabel, itemName_locked, disabledPriceLabel;
    engine::Ref<engine::SceneObject> coinsBanner, ticketsBanner, disabledCoinButton, disabledAdButton;
    engine::Ref<NotEnoughCurrencyPanel> currencyErrorPanel;

    static void describe(engine::Type<SlotItemController>& type);
    static SlotItemController* instance();

    void bootstrap() override;
    using VendingItemController::show;
    void show(std::optional<std::string> itemKey, bool isFromBoostGift) override;
    void showPanels() override;
    /// Equips the selected boost when it is the player's, and closes the carousel.
    void equipItem();
    void playButtonWasPressed() override { equipItem(); }
    /// Rents the selected boost by watching a rewarded video.
    void infoButtonWasPressed() override;
    void buyButtonWasPressed() override;
    void buyTicketsButtonWasPressed() override;
    void activatePlayButton() override;
    void activateInfoButton() override {}
    void activateLockButton() override {}
    void activateBuyButton() override;

    /// The first model of the boost's slot, or none (logged).
    engine::SceneObject* grabGeoForID(std::string_view itemId);
    std::vector<std::string> allItemIDs() const;
    void boostShouldUnlock(std::string itemId);
    void popBoost(std::string itemId);
    void gameShouldLoad();
    void videoAdDidComplete(AdEvent event);
    /// Back from a boost given away: the carousel closes and the game-over offers follow.
    void backFromBoostGift();

private:
    /// What a purchase of the selected boost costs and how it is paid.
    struct Purchase {
        bool withTickets;
        const char* analyticsEvent;
    };
    void buy(const Purchase& purchase);
    int priceOf(const std::string& itemId, bool tickets) const;
    void refreshSelection();
    void offerInterstitial();
    void showAsGift(const std::string& itemId);
    void observeButtons();
};

}  // namespace zorbly
