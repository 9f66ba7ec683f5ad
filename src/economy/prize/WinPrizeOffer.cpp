/*
 * Decides how strongly the game-over screen pushes the coin machine, and what its banner says.
 * Banner and offer share three inputs: the draw's configured cost, the pending gift coins and
 * whether every prize is owned. Both test ownership first, so a full collection overrides any
 * wallet.
 */
#include "economy/prize/WinPrizeOffer.hpp"

#include <algorithm>

#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"

ENGINE_REGISTER(zorbly::WinPrizeBannerController);
ENGINE_REGISTER(zorbly::WinPrizeOffer);

namespace zorbly {

namespace {
// Compared with a strict greater-than: after two shows the offer is still urgent, and the third
// raises showCount to 3 and drops it to canShow. A press of the button sets the count back to 0.
constexpr int passedOverLimit = 2;  // shows without a press before the offer steps back

int drawCost() { return EnvironmentController::intForKey("mystery box cost"); }

int pendingGiftCoins() {
    const EconomyController* economy = EconomyController::instance();
    return economy ? economy->soonToBeGiftWalletAmount : 0;
}

// Without a roster this is false, so banner and offer carry on as if prizes were left.
bool everyPrizeOwned() {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    return roster && roster->unlockedAllPrizeMachineCharacters();
}
}  // namespace

void WinPrizeBannerController::describe(engine::Type<WinPrizeBannerController>& type) {
    type.field<&WinPrizeBannerController::collectButton>("collectButton", engine::required)
        .field<&WinPrizeBannerController::winPrizeLabel>("winPrizeLabel", engine::required)
        .field<&WinPrizeBannerController::templateKey>("templateKey")
        .field<&WinPrizeBannerController::winPrizeKey>("winPrizeKey")
        .field<&WinPrizeBannerController::allPrizesCollectedKey>("allPrizesCollectedKey")
        .operation<&WinPrizeBannerController::panelWillMoveIn>("panelWillMoveIn")
        .operation<&WinPrizeBannerController::updateButton>("updateButton");
}

void WinPrizeBannerController::panelWillMoveIn() {
    updateButton();
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventTebu3("TEBU3_COIN_PRIZE_BANNER_SHOW");
}

void WinPrizeBannerController::updateButton() {
    const int cost = drawCost();
    // The larger of wallet and pending gift counts, not their sum. At a cost of 100, a wallet of
    // 60 and a gift of 80, the label reports 20 missing.
    const int coins = std::max(EconomyController::playerWallet(), pendingGiftCoins());
    // The button may be absent; the label is then still updated.
    auto* button = collectButton->getComponentInChildren<engine::ui::Button>(true);
    auto interactable = [button](bool on) {
        if (button) button->interactable = on;
    };
    if (everyPrizeOwned()) {
        interactable(false);
        winPrizeLabel->setText(LocalizationController::stringForKey(allPrizesCollectedKey));
    } else if (coins < cost) {
        interactable(false);
        std::string text = LocalizationController::stringForKey(templateKey);
        // Only the first "<1>" is filled in, and a text without that marker is shown unchanged.
        if (const std::size_t at = text.find("<1>"); at != std::string::npos)
            text.replace(at, 3, std::to_string(cost - coins));
        winPrizeLabel->setText(text);
    } else {
        interactable(true);
        winPrizeLabel->setText(LocalizationController::stringForKey(winPrizeKey));
    }
}

void WinPrizeOffer::describe(engine::Type<WinPrizeOffer>& type) {
    type.field<&WinPrizeOffer::showCount>("showCount");
}

// A wallet exactly at the price counts as short here, though the banner's button accepts it.
void WinPrizeOffer::reset() {
    const int cost = drawCost();
    const bool isShort = EconomyController::playerWallet() <= cost && pendingGiftCoins() <= cost;
    // Ownership must be tested before the coins, or a rich player with nothing left to win would
    // get the urgent state.
    if (everyPrizeOwned())
        currentState = OfferPanelShowState::doNotShow;
    else if (isShort || showCount > passedOverLimit)
        currentState = OfferPanelShowState::canShow;
    else
        currentState = OfferPanelShowState::needsToShow;
}

}  // namespace zorbly
