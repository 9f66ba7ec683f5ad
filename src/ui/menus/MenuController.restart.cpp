/*
 * Decides what the player sees between one run and the next, and leads on to the fit-out screen.
 * restartGame picks one route among the merch display, an interstitial ad, a popup and the fit-out
 * screen itself, and showPopup records in the player's stored strings that a popup was shown. The
 * popup buttons close their panel, store their own keys and go on through showFitoutAfterRestart,
 * unless returnToFitout is false. Link addresses come from the environment configuration and are
 * opened by openUrlFromKey.
 */
#include "ui/menus/MenuController.hpp"

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Background.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {

// Appends the major version to a storage key, so a value stored under one major version is not
// found under the next. With a major version of "3", "LatestThingDismissed" becomes
// "LatestThingDismissed3". Reader and writer of such a key must both add the version.
std::string versioned(std::string_view key) {
    return std::string(key) + ConfigurationController::majorVersion();
}

// A text shorter than the prefix is fine: substr stops at its end, so "htt" is compared with
// "http" and the result is false.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void MenuController::describeRestart(engine::Type<MenuController>& type) {
    type.operation<&MenuController::restartGame>("restartGame")
        .operation<&MenuController::showFitoutAfterRestart>("showFitoutAfterRestart")
        .operation<&MenuController::backFromVoteYesPopup>("backFromVoteYesPopup")
        .operation<&MenuController::shareWithFriendsPressed>("shareWithFriendsPressed")
        .operation<&MenuController::latestThingOfferWasPressed>("latestThingOfferWasPressed")
        .operation<&MenuController::backFromLatestThingPanel>("backFromLatestThingPanel")
        .operation<&MenuController::playOnSteamWasPressed>("playOnSteamWasPressed")
        .operation<&MenuController::playOnIOSWasPressed>("playOnIOSWasPressed")
        .operation<&MenuController::playOnGooglePlayWasPressed>("playOnGooglePlayWasPressed")
        .operation<&MenuController::backFromOtherPlatformPanel>("backFromOtherPlatformPanel")
        .operation<&MenuController::rateUsOnAppStoreWasPressed>("rateUsOnAppStoreWasPressed")
        .operation<&MenuController::bramblefordButtonPressed>("bramblefordButtonPressed");
}

// ---- The restart decision ----------------------------------------------------------------------

void MenuController::restartGame() {
    // The order of the tests is the priority, and the first match returns, so at most one ad or
    // popup comes out of a restart. Moving a test changes which one wins when several are due.
    if (ConfigurationController::DazMode() && shouldShowMerch) return DazModeHidePolaroidShowMerch();
    // Desktop builds leave here, so the ad and the vote, share and latest-thing popups below are
    // considered on other platforms only.
    if (EnvironmentController::isPCversion()) return restartOnDesktop();
    AdNetworkController& ads = AdNetworkController::instance();
    if (ads.canShowInterstitial(false)) {
        // The callbacks may run after this method has returned, when the menu may be gone. They
        // therefore capture a Ref and test it before use, instead of capturing a bare this.
        engine::Ref<MenuController> self = this;
        return ads.showInterstitialBeforeFitout(
            [self] {
                if (self) self->showFitoutAfterRestart();
            },
            [self](AdEvent event) {
                // Only a failed load or a close undoes the ad's effects, removing the dark
                // backdrop and raising the volume; other events pass without a change.
                if (!self || (event != AdEvent::loadFail && event != AdEvent::close)) return;
                self->hidePanelWithName("darkDropAds");
                if (auto* sound = SoundController::instance()) sound->turnUpVolumeAfterAd();
            });
    }
    // Reached only when no interstitial can be shown. The vote popup passes true and stores a
    // flag, while the three after it pass false and store a time under their own key.
    if (EconomyController::showVoteYesPopup()) return showPopup("VoteYes", "HasShownVoteYesPopup", true);
    if (EconomyController::ifShareWithFriendsAvailable())
        return showPopup("TellYourFriends", "tell your friends popup", false);
    if (EconomyController::latestThingPopupAvailable())
        return showPopup("LatestThingPanel", "last latest thing popup", false);
    if (EconomyController::playOnOtherPlatformPopupAvailable())
        return showPopup("PlayOnOtherPlatformPanel", "last other platform popup", false);
    showFitoutAfterRestart();
}

void MenuController::restartOnDesktop() {
    if (!EconomyController::playOnOtherPlatformPopupAvailable()) return showFitoutAfterRestart();
    // This must come before showPopup, whose first step moves out all panels; set afterwards, it
    // would miss that move and apply to a later one.
    suppressPanelNextMoveOut("PurpleBackdropTransparent");
    showPopup("PlayOnOtherPlatformPanel", "last other platform popup", false);
}

// A flag popup stores "YES"; the others store when they were shown.
void MenuController::showPopup(const char* panel, const char* key, bool isFlag) {
    // The other panels are moved out first, so that the popup shown next is not caught by the same
    // sweep.
    moveOutAllPanels();
    showPanelWithName(panel, 0);
    if (!isFlag) VDebug::Log("Showing the panel!");
    EconomyController::setPlayerStringForKey(key, isFlag ? std::string("YES") : EconomyController::nowText());
}

// The common end of the restart flow, called directly, after an ad and from the popup buttons.
// Hiding darkDropAds here covers the ad route; the other routes make the same call. Without a
// GameController the fit-out screen is skipped, but the backdrop is still hidden and both events
// are still logged.
void MenuController::showFitoutAfterRestart() {
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
    hidePanelWithName("darkDropAds");
    ZorblyAnalyticsController::log("TEBU3_COIN_PRIZE_MAINUI_SHOW");
    ZorblyAnalyticsController::log("TEBU3_TICKET_PRIZE_MAINUI_SHOW");
}

// ---- Popup buttons -----------------------------------------------------------------------------

void MenuController::backFromVoteYesPopup() {
    hidePanelWithName("VoteYes");
    showFitoutAfterRestart();
}

void MenuController::shareWithFriendsPressed() {
    // The key carries the major version, so the stored share counts for this major version only.
    EconomyController::setPlayerStringForKey(versioned("shared_with_friend"), std::string("YES"));
    hidePanelWithName("TellYourFriends");
    showFitoutAfterRestart();
}

// Closes a popup, counts the dismissal and, past the limit, writes a stop key. Both keys are
// versioned, so counting begins again with a new major version. The fit-out screen follows
// whatever the count is.
void MenuController::countDismissal(std::string_view panel, std::string_view counterKey,
                                    std::string_view stopKey, int limit) {
    hidePanelWithName(std::string(panel));
    const int n = EconomyController::incrementPlayerIntForKey(versioned(counterKey), 1);
    // The comparison is strict: with a limit of 5, a count of 5 leaves the stop key alone and a
    // count of 6 writes it. Later dismissals write the same "YES" again.
    if (n > limit) EconomyController::setPlayerStringForKey(versioned(stopKey), std::string("YES"));
    showFitoutAfterRestart();
}

void MenuController::backFromLatestThingPanel() {
    countDismissal("LatestThingPanel", "LatestThingDismissed", "LatestThingStopShowing", 5);
}

void MenuController::backFromOtherPlatformPanel() {
    countDismissal("PlayOnOtherPlatformPanel", "OtherPlatformDismissed", "OtherPlatformStopShowing", 3);
}

// ---- Store and web links -----------------------------------------------------------------------

// An unset or empty address opens nothing; the rest of the button's work still happens.
bool MenuController::openUrlFromKey(std::string_view key, bool allowStoreScheme) {
    const auto value = EnvironmentController::stringForKey(key);
    if (!value || value->empty()) return false;
    std::string url(*value);
    if (!(startsWith(url, "http") || (allowStoreScheme && startsWith(url, "itms-apps"))))
        url = "http://" + url;
    VDebug::Log("[URL] Open: " + url);
    // The links service can be absent on a platform. The result is still true then, so true means
    // that an address was configured, not that a page opened.
    if (auto& links = engine::World::current().platform().links) links->open(url);
    return true;
}

void MenuController::latestThingOfferWasPressed(bool returnToFitout) {
    // Stored before the link is tried and whether or not an address is set. The key has no version
    // suffix, so it outlasts a change of major version.
    EconomyController::setPlayerStringForKey("player_has_seen_ploddy", std::string("YES"));
    openUrlFromKey("ploddy_url", true);
    hidePanelWithName("LatestThingPanel");
    if (returnToFitout) showFitoutAfterRestart();
}

// Shared by the three store buttons, which differ only in the address key. With returnToFitout
// false the panel closes and the fit-out screen is not requested.
void MenuController::playOnPlatform(std::string_view urlKey, bool returnToFitout) {
    EconomyController::setPlayerStringForKey("player_has_seen_platform_link", std::string("YES"));
    openUrlFromKey(urlKey, false);
    hidePanelWithName("PlayOnOtherPlatformPanel");
    if (returnToFitout) showFitoutAfterRestart();
}

void MenuController::playOnSteamWasPressed(bool returnToFitout) {
    playOnPlatform("zorbly_steam_url", returnToFitout);
}
void MenuController::playOnIOSWasPressed(bool returnToFitout) {
    playOnPlatform("zorbly_appstore_url", returnToFitout);
}
void MenuController::playOnGooglePlayWasPressed(bool returnToFitout) {
    playOnPlatform("zorbly_googleplay_url", returnToFitout);
}

void MenuController::rateUsOnAppStoreWasPressed() {
    const auto value = EnvironmentController::stringForKey("ratingurl");
    // openUrlFromKey makes this check too, but returning here also keeps player_has_rated from
    // being stored when there was no address to open.
    if (!value || value->empty()) return;
    VDebug::Log("Returned URL for rating  = " + std::string(*value));
    openUrlFromKey("ratingurl", true);
    VDebug::Log("HEY WE SHOULD BE RATING US");
    EconomyController::setPlayerStringForKey("player_has_rated", std::string("YES"));
}

void MenuController::bramblefordButtonPressed() {
    const auto value = EnvironmentController::stringForKey("brambleford_url");
    // value_or lets an unset key be logged as empty text; dereferencing the empty optional would
    // be undefined behaviour. The stored key below is written in that case too.
    VDebug::Log("Returned URL for rating  = " + std::string(value.value_or("")));
    openUrlFromKey("brambleford_url", true);
    EconomyController::setPlayerStringForKey("player_has_signed_up_brambleford", std::string("YES"));
}

}  // namespace zorbly
