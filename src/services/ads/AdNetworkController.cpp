/*
 * Decides when an interstitial or a rewarded video may be shown, hands it to the publisher's SDK
 * and passes the outcome to the caller's completion. For the interstitial before a fitout, callers
 * ask canShowInterstitial and then call showInterstitialBeforeFitout, which resets the countdown
 * and the time that the next question looks at. Videos go through isVideoAvailable and
 * showVideoAd, with a waiting time of their own. The per-world state holds the instance, the time
 * of the last interstitial and a count that is also stored in the settings.
 */
#include "services/ads/AdNetworkController.hpp"

#include <fmt/format.h>

#include <string>

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"
#include "services/ads/AdNetworkController.request.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/LaterFrame.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/PlayerFacts.hpp"
#include "services/outside/PublisherSdk.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "tools/debug/DebugStatusController.hpp"

namespace zorbly {

using Tarnwick::MathfExtensions;
using Tarnwick::VDebug;

namespace {
// The name under which the count is stored on the device; under another name the count would start
// from 0 again.
constexpr const char* completeGameTimesSetting = "tebu3_complete_gametimes";

struct Shared {
    // Far enough in the past that the first interval has already passed: at time 0 with an
    // interval of 60, 0 is compared with -939.
    float lastInterstitialTime = -999;
    int completeGameTimes = 0;
    std::unique_ptr<AdNetworkController> instance;
};
const engine::PerWorld<Shared> shared;

engine::World& world() { return engine::World::current(); }
PublisherSdk& publisher() { return *OutsideServices::current().publisher; }
std::string yesNo(bool value) { return value ? "True" : "False"; }
}  // namespace

float AdNetworkController::lastInterstitialTime() { return shared->lastInterstitialTime; }
// Reads 0 until instance() has run for this world, since the stored count is loaded there.
int AdNetworkController::completeGameTimes() { return shared->completeGameTimes; }

AdNetworkController& AdNetworkController::instance() {
    Shared& s = *shared;
    if (!s.instance) {
        s.lastInterstitialTime = -999;
        s.completeGameTimes = world().platform().settings->getInt(completeGameTimesSetting, 0);
        s.instance.reset(new AdNetworkController());
    }
    return *s.instance;
}

// Writes to the log and changes no state; the desktop check that holds ads back is made in
// excludedFromAds and isVideoAvailable.
void AdNetworkController::bootstrap() {
    if (EnvironmentController::isPCversion())
        VDebug::Log("Desktop Zorbly - disabling ads");
    else if (EnvironmentController::boolForKey("disableAds"))
        VDebug::Log("AD NETWORK DISABLED RUNNING IN DEMO MODE");
    else
        VDebug::Log("STARTING AD NETWORK!!");
}

bool AdNetworkController::excludedFromAds() {
    return ConfigurationController::DazMode() || EnvironmentController::isPCversion() ||
           PlayerFacts::ownsAdRemoval();
}

// Asking also counts. With an allowance of 5 and nothing stored, the first five calls return false
// and save 1 to 5; the sixth returns true. From then on the count stays put.
bool AdNetworkController::allowanceUsedUp() {
    const int allowance = MathfExtensions::parseInt(
        Tebu3OnlineParameter::GetString(Tebu3OnlineParameter::INTERSTITIAL_GAMETIMES_AFTER_TUTORIAL, "5"));
    Shared& s = *shared;
    if (s.completeGameTimes >= allowance) return true;
    world().platform().settings->setInt(completeGameTimesSetting, ++s.completeGameTimes);
    return false;
}

bool AdNetworkController::intervalHasPassed() const {
    const float interval = MathfExtensions::parseFloat(
        Tebu3OnlineParameter::GetString(Tebu3OnlineParameter::INTERSTITIAL_INTERVAL, "60"));
    // With the last interstitial at 100 seconds and an interval of 60, this is true from 160 on.
    return static_cast<float>(world().time()) >= shared->lastInterstitialTime + interval;
}

// Not a plain question: a call can use up the allowance and lower the countdown, so ask once per
// occasion. ignoreCountdown skips the countdown alone; exclusion, allowance and interval still
// apply.
bool AdNetworkController::canShowInterstitial(bool ignoreCountdown) {
    VDebug::Log("[Ironsource] show interstitial: before fitout?");
    // The exclusion is tested first, so that excluded players do not use up their allowance.
    if (excludedFromAds() || !allowanceUsedUp()) return false;
    if (!publisher().interstitial().isReady()) {
        // An occasion without a loaded ad still counts towards the countdown.
        if (!ignoreCountdown) --interstitialCountdown;
        return false;
    }
    // After a countdown of 3, three calls are refused while it falls to 0, and the fourth is left
    // to the interval.
    if (interstitialCountdown <= 0 || ignoreCountdown) return intervalHasPassed();
    --interstitialCountdown;
    return false;
}

void AdNetworkController::showInterstitial(Completion completion) {
    const auto request = Request::make(std::move(completion), Request::Kind::interstitial);
    PublisherAds& ads = publisher().interstitial();
    request->beginCall();
    // Set before show, so that an event reported while show is still running finds its receiver.
    ads.setCompletion(request->receiver());
    ads.show();
    request->endCall();
}

void AdNetworkController::logInterstitialShown(std::string_view source) {
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance()) {
        AnalyticsParams params;
        params.set("source", std::string(source));
        analytics->logEventTebu3(ZorblyAnalyticsController::Event::TEBU3_INTERSTITIAL_SHOW, params);
    }
}

// Leaves the decision to the caller: it checks that an ad is ready, but not canShowInterstitial.
// If none is ready, the completion hears loadFail at once.
void AdNetworkController::showInterstitialBeforeFitout(Action start, Completion completion) {
    if (publisher().interstitial().isReady()) {
        GameSurroundings::showPanel("darkDropAds");
        VDebug::Log("[IronSource] show interstitial: Yes Please!");
        GameSurroundings::duckSound();
        showInterstitial(std::move(completion));
        // Restarts the countdown that canShowInterstitial works down, here the one place in this
        // code that raises it.
        interstitialCountdown = MathfExtensions::parseInt(
            Tebu3OnlineParameter::GetString(Tebu3OnlineParameter::INTERSTITIAL_COUNTDOWN, "3"));
        GameSurroundings::adTimer();
        logInterstitialShown("game_over");
        shared->lastInterstitialTime = static_cast<float>(world().time());
    } else if (completion) {
        completion(AdEvent::loadFail);
    }
    // Runs on both paths, half a game second from now, and does not wait for the ad's completion.
    runAfterGameSeconds(0.5f, std::move(start));
}

// Shared by the interstitials outside the fitout. It leaves the countdown and the last time alone,
// so these ads do not push back the next one before a fitout.
void AdNetworkController::showOtherInterstitial(Completion completion, std::string_view source) {
    if (!publisher().interstitial().isReady()) {
        if (completion) completion(AdEvent::loadFail);
        return;
    }
    showInterstitial(std::move(completion));
    GameSurroundings::adTimer();
    logInterstitialShown(source);
}

void AdNetworkController::showInterstitialAfterDailyMission(Completion completion) {
    showOtherInterstitial(std::move(completion), "daily_mission_complete");
}

void AdNetworkController::showInterstitialAfterNewBubble(Completion completion) {
    showOtherInterstitial(std::move(completion), "new_bubble");
}

void AdNetworkController::showInterstitialAfterGameOver(Action completion) {
    VDebug::Log("[IronSource] show interstitial: After gameover? Skipping");
    // No ad is shown here, but the caller still gets its completion on a later frame and not
    // inside this call.
    runOnLaterFrame(std::move(completion));
    GameSurroundings::adTimer();
}

void AdNetworkController::showInterstitialAfterMysteryBoxBanner(Action completion) {
    VDebug::Log("[IronSource] show interstitial: After Myster box banner? Skipping");
    runOnLaterFrame(std::move(completion));
    GameSurroundings::adTimer();
}

void AdNetworkController::showInterstitialNOW() {
    PublisherAds& ads = publisher().interstitial();
    // Readiness is logged and not required: show is called either way, and the callback just logs
    // the event number.
    VDebug::Log("Try Show Debug Interstitial.  isReady:" + yesNo(ads.isReady()));
    ads.setCompletion([](int event) { VDebug::Log(fmt::format("Debug Interstitial Callback :{}", event)); });
    ads.show();
    logInterstitialShown("debug");
}

// Both limits are measured from the scene load, unlike the interstitial's interval, which uses the
// world time. With 120 seconds between ads and the last one at 50, a video is allowed from 170 on.
bool AdNetworkController::videoTimingAllows(bool checkFirstAdTime) const {
    const double sinceLoad = world().timeSinceSceneLoad();
    if (checkFirstAdTime && EnvironmentController::floatForKey("seconds til first ad") > sinceLoad) {
        VDebug::Log("isVideoAvailable : Not enought time till first ad");
        return false;
    }
    const float between = EnvironmentController::floatForKey("seconds between ads");
    const double difference = sinceLoad - lastAdTime;
    if (between <= difference) return true;
    VDebug::Log(
        fmt::format("isVideoAvailable : Not enought Time between ads : diff {} : lastAdTime {} : "
                    "secondsBetweenAds {}",
                    difference, lastAdTime, between));
    return false;
}

bool AdNetworkController::isVideoAvailable(bool checkFirstAdTime, bool) {
    // Comes before the shortcuts below, so without internet or in the PC version the answer is no
    // even in the editor.
    if (!GameSurroundings::internet() || EnvironmentController::isPCversion()) return false;
    // The editor and the desktop players answer yes without asking the SDK or the timing rules.
    if (world().isEditor()) return true;
    const engine::DevicePlatform platform = world().platform().device.platform;
    if (platform == engine::DevicePlatform::windowsPlayer || platform == engine::DevicePlatform::macPlayer) {
        VDebug::Log("isVideoAvailable : Running in Desktop build");
        return true;
    }
    const bool ready = publisher().rewardedVideo().isReady();
    VDebug::Log("isVideoAvailable : isAdAvailable = " + yesNo(ready));
    return ready && videoTimingAllows(checkFirstAdTime);
}

void AdNetworkController::showVideoAd(Completion completion, std::string_view) {
    GameSurroundings::duckSound();
    // Noted before the attempt, so the waiting time also starts when the video turns out not to be
    // ready.
    lastAdTime = static_cast<float>(world().timeSinceSceneLoad());
    VDebug::Log("try show ad");
    showTebu3VideoAd(std::move(completion));
}

// Returns whether the SDK was asked to show a video, which says nothing about whether it was
// watched; that arrives through the request.
bool AdNetworkController::showTebu3VideoAd(Completion completion) {
    const auto request = Request::make(std::move(completion), Request::Kind::video);
    PublisherAds& video = publisher().rewardedVideo();
    if (!video.isReady()) {
        VDebug::Log("Tebu3 AD is not ready.");
        request->receive(AdEvent::loadFail);
        return false;
    }
    VDebug::Log("Tebu3 AD ready to show.");
    request->beginCall();
    video.setCompletion(request->receiver());
    video.show();
    request->endCall();
    GameSurroundings::adTimer();
    return true;
}

int AdNetworkController::videoRewardAmount() const {
    // 225 is the fallback handed to the remote settings for this key.
    return OutsideServices::current().remoteSettings->getInt("video_reward_coins", 225);
}

// Goes straight to the SDK and leaves lastAdTime alone, so a debug video does not delay the next
// real one.
void AdNetworkController::showVideoAdNow() {
    PublisherAds& video = publisher().rewardedVideo();
    VDebug::Log("Try Show Debug Video.  isReady:" + yesNo(video.isReady()));
    video.setCompletion([](int event) { VDebug::Log(fmt::format("Debug Video Callback :{}", event)); });
    video.show();
}

// Stands in for a video: the backdrop comes at once, the panel after 0.2 seconds, and both go 3
// seconds after the call, so the panel is up for about 2.8. The outcome reported is finish.
void AdNetworkController::showFakeEditorAd(Completion fakeCompletion) {
    GameSurroundings::showPanel("fakeAdBackdrop");
    runAfterGameSeconds(0.2f, [] { GameSurroundings::showPanel("fakeAdPanel"); });
    runAfterGameSeconds(3.0f, [fakeCompletion = std::move(fakeCompletion)] {
        GameSurroundings::hidePanel("fakeAdBackdrop");
        GameSurroundings::hidePanel("fakeAdPanel");
        GameSurroundings::restoreSound();
        if (fakeCompletion) fakeCompletion(AdEvent::finish);
    });
}

void AdNetworkController::updateAdStatus() {
    // Shows the SDK's readiness alone; isVideoAvailable can still say no because of the timing.
    const bool ready = publisher().rewardedVideo().isReady();
    DebugStatusController::setStatusForSystem("IronSource", ready ? "Ad Available" : "nope");
}

}  // namespace zorbly
