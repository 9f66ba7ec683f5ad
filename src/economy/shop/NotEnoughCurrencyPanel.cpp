/*
 * Tells the player that coins or golden tickets are short and leads to a way to get more.
 * isGoldenTickets picks both the message and the exit, so it must be set before panelWillMoveIn
 * fills the texts. checkPurchasableCurrency or GetCurrencyFromAd then closes the popup and hands
 * over to the ticket shop or a video ad.
 */
#include "economy/shop/NotEnoughCurrencyPanel.hpp"

#include "economy/shop/Shops.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/GameController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "ui/labels/LocalizedTexts.hpp"
#include "ui/menus/MenuController.hpp"

ENGINE_REGISTER(zorbly::NotEnoughCurrencyPanel);

namespace zorbly {

void NotEnoughCurrencyPanel::describe(engine::Type<NotEnoughCurrencyPanel>& type) {
    type.field<&NotEnoughCurrencyPanel::text>("text")
        .field<&NotEnoughCurrencyPanel::ticketsLocKey>("ticketsLocKey")
        .field<&NotEnoughCurrencyPanel::coinsLocKey>("coinsLocKey")
        .field<&NotEnoughCurrencyPanel::panelsToHide>("panelsToHide")
        .field<&NotEnoughCurrencyPanel::isGoldenTickets>("isGoldenTickets")
        .field<&NotEnoughCurrencyPanel::coinAmountText>("coinAmountText")
        .operation<&NotEnoughCurrencyPanel::showPanels>("showPanels")
        .operation<&NotEnoughCurrencyPanel::hidePanel>("hidePanel")
        .operation<&NotEnoughCurrencyPanel::checkPurchasableCurrency>("checkPurchasableCurrency")
        .operation<&NotEnoughCurrencyPanel::GetCurrencyFromAd>("GetCurrencyFromAd")
        .operation<&NotEnoughCurrencyPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&NotEnoughCurrencyPanel::panelWillMoveOut>("panelWillMoveOut");
}

// Despite its name, panelsToHide serves both directions, so hidePanel takes away the same panels
// that are shown here.
void NotEnoughCurrencyPanel::showPanels() {
    if (MenuController* menu = MenuController::instance())
        for (const std::string& panel : panelsToHide) menu->showPanelWithName(panel, 0);
}

void NotEnoughCurrencyPanel::hidePanel() {
    if (MenuController* menu = MenuController::instance())
        for (const std::string& panel : panelsToHide) menu->hidePanelWithName(panel);
}

void NotEnoughCurrencyPanel::panelWillMoveIn() {
    if (text) text->UpdateWithKey(isGoldenTickets ? ticketsLocKey : coinsLocKey);
    // The reward is read again at each move-in, so a changed amount shows the next time the popup
    // opens.
    if (coinAmountText)
        coinAmountText->setText(std::to_string(AdNetworkController::instance().videoRewardAmount()));
}

void NotEnoughCurrencyPanel::checkPurchasableCurrency() {
    // The popup closes whichever currency is short, and does so before the ticket shop opens its
    // own panels.
    hidePanel();
    if (!isGoldenTickets) return;
    if (GoldenTicketShop* shop = GoldenTicketShop::instance()) shop->Show();
}

void NotEnoughCurrencyPanel::GetCurrencyFromAd() {
    if (GameController* game = GameController::instance()) game->showVideoAdForPrize();
    hidePanel();
}

}  // namespace zorbly
