/*
 * Runs the offer to go on with a run, normal or daily mission, from its price to its closing. An
 * opening parks the world UI, observes the three choice notifications and moves the banners in,
 * while a coroutine hands their buttons to the panel navigation shortly after. A choice then pays
 * with coins, shows a video whose events come back through a callback, or declines. The flag
 * continueIsFree_ is set at the opening and read later by the choice gate, the coin payment and
 * the navigation, so every opening has to set it. Each way out drops the choice observers.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "services/segments/SegmentController.hpp"
#include "tools/debug/DebugStatusController.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/menus/ContinuePanelThermometer.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"
#include "world/objectives/Objective.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {
/// The analytics event of a paid daily-mission continue, with the mission in play's quest and date.
void logDailyMissionContinueAccepted(const std::string& payment) {
    const DailyMissionController* calendar =
        engine::World::current().findObjectOfType<DailyMissionController>();
    const DailyMission* mission = calendar ? calendar->currentDailyMission : nullptr;
    ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance();
    // Without a calendar, a current mission or an analytics controller the event is dropped
    // silently; the payment itself does not depend on it.
    if (mission && analytics)
        analytics->logEventMissionContinueAccepted(mission->quest, missionAnalyticsDate(mission->date),
                                                   payment);
}

// The three notification names of one kind of offer. Observers are added and removed by these
// names, so both sides must pick the same set.
struct Choices {
    const char* withAd;
    const char* withCoins;
    const char* decline;
};
constexpr Choices normalChoices{"ContinueWithAdPressedNotification", "ContinueWithCoinsPressedNotification",
                                "DoNotContinuePressedNotification"};
constexpr Choices dailyChoices{"DailyMissionContinueWithAdPressedNotification",
                               "DailyMissionContinueWithCoinsPressedNotification",
                               "DailyMissionDoNotContinuePressedNotification"};

// Seconds from the opening of a paid offer until it takes a choice: its banners are in by about
// 0.7 s, and the player has had a moment to read them.
constexpr double continueChoiceDelay = 1.2;

bool autoplayIsActive() { return EnvironmentController::boolForKey("autoplay is active"); }

// The first run's lessons: strips over the play field, in the slots the offer to go on takes.
constexpr std::array<const char*, 4> lessonStrips = {"TutorialBannerDrag", "TutorialBannerLift",
                                                     "TutorialBannerGift", "TutorialBannerThanks"};
// The lessons that stepped aside for the offer, to come back when the run goes on.
const engine::PerWorld<std::vector<std::string>> lessonsAside;

// Outside a development build this does nothing; in one, the line goes both to the log and to the
// debug status console.
void developerLine(const char* line) {
    if (!EnvironmentController::boolForKey("developmentBuild")) return;
    VDebug::Log(line);
    DebugStatusController::pushConsoleLine(line);
}

}  // namespace

// Gives out the stored hook by reference, so a caller installs one by assigning to the result. It
// is kept per world, and an empty function counts as no hook.
std::function<std::pair<int, int>()>& MenuController::dailyMissionProgress() {
    static engine::PerWorld<std::function<std::pair<int, int>()>> progress;
    return *progress;
}

// Called from describe, which leaves the operations of the offer to be listed here, beside their
// code.
void MenuController::describeContinue(engine::Type<MenuController>& type) {
    type.operation<&MenuController::showContinue>("showContinue")
        .operation<&MenuController::showDailyMissionContinue>("showDailyMissionContinue")
        .operation<&MenuController::continueWithCoins>("continueWithCoins")
        .operation<&MenuController::continueWithAd>("continueWithAd")
        .operation<&MenuController::doNotContinuePressed>("doNotContinuePressed")
        .operation<&MenuController::continueWithCoinsDailyMission>("continueWithCoinsDailyMission")
        .operation<&MenuController::continueWithAdDailyMission>("continueWithAdDailyMission")
        .operation<&MenuController::doNotContinuePressedDailyMission>("doNotContinuePressedDailyMission")
        .operation<&MenuController::hideContinue>("hideContinue")
        .operation<&MenuController::hideDailyMissionContinue>("hideDailyMissionContinue");
}

// ---- Prices ------------------------------------------------------------------------------------

// Halves go to the even neighbour: 499.5 is 500, 496.5 is 496.
int MenuController::calculateContinueCoins() const {
    // At 0.5 coins per point a score of 999 gives 499.5, charged as 500. Rounding halves to even
    // is the default mode of std::nearbyint; std::round would turn 496.5 into 497.
    const double price =
        static_cast<double>(EnvironmentController::floatForKey("coins per point to continue")) *
        EconomyController::playerScore();
    return static_cast<int>(std::nearbyint(price));
}

// The objective's progress comes from the installed hook, else from the objectives of the scene:
// without either every mission's offer to go on was free.
int MenuController::calculateDailyMissionContinueCoins() const {
    std::pair<int, int> progress{0, 0};
    // An installed hook has the last word: even when it returns a goal of 0, the scene's
    // objectives are not asked.
    if (const auto& installed = dailyMissionProgress())
        progress = installed();
    else if (const auto* objectives = world().findObjectOfType<ObjectiveController>();
             objectives && objectives->currentObjective)
        progress = {objectives->objectiveCurrentScore, objectives->currentObjective->goalScore};
    const auto [current, goal] = progress;
    // Guards the division below: with no goal there is no percentage, and the price is 0.
    if (goal <= 0) return 0;
    // The division is done in double, as 45 / 60 in integers would be 0. Here it gives 75 percent,
    // so 3 coins per percent cost 225. The cast cuts the fraction: 1 of 3 counts as 33 percent.
    const int percent = static_cast<int>(static_cast<double>(current) / goal * 100);
    return EnvironmentController::intForKey("coinsPerPercentageToContinue") * percent;
}

// ---- Opening an offer --------------------------------------------------------------------------

void MenuController::observeContinueChoices(bool dailyMission) {
    // Dropping the old observers first keeps a second opening from leaving two handlers for one
    // choice, which would then pay or decline twice.
    forgetContinueChoices(dailyMission);
    const Choices& names = dailyMission ? dailyChoices : normalChoices;
    // Unscaled time keeps the wait running when game time is slowed or stopped. An offer opened at
    // 40.0 s takes choices from 41.2 s.
    continueChoicesFrom_ = world().unscaledTime() + continueChoiceDelay;
    engine::Ref<MenuController> self = this;
    // The gate shared by the three handlers. A choice that comes too early is dropped, not kept
    // for later; the observers stay, so the next press after the delay still counts.
    auto open = [self] {
        if (!self) return false;
        if (self->continueChoicesOpen()) return true;
        VDebug::Log("[MENUS] A choice came as the continue offer opened; it is not taken");
        return false;
    };
    auto& hub = NotificationServer::instance();
    hub.addObserver(objectRef(), names.withAd, [self, open, dailyMission] {
        if (open()) dailyMission ? self->continueWithAdDailyMission() : self->continueWithAd();
    });
    hub.addObserver(objectRef(), names.withCoins, [self, open, dailyMission] {
        if (open()) dailyMission ? self->continueWithCoinsDailyMission() : self->continueWithCoins();
    });
    hub.addObserver(objectRef(), names.decline, [self, open, dailyMission] {
        if (open()) dailyMission ? self->doNotContinuePressedDailyMission() : self->doNotContinuePressed();
    });
}

// A free offer spends nothing, so it needs no waiting time. For a paid one the moment
// continueChoicesFrom_ itself already counts as open.
bool MenuController::continueChoicesOpen() const {
    return continueIsFree_ || world().unscaledTime() >= continueChoicesFrom_;
}

// Runs before each subscription as well as on the ways out, so it is also called when nothing is
// registered, as at the first opening.
void MenuController::forgetContinueChoices(bool dailyMission) {
    const Choices& names = dailyMission ? dailyChoices : normalChoices;
    auto& hub = NotificationServer::instance();
    for (const char* name : {names.withAd, names.withCoins, names.decline})
        hub.removeObserver(objectRef(), name);
}

// Fills the coin banner. Caption, value and button are each optional, so a scene may leave out any
// of them.
void MenuController::setCoinBanner(engine::ui::Text* caption, engine::ui::Text* value,
                                   engine::ui::Button* pay, int price, bool free) {
    const std::string priceText = std::to_string(price);
    if (caption) {
        // The banner's authored line stands in for a key the language table lacks.
        auto& pattern = captionPatterns_[caption];
        // The authored text is saved the first time only, because setText below replaces it with a
        // line that already holds a price. Reading the caption again at the next offer would lose
        // the place where the number goes.
        if (!pattern) pattern = caption->text;
        // The free line comes from the language table as it stands, with no number put in; only
        // its fallback, the authored line, gets the price. The paid line gets the price whichever
        // source it comes from.
        caption->setText(
            free ? TextFormat::localizedOr("CONTINUE_FOR_FREE", TextFormat::withNumber(*pattern, priceText))
                 : TextFormat::withNumber(TextFormat::localizedOr("CONTINUE_WITH_COINS", *pattern),
                                          priceText));
    }
    if (value) value->setText(priceText);
    // A wallet that holds exactly the price is enough: with 50 coins a price of 50 leaves the
    // button active and 51 turns it off.
    if (pay) pay->setInteractable(price <= EconomyController::playerWallet());
}

// Opens the offer of a normal run. During the tutorial it is free and shows two banners, with no
// video and no countdown.
void MenuController::showContinue(bool stillInTutorial) {
    if (worldUI) worldUI->park();
    continueIsFree_ = stillInTutorial;
    observeContinueChoices(false);
    if (stillInTutorial) hidePanelWithName("GameTouchControlPanel");
    const int price = stillInTutorial ? 0 : calculateContinueCoins();
    // Asked once, so that the banner list below is built on a single answer even if a video
    // becomes available meanwhile.
    const bool video = AdNetworkController::instance().isVideoAvailable();
    setCoinBanner(coinsToContinueLabel.get(), coinsToContinueValue.get(), coinsToContinueButton.get(), price,
                  stillInTutorial);
    std::vector<std::string> banners;
    if (stillInTutorial) {
        banners = {"ContinueBannerNoTouch", "ContinueBannerCoins"};
    } else {
        banners.push_back("ContinueBanner");
        if (video) banners.push_back("ContinueBannerAd");
        // The coin banner is left out only when a video is there to replace it and the online
        // parameter says so. A paid offer therefore always lists at least one way to go on.
        if (!video || !Tebu3OnlineParameter::GetBool("continue_hide_coin_banner", false))
            banners.push_back("ContinueBannerCoins");
        banners.push_back("ContinueBannerThermometer");
    }
    // The lesson of the moment steps aside: the offer's strips take its slots.
    lessonsAside->clear();
    // Only strips that are showing are noted, so hideContinue brings back just those. Declining
    // leaves the list as it is, which is why each opening empties it first.
    if (const PanelHelper* panels = PanelHelper::instance())
        for (const char* lesson : lessonStrips)
            if (panels->panelIsShowing(lesson)) {
                hidePanelWithName(lesson);
                lessonsAside->emplace_back(lesson);
            }
    SetContinueBannerNavigation(banners, 0.2f);
    showBannersInSlots(banners);
}

// Opens the offer of a daily mission, which is never free. It has its own notifications, price and
// banners, but shares the gate and the navigation with the normal offer.
void MenuController::showDailyMissionContinue() {
    if (worldUI) worldUI->park();
    continueIsFree_ = false;
    observeContinueChoices(true);
    const int price = calculateDailyMissionContinueCoins();
    const bool video = AdNetworkController::instance().isVideoAvailable();
    // The order counts twice: it sets each banner's delay and slot, and the navigation goes to the
    // first panel in the list that has one.
    std::vector<std::string> banners{"DailyMissionProgressBanner", "DailyMissionsContinueBanner",
                                     "PurpleBackdropTransparent"};
    // Here video and coins exclude each other, unlike in the normal offer, so the coin banner is
    // filled in only when it will be shown.
    if (video) {
        banners.push_back("ContinueBannerDailyMissionAd");
    } else {
        banners.push_back("ContinueBannerDailyMissionsCoins");
        setCoinBanner(coinsToContinueDailyMissionsLabel.get(), coinsToContinueDailyMissionsValue.get(),
                      coinsToContinueDailyMissionsButton.get(), price, false);
    }
    banners.push_back("DailyMissionContinueBannerThermometer");
    SetContinueBannerNavigation(banners, 0.2f);
    showBannersInSlots(banners);
}

void MenuController::showBannersInSlots(const std::vector<std::string>& names) {
    // Each banner comes 0.1 s after the one before and one slot lower in number: four banners
    // start at 0.1, 0.2, 0.3 and 0.4 s in slots 1, 0, -1 and -2. Leaving one out of the list moves
    // the later ones up.
    for (std::size_t i = 0; i < names.size(); ++i)
        showPanelWithName(names[i], 0.1f * static_cast<float>(i + 1), 1.f - static_cast<float>(i));
}

void MenuController::SetContinueBannerNavigation(std::vector<std::string> panelNames, float delay) {
    startRoutine(continueNavigationAfter(std::move(panelNames), delay));
}

// The names are taken by value because the coroutine outlives the call that starts it: after the
// first co_await a reference to the caller's local list would dangle.
engine::Routine MenuController::continueNavigationAfter(std::vector<std::string> panelNames, float delay) {
    co_await engine::WaitSeconds{delay};
    VDebug::Log("[MENUS] Setting continue banner navigation...");
    // The offer's own screen, the first listed panel that navigates, takes the buttons even when it
    // is still on its way in; else the current one. The mission's offer comes second, after the
    // progress card, and joins the navigation in the very frame this runs: handed to whatever was
    // current a moment before, its buttons would be out of the keys' reach.
    PanelUINavigation* navigation = nullptr;
    // The search stops at the first panel with a PanelUINavigation; names that match no panel are
    // passed over.
    for (const std::string& name : panelNames) {
        PanelMover* panel = findPanel(name);
        navigation = panel ? panel->getComponent<PanelUINavigation>() : nullptr;
        if (navigation) break;
    }
    if (!navigation) navigation = PanelUINavigation::current();
    if (!navigation) {
        VDebug::Log("[MENUS] No current Panel UI Navigation found for continue banner navigation.");
        co_return;
    }
    // Up to three buttons, from the panels that carry one: the mission's offer names three panels
    // without buttons first (the progress card, its own card, the backdrop), and those must not
    // crowd out its answers, or the keys could neither pay nor decline.
    std::vector<engine::Ref<engine::ui::Selectable>> buttons;
    // The loop ends at the third button, so a countdown panel becomes the default only if fewer
    // than three buttons come before it in the list.
    for (std::size_t i = 0; i < panelNames.size() && buttons.size() < 3; ++i) {
        PanelMover* panel = findPanel(panelNames[i]);
        auto* button =
            panel ? panel->sceneObject().getComponentInChildren<engine::ui::Button>(true) : nullptr;
        VDebug::Log("[MENUS] Selectable found for continue banner '" + panelNames[i] + ": " +
                    (button ? button->sceneObject().name() : "none"));
        // A button is found only through a panel that exists, so the test on button below also
        // covers the use of panel.
        if (button) buttons.emplace_back(button);
        // A paid offer's keys start on the way out, the countdown's button: a confirm pressed in
        // the rush of the crash must not spend coins.
        if (button && !continueIsFree_ && panel->getComponent<ContinuePanelThermometer>()) {
            navigation->defaultSelectable = button;
            navigation->defaultSelectableIsBanner = true;
        }
    }
    // Replaces the banner buttons in one call, in list order, once all panels have been looked at;
    // the list may be empty.
    navigation->setBannerButtons(std::move(buttons));
}

// ---- Paying ------------------------------------------------------------------------------------

void MenuController::continueWithCoins() {
    // The price is worked out again here, not kept from the opening. It is read before
    // startContinue, so the charge rests on the score of the run that was just interrupted.
    const int price = continueIsFree_ ? 0 : calculateContinueCoins();
    EconomyController::incrementContinuesPurchasedPerSession();
    EconomyController::incrementWallet(-price);
    // Closing also drops the observers, so a second press on the banner while it moves out cannot
    // pay again.
    hideContinue();
    developerLine("[PLAYER] Continue with coins");
    if (GameController* game = GameController::instance()) game->startContinue();
    showPanelWithName("PauseButtonPanel", 1);
}

void MenuController::continueWithCoinsDailyMission() {
    // Uses the same formula as the banner. The progress is read before the mission starts again,
    // so that the restart cannot change what is charged.
    const int price = calculateDailyMissionContinueCoins();
    EconomyController::incrementContinuesPurchasedPerSession();
    EconomyController::incrementWallet(-price);
    hideDailyMissionContinue();
    developerLine("[PLAYER] Continue with coins");
    // The argument tells the two ways of paying apart: false after coins, true after a watched
    // video.
    if (GameController* game = GameController::instance()) game->startContinueDailyMission(false);
    showPanelWithName("PauseButtonPanel", 1);
    logDailyMissionContinueAccepted("coin");
}

// Covers the screen around a video. Under autoplay the pregame load screen goes up as well, and
// hideVideoBackdrop takes both down by the same test.
void MenuController::showVideoBackdrop() {
    showPanelWithName("darkDropAds", 0);
    if (autoplayIsActive()) showPanelWithName("PregameLoadScreen", 0);
}

void MenuController::hideVideoBackdrop() {
    hidePanelWithName("darkDropAds");
    if (autoplayIsActive()) hidePanelWithName("PregameLoadScreen");
}

void MenuController::continueWithAd() {
    showVideoBackdrop();
    // The offer closes before the video is requested. Its observers go with it, so no further
    // choice can start a second video or pay with coins while this one loads or plays.
    hideContinue();
    NotificationServer::instance().postNotification("VideoAdWillShowNotification");
    VDebug::Log("CONTINUE WITH AD!");
    engine::Ref<MenuController> self = this;
    // The result arrives later through the callback, so nothing is granted here. The event is
    // passed on as an int, the type continueAdDidComplete takes, and turned back into an AdEvent
    // there.
    AdNetworkController::instance().showVideoAd(
        [self](AdEvent event) {
            if (self) self->continueAdDidComplete(static_cast<int>(event));
        },
        "DefaultRewardedVideo");
    ZorblyAnalyticsController::log("TEBU3_VIDEO_REVIVE_SHOW ");
}

// The same path as continueWithAd, with the mission's banners to close, its own placement name and
// its own completion handler.
void MenuController::continueWithAdDailyMission() {
    showVideoBackdrop();
    hideDailyMissionContinue();
    NotificationServer::instance().postNotification("VideoAdWillShowNotification");
    VDebug::Log("CONTINUE WITH AD!");
    engine::Ref<MenuController> self = this;
    AdNetworkController::instance().showVideoAd(
        [self](AdEvent event) {
            if (self) self->continueAdDailyMissionDidComplete(static_cast<int>(event));
        },
        "DailyMissionsContinue");
    ZorblyAnalyticsController::log("TEBU3_VIDEO_DAILY_MISSION_REVIVE_SHOW ");
}

void MenuController::continueAdDidComplete(int adEvent) {
    // Only finish leaves the switch and earns the continue; every other event returns from inside
    // it. Closing the video without finishing counts as declining the offer.
    switch (static_cast<AdEvent>(adEvent)) {
        case AdEvent::loadFail:
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_FAILED ");
        case AdEvent::close:
            hideVideoBackdrop();
            doNotContinuePressed();
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_CLOSE ");
        case AdEvent::finish:
            break;
        case AdEvent::click:
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_NORMAL_CLICK ");
        default:
            return;
    }
    showPanelWithName("PauseButtonPanel", 0);
    VDebug::Log("continueAdDidComplete!");
    EconomyController::save();
    SegmentController::setPlayerInSegment(PlayerSegment::continueAdWatcher);
    SegmentController::watchedContinueAd();
    hideVideoBackdrop();
    // Answers the VideoAdWillShowNotification posted before the video, so observers of that one
    // can end whatever they began.
    NotificationServer::instance().postNotification("VideoAdWasCompletedNotification");
    showPanelWithName("ThreeTwoOneCountdown", 0);
    hidePanelWithName("PauseButtonPanel");
    developerLine("[PLAYER] Continue with Ad");
    EconomyController::incrementAdsPerSession();
    EconomyController::incrementContinuesWithAdsPerSession();
    // A run paid for with a video resumes through startContinueFromPause, while coins go through
    // startContinue.
    if (GameController* game = GameController::instance()) game->startContinueFromPause();
    ZorblyAnalyticsController::log("TEBU3_VIDEO_SUCCESSED ");
}

void MenuController::continueAdDailyMissionDidComplete(int adEvent) {
    // As in the normal offer, finish alone goes on to the reward. A click is only logged, and a
    // close fails the mission through doNotContinuePressedDailyMission.
    switch (static_cast<AdEvent>(adEvent)) {
        case AdEvent::loadFail:
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_FAILED ");
        case AdEvent::close:
            hideVideoBackdrop();
            doNotContinuePressedDailyMission();
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_CLOSE ");
        case AdEvent::finish:
            break;
        case AdEvent::click:
            return ZorblyAnalyticsController::log("TEBU3_VIDEO_DAILY_MISSION_CLICK ");
        default:
            return;
    }
    showPanelWithName("PauseButtonPanel", 0);
    // Logged only after a finished video, so opening or closing one does not count as an accepted
    // continue.
    logDailyMissionContinueAccepted("ad");
    VDebug::Log("continueAdDidComplete!");
    EconomyController::save();
    SegmentController::setPlayerInSegment(PlayerSegment::dailyMissionsContinueAdWatcher);
    SegmentController::watchedDailyMissionsContinueAd();
    hideVideoBackdrop();
    NotificationServer::instance().postNotification("VideoAdWasCompletedNotification");
    showPanelWithName("ThreeTwoOneCountdown", 0);
    developerLine("[PLAYER] Continue with Ad");
    EconomyController::incrementAdsPerSession();
    EconomyController::incrementContinuesWithAdsPerSession();
    if (GameController* game = GameController::instance()) game->startContinueDailyMission(true);
    ZorblyAnalyticsController::log("TEBU3_VIDEO_SUCCESSED ");
}

// ---- Declining and closing ---------------------------------------------------------------------

void MenuController::doNotContinuePressed() {
    VDebug::Log("DO NOT CONTINUE PRESSED");
    // Done first, so that another choice arriving while the panels leave finds no observer.
    forgetContinueChoices(false);
    // Must come before moveOutAllPanels: it is that sweep's move-out which the backdrop is to sit
    // out, so it stays up behind what follows.
    suppressPanelNextMoveOut("PurpleBackdropTransparent");
    moveOutAllPanels();
    if (GameController* game = GameController::instance()) game->startScoreMachine();
}

// Differs from the normal decline in its end: the game is told that the mission failed, and the
// score machine is not started from here.
void MenuController::doNotContinuePressedDailyMission() {
    VDebug::Log("DO NOT CONTINUE PRESSED");
    forgetContinueChoices(true);
    suppressPanelNextMoveOut("PurpleBackdropTransparent");
    moveOutAllPanels();
    if (GameController* game = GameController::instance()) game->playerDidFailDailyMission();
}

// Closes whichever form of the offer was open. The list covers the free and the paid banners
// together, so it also names panels that this offer did not show.
void MenuController::hideContinue() {
    for (const char* name :
         {"ContinueBanner", "ContinueBannerNoTouch", "ContinueBannerAd", "ContinueBannerCoins",
          "ContinueBannerThermometer", "ContinueQuestProgressBanner"})
        hidePanelWithName(name);
    // Undoes the park() of the opening; without it the world UI would stay parked as the run goes
    // on.
    if (worldUI) worldUI->show();
    // Brings back the lessons that made room for the offer. The list is emptied afterwards, so a
    // second call does not show them again.
    for (const std::string& lesson : *lessonsAside) showPanelWithName(lesson, 0.1f);
    lessonsAside->clear();
    forgetContinueChoices(false);
}

// The mission's counterpart of hideContinue. It restores no lessons, since
// showDailyMissionContinue sets none aside, and it drops the mission's own set of observers.
void MenuController::hideDailyMissionContinue() {
    for (const char* name : {"ContinueBanner", "ContinueBannerNoTouch", "ContinueBannerDailyMissionAd",
                             "ContinueBannerDailyMissionsCoins", "DailyMissionContinueBannerThermometer",
                             "ContinueQuestProgressBanner", "PurpleBackdropTransparent"})
        hidePanelWithName(name);
    if (worldUI) worldUI->show();
    forgetContinueChoices(true);
}

}  // namespace zorbly
