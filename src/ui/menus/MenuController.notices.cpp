/*
 * Raises and closes the short notices that come up over whatever screen is in front. No method
 * here asks for the other panels to move out, so the screen beneath stays as it was. Most notices
 * go through one helper that sends a shared dark drop and the notice itself with the same delay,
 * and the hide methods take both away again. The exception text and the ad-free popup work without
 * the drop.
 */
#include "ui/menus/MenuController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"

namespace zorbly {

void MenuController::describeNotices(engine::Type<MenuController>& type) {
    type.operation<&MenuController::showShareFailPanel>("showShareFailPanel")
        .operation<&MenuController::hideShareFailPanel>("hideShareFailPanel")
        .operation<&MenuController::showNoSpaceFailPanel>("showNoSpaceFailPanel")
        .operation<&MenuController::showNoSaveSpaceFailPanel>("showNoSaveSpaceFailPanel")
        .operation<&MenuController::showRedeemErrorPanel>("showRedeemErrorPanel")
        .operation<&MenuController::showRedeemAlreadyClaimedPanel>("showRedeemAlreadyClaimedPanel")
        .operation<&MenuController::showRedeemSuccessPanel>("showRedeemSuccessPanel")
        .operation<&MenuController::showLocalNotificationsPanel>("showLocalNotificationsPanel")
        .operation<&MenuController::hideLocalNotificationsPanel>("hideLocalNotificationsPanel")
        .operation<&MenuController::showException>("showException")
        .operation<&MenuController::backFromAdFreePopup>("backFromAdFreePopup");
}

// The drop is asked for first and the notice second, both with the caller's delay in seconds.
void MenuController::showTwoOverDarkDrop(std::string_view panel, float delay) {
    showPanelWithName("darkDrop", delay);
    showPanelWithName(panel, delay);
}

void MenuController::showShareFailPanel(float delay) { showTwoOverDarkDrop("ShareErrorPanel", delay); }

void MenuController::hideShareFailPanel() {
    hidePanelWithName("ShareErrorPanel");
    // The drop is a panel of its own and does not leave with the notice, so it has to be hidden by
    // name too.
    hidePanelWithName("darkDrop");
}

void MenuController::showNoSpaceFailPanel(float delay) { showTwoOverDarkDrop("ShareSpaceErrorPanel", delay); }
void MenuController::showNoSaveSpaceFailPanel(float delay) {
    showTwoOverDarkDrop("SaveSpaceErrorPanel", delay);
}
void MenuController::showRedeemErrorPanel(float delay) { showTwoOverDarkDrop("RedeemErrorPanel", delay); }
void MenuController::showRedeemAlreadyClaimedPanel(float delay) {
    showTwoOverDarkDrop("RedeemAlreadyClaimed", delay);
}
void MenuController::showRedeemSuccessPanel(float delay) { showTwoOverDarkDrop("RedeemSuccessPanel", delay); }

// The backdrop comes a little before the prompt.
void MenuController::showLocalNotificationsPanel(float delay) {
    // With a delay of 0.5 the drop is asked for at 0.4 and the prompt at 0.5.
    showPanelWithName("darkDrop", delay - 0.1f);
    showPanelWithName("LocalNotificationsPanel", delay);
}

void MenuController::hideLocalNotificationsPanel() {
    hidePanelWithName("LocalNotificationsPanel");
    hidePanelWithName("darkDrop");
}

void MenuController::showException(std::string message) {
    // The label is optional: without it the panel still comes up, only without this message.
    if (errorText) errorText->setText(std::move(message));
    showPanelWithName("DevErrorPanel", 0);
}

void MenuController::backFromAdFreePopup() { hidePanelWithName("AdRemovalPopup"); }

}  // namespace zorbly
