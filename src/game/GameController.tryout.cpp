/*
 * Lends the player a character for a few runs, and takes rewarded videos from request to payout.
 * The try-out lives in PlayerStore under the selected, tried and previous character keys plus a
 * countdown, which starting, decrementing and resetting must keep in step. For a video, the
 * starting method sets the reward flag, shows the dimming panels and passes on a completion bound
 * to one handler. That handler leaves failures and clicks to commonAdEvent, then pays on finish or
 * only tidies the panels on close. Quest gift messages and the ad timer complete the set.
 */
#include "game/GameController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/segments/SegmentController.hpp"

namespace zorbly {

namespace {
constexpr int tryOutRuns = 3;

/// No try-out in force: the key is absent, empty or "none".
bool noTryOut(const std::optional<std::string>& key) {
    return !key || key->empty() || Tarnwick::AsciiCase::equalsIgnoringCase(*key, "none");
}
}  // namespace

// With A selected and B on trial, both keys read B, so trying C skips the save and A remains the
// one to restore. The comparison has to come before the two keys are overwritten.
void GameController::tryCharacter(std::string characterID) {
    PlayerStore& store = PlayerStore::current();
    // A try-out started during another keeps the player's own pilot as the one to restore.
    if (store.stringForKey("currentTryCharacterKey") != store.stringForKey("character selected"))
        store.setStringForKey("previousToTryCharacter",
                              store.stringForKey("character selected").value_or(""));
    store.setStringForKey("currentTryCharacterKey", characterID);
    store.setStringForKey("character selected", characterID);
    setPlayerInt("tryCharacterCountdown", tryOutRuns);
    // Moved from last, since the store calls above still need the string.
    currentCharacterKey = std::move(characterID);
}

// The countdown starts at 3, so three calls bring it to 2, 1 and 0 with the try-out still in
// force; the fourth reaches -1 and resets it.
void GameController::decrementTryCharacter() {
    PlayerStore& store = PlayerStore::current();
    const std::optional<std::string> tried = store.stringForKey("currentTryCharacterKey");
    if (noTryOut(tried)) return;
    // The player has changed to another character in the meantime. The try-out is closed without
    // restoring anything, so that choice isn't overwritten.
    if (*tried != currentCharacterKey) {
        store.setStringForKey("currentTryCharacterKey", "none");
        return;
    }
    const int left = playerInt("tryCharacterCountdown") - 1;
    setPlayerInt("tryCharacterCountdown", left);
    if (left < 0) resetTryCharacter();
}

void GameController::resetTryCharacter() {
    PlayerStore& store = PlayerStore::current();
    // Buying a pilot from its banner calls this with no try-out in force: the selection stays.
    if (noTryOut(store.stringForKey("currentTryCharacterKey"))) return;
    store.setStringForKey("character selected", store.stringForKey("previousToTryCharacter").value_or(""));
    // Marking the try-out as over makes a second reset return early, so it can't put the previous
    // character back over a later selection.
    store.setStringForKey("currentTryCharacterKey", "none");
}

// ---- Rewarded videos -------------------------------------------------------------------------

namespace {
constexpr const char* rewardedPlacement = "DefaultRewardedVideo";

void post(std::string_view name, const engine::Value& object = {}) {
    Tarnwick::NotificationServer::instance().postNotification(name, object);
}

std::string earnedText(int amount) {
    std::string text = LocalizationController::stringForKey("EARNED_CURRENCY");
    // Replaces the first marker only, three characters long: "<1> coins" with 50 becomes "50
    // coins". A text without the marker comes back unchanged.
    if (const std::size_t at = text.find("<1>"); at != std::string::npos)
        text.replace(at, 3, std::to_string(amount));
    return text;
}
}  // namespace

// The panels put up here are the ones hideAdDimming takes away, including the extra one under the
// autoplay key. Change the two methods together, or a panel will stay on screen after the video.
void GameController::showVideoAd(AdCompletion completion) {
    Tarnwick::VDebug::Log("trying to show ad...");
    post("VideoAdWillShowNotification");
    showPanelWithName("darkDropAds", 0);
    if (EnvironmentController::boolForKey("autoplay is active")) showPanelWithName("PregameLoadScreen", 0);
    AdNetworkController::instance().showVideoAd(std::move(completion), rewardedPlacement);
}

void GameController::doubleAwardWithAd(AdCompletion completion) { showVideoAd(std::move(completion)); }

void GameController::showVideoAd() {
    // Makes coinReward pay the ad network's amount instead of the configured one. It is set before
    // the request, so it is already in place when the completion runs.
    useRemoteSettingsRewardAmount = true;
    showVideoAd(completionFor(&GameController::videoAdDidComplete));
    ZorblyAnalyticsController::log("TEBU3_VIDEO_GAMEOVER_GET_COIN_SHOW ");
}

// Differs from the parameterless showVideoAd in its handler, which leads back to the general
// offers and not to those of the earn-coins button.
void GameController::showVideoAdForPrize() {
    useRemoteSettingsRewardAmount = true;
    showVideoAd(completionFor(&GameController::videoAdForPrizeDidComplete));
    ZorblyAnalyticsController::log("TEBU3_VIDEO_PRIZE_NOT_ENOUGH_COIN_SHOW ");
}

void GameController::doubleAwardWithAd() {
    useRemoteSettingsRewardAmount = true;
    doubleAwardWithAd(completionFor(&GameController::doubleAwardAdDidComplete));
    ZorblyAnalyticsController::log("TEBU3_VIDEO_DAILY_MISSION_DOUBLEREWARD ");
}

// Binds any of the three handlers to this controller. The reference is tested when an event
// arrives, not when the completion is made, as a video can report long after it was requested.
GameController::AdCompletion GameController::completionFor(void (GameController::*handler)(AdEvent)) {
    return [self = engine::Ref<GameController>(this), handler](AdEvent event) {
        if (self) ((*self).*handler)(event);
    };
}

// True means the event needs nothing more and the handler must return at once. False is left for
// close and finish, so a handler that has ruled out finish is dealing with close.
bool GameController::commonAdEvent(AdEvent adEvent) {
    switch (adEvent) {
        case AdEvent::loadFail:
            ZorblyAnalyticsController::log("TEBU3_VIDEO_FAILED ");
            return true;
        case AdEvent::click:
            ZorblyAnalyticsController::log("TEBU3_VIDEO_NORMAL_CLICK ");
            return true;
        case AdEvent::close:
        case AdEvent::finish:
            return false;
        default:
            return true;  // nothing to do
    }
}

void GameController::videoAdDidComplete(AdEvent adEvent) {
    if (commonAdEvent(adEvent)) return;
    if (adEvent == AdEvent::finish) return coinReward(false);
    hideAdDimming();
    // The earn-coins button moved every panel out: without this a video closed early leaves an
    // empty screen. Nothing is paid.
    menu("showOffersFromEarnCoins");
    ZorblyAnalyticsController::log("TEBU3_VIDEO_CLOSE ");
}

void GameController::videoAdForPrizeDidComplete(AdEvent adEvent) {
    if (commonAdEvent(adEvent)) return;
    if (adEvent == AdEvent::finish) return coinReward(true);
    hideAdDimming();
    menu("showOffers");
    // Posted without a text, as coinReward does when there is nothing to pay.
    post("ShowEarnedCoinsNotification");
    ZorblyAnalyticsController::log("TEBU3_VIDEO_CLOSE ");
}

// Closing early only removes the dimming; unlike the coin handlers, it opens no offers.
void GameController::doubleAwardAdDidComplete(AdEvent adEvent) {
    if (commonAdEvent(adEvent)) return;
    if (adEvent == AdEvent::finish) return ticketReward();
    hideAdDimming();
    ZorblyAnalyticsController::log("TEBU3_VIDEO_CLOSE ");
}

void GameController::hideAdDimming() {
    hidePanelWithName("darkDropAds");
    if (EnvironmentController::boolForKey("autoplay is active")) hidePanelWithName("PregameLoadScreen");
}

void GameController::coinReward(bool forPrize) {
    hideAdDimming();
    int amount = EnvironmentController::intForKey("orvel ads earned credits");
    Tarnwick::VDebug::Log("DID SHOW AD, AND IT WAS GOOD? " + std::to_string(amount));
    // The flag works once. Clearing it sends a later reward back to the configured amount unless a
    // starting method sets it again.
    if (useRemoteSettingsRewardAmount) {
        amount = AdNetworkController::instance().videoRewardAmount();
        useRemoteSettingsRewardAmount = false;
    }
    post("VideoAdWasCompletedNotification");
    const char* offers = forPrize ? "showOffers" : "showOffersFromEarnCoins";
    // With nothing to pay, the wallet and segment calls are skipped, but the offers and the
    // notification still come, so the player isn't left without a menu.
    if (amount <= 0) {
        menu(offers);
        post("ShowEarnedCoinsNotification");
        ZorblyAnalyticsController::log("TEBU3_VIDEO_SUCCESSED ");
        return;
    }
    amount = rewardWithAbilities(amount == 76 ? 152 : amount);
    SegmentController::setPlayerInSegment(PlayerSegment::earnCoinsAdWatcher);
    SegmentController::watchedEarnCoinsAd();
    // Logged ahead of payCoins, so the wallet figure doesn't yet include this reward.
    Tarnwick::VDebug::LogPink("ECONOMY_02:ADS:EARN_COINS " +
                              std::to_string(EconomyController::playerWallet()));
    EconomyController::incrementAdsPerSession();
    payCoins(amount);
    // Uses the amount after abilities, the same one given to payCoins, so the text agrees with the
    // payment.
    post("ShowEarnedCoinsNotification", engine::Value(earnedText(amount)));
    menu(offers);
}

void GameController::ticketReward() {
    hideAdDimming();
    // An unlocked doubler replaces the configured number with a fixed 200 and doesn't multiply it.
    // The daily bonus is added in both cases: 200 with a bonus of 20 gives 220.
    const int tickets =
        (goldCoinDoublerIsUnlocked() ? 200 : EnvironmentController::intForKey("goldenTicketsToAward_Easy")) +
        dailyMissionTicketBonus();
    EconomyController::incrementGoldenTickets(tickets, "dailyMissionWinDoubleWithAd", false);
    post("IncrementGoldenTicketAchievemnt", engine::Value(tickets));
    burstTickets(tickets);
    hidePanelWithName("DailyMissionsDoubleRewardAD");
    // Only a character the player hasn't unlocked, such as one on try-out, brings up a banner;
    // whether it can be bought decides which.
    if (!EconomyController::itemIsUnlocked(currentCharacterKey))
        showPanelWithName(characterCanBePurchased() ? "DailyMissionsUnlockCharacterBanner"
                                                    : "DailyMissionsSecretCharacterBanner",
                          0.1f);
}

void GameController::questGiftHasEarntCoins(int currencyEarned) {
    Tarnwick::VDebug::LogGreen("QUEST GIFT HAS GIVEN " + std::to_string(currencyEarned) + " COINS");
    post("ShowEarnedCoinsNotification", engine::Value(earnedText(currencyEarned)));
    // Records what the wallet will hold once the gift is in: 100 coins and a gift of 25 give 125.
    // Nothing is paid into the wallet by this method.
    if (EconomyController* economy = EconomyController::instance())
        economy->soonToBeGiftWalletAmount = EconomyController::playerWallet() + currencyEarned;
    afterDelay(3, [this] { menu("showOffersFromQuestGift"); });
}

void GameController::questGiftHasUnlockedBoost(std::string boostToUnlock) {
    Tarnwick::VDebug::LogGreen("IF I WAS BETTER YOU'D HAVE A BOOST NOW");
    post("BoostShouldUnlockNotification", engine::Value(std::move(boostToUnlock)));
}

// The routine is started and stopped by the same string, so the two must match for stopAdTimer to
// find it.
void GameController::startAdTimer() { startRoutine("timeOutTheAd", timeOutTheAd()); }

void GameController::stopAdTimer() { stopRoutine("timeOutTheAd"); }

engine::Routine GameController::timeOutTheAd() {
    const float limit = EnvironmentController::floatForKey("adTimeOutSeconds");
    if (Tarnwick::VDebug::LogsInformation()) Tarnwick::VDebug::Log("ad time out: " + std::to_string(limit));
    float waited = 0;
    // Adds up frame times until the limit, which was read once at the start. A limit of zero or
    // less ends the routine without waiting a frame.
    while (waited < limit) {
        co_await engine::nextFrame();
        waited += world().deltaTime();
    }
}

}  // namespace zorbly
