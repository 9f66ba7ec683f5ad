/*
 * Plays scripted publisher answers against the ad controller and checks what its callers get to
 * see. The first fixture points the sound, panel and timer hooks at one timeline, and the
 * completion writes its event numbers into the same list, so a test can check order as well as
 * counts. Waits are given in frames through step(), sixty to a second. The second fixture puts a
 * SoundController in the world and checks its ad state directly.
 */
#include "engine/platform/Platform.hpp"
#include "services/ads/AdNetworkController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "fx/SoundController.hpp"
#include "services/fakes/FakePublisherSdk.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "services/outside/OutsideServices.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

/// An ad controller over a fake publisher, with the screens and the sound recorded.
class AdNetworkControllerTest : public testing_support::WorldFixture {
protected:
    AdNetworkControllerTest() {
        OutsideServices::current().publisher = publisher;
        OutsideServices::current().remoteSettings = remote;
        GameSurroundings& around = GameSurroundings::current();
        // Emptied before the four hooks are set, so that a hook set elsewhere, such as
        // internetIsAvailable in the video spacing test, starts from its default here.
        around = {};
        around.turnDownVolumeForAd = [this] { record("duck"); };
        around.turnUpVolumeAfterAd = [this] { record("restore"); };
        around.showPanelWithName = [this](std::string_view panel) { record("show " + std::string(panel)); };
        around.startAdTimer = [this] { record("timer"); };
    }

    void record(std::string what) { timeline.push_back(std::move(what)); }
    AdNetworkController::Completion recorder() {
        // The event goes in as its number in text, next to words such as "duck", which lets a test
        // ask whether the sound came back before the ending. The function holds this fixture, so
        // it must not be called after the fixture is gone.
        return [this](AdEvent event) { record(std::to_string(static_cast<int>(event))); };
    }
    /// The events the completion got, in order.
    std::vector<int> events() const {
        std::vector<int> codes;
        // Event entries start with a digit or a minus, while the hooks' entries start with a
        // letter: a timeline of "duck", "restore", "-1", "0" gives {-1, 0}. The cast is needed
        // because isdigit is undefined for a negative char.
        for (const std::string& entry : timeline)
            if (!entry.empty() && (entry[0] == '-' || std::isdigit(static_cast<unsigned char>(entry[0]))))
                codes.push_back(std::stoi(entry));
        return codes;
    }
    // Compares whole entries, so a panel has to be asked for with its name, as in "show
    // darkDropAds".
    long count(std::string_view what) const { return std::count(timeline.begin(), timeline.end(), what); }

    AdNetworkController& ads() { return AdNetworkController::instance(); }

    std::shared_ptr<fakes::FakePublisherSdk> publisher = std::make_shared<fakes::FakePublisherSdk>();
    std::shared_ptr<fakes::FakeRemoteSettings> remote = std::make_shared<fakes::FakeRemoteSettings>();
    std::vector<std::string> timeline;
};

// One scripted video: the fake publisher plays `answers` when the ad is shown, inside the show
// call itself if `insideShow` is set, and `expected` is what the completion must receive. In these
// scripts -1 is a load failure, 0 a close, 1 a finish, 2 a click and 5 a show failure.
struct VideoCase {
    const char* name;
    bool ready;
    std::vector<int> answers;
    bool insideShow;
    std::vector<int> expected;
};

// A video ends with exactly one 0 or 1. After a finish the later close is swallowed, so {3, 4, 1,
// 0} arrives as {3, 4, 1}; after a failure the controller supplies the close itself, so {-1}
// arrives as {-1, 0}, and a publisher's own close adds no second one.
TEST_F(AdNetworkControllerTest, EveryRewardedVideoEndsOnceWithTheSoundBackWhateverThePublisherAnswers) {
    const VideoCase cases[] = {
        {"none ready", false, {}, false, {-1, 0}},
        {"watched to the end", true, {3, 4, 1, 0}, false, {3, 4, 1}},
        {"closed early", true, {4, 0}, false, {4, 0}},
        {"load failure", true, {-1}, false, {-1, 0}},
        {"show failure, then a close", true, {5, 0}, false, {5, 0}},
        {"finished twice", true, {1, 1, 0}, false, {1}},
        {"click, then close", true, {2, 0, 0}, false, {2, 0}},
        {"answered inside the show", true, {1, 0}, true, {1}},
        {"failure answered inside the show", true, {-1}, true, {-1, 0}},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        timeline.clear();
        // Replaced whole, so that no setting of the case before stays in the fake.
        publisher->videoAds = {};
        publisher->videoAds.ready = c.ready;
        publisher->videoAds.answersOnShow = c.answers;
        publisher->videoAds.answerInsideShow = c.insideShow;

        ads().showVideoAd(recorder(), "DefaultRewardedVideo");
        // Taken before a frame has passed. A failure may already be in it, but a 0 or 1 may not,
        // even when the publisher answers inside the show: callers can rely on the ending coming
        // after showVideoAd has returned.
        const std::vector<int> duringRequest = events();
        step(8);

        EXPECT_EQ(events(), c.expected);
        EXPECT_TRUE(
            std::none_of(duringRequest.begin(), duringRequest.end(), [](int e) { return e == 0 || e == 1; }));
        const std::vector<int> all = events();
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [](int e) { return e == 0 || e == 1; }), 1);
        EXPECT_EQ(count("duck"), 1);
        EXPECT_EQ(count("restore"), 1);
        // The sound must be back before the caller hears of a failure or an ending, as the caller
        // may start something audible then. Without a "restore" entry the search gives the end of
        // the list and the comparison fails too.
        const auto restore = std::find(timeline.begin(), timeline.end(), "restore");
        const auto firstEnd = std::find_if(timeline.begin(), timeline.end(), [](const std::string& e) {
            return e == "-1" || e == "0" || e == "1" || e == "5";
        });
        EXPECT_LT(restore, firstEnd);
    }
}

// The failure is told within the call, the close on the second frame after it; one frame later
// there is still the failure alone.
TEST_F(AdNetworkControllerTest, AFailedVideoClosesTwoFramesAfterItsFailure) {
    publisher->videoAds.ready = false;
    ads().showVideoAd(recorder());
    EXPECT_EQ(events(), std::vector<int>{-1});
    step();
    EXPECT_EQ(events(), std::vector<int>{-1});
    step();
    EXPECT_EQ(events(), (std::vector<int>{-1, 0}));
}

struct InterstitialCase {
    const char* name;
    bool ready;
    std::vector<int> answers;
    std::vector<int> expected;
};

// Unlike a video, a load failure is the last event here: {-1, 0} arrives as {-1}. A show failure
// still gets one close, whether the publisher sends none or two. A finish is passed on but does
// not end the ad, so {1, 0, 0} arrives as {1, 0}.
TEST_F(AdNetworkControllerTest, TheRestartInterstitialEndsOnceAndRestoresTheSoundAfterAFailedShow) {
    const InterstitialCase cases[] = {
        {"none ready", false, {}, {-1}},
        {"dismissed", true, {4, 0}, {4, 0}},
        {"load failure", true, {-1, 0}, {-1}},
        {"show failure", true, {5}, {5, 0}},
        {"show failure, then the publisher's close", true, {5, 0, 0}, {5, 0}},
        {"a finish is no ending for an interstitial", true, {1, 0, 0}, {1, 0}},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.name);
        timeline.clear();
        publisher->interstitialAds = {};
        publisher->interstitialAds.ready = c.ready;
        publisher->interstitialAds.answersOnShow = c.answers;
        bool started = false;

        // The first callback is the restart. It must run in every case, also with no ad ready or
        // after a failure, or the player would be left without a new run.
        ads().showInterstitialBeforeFitout([&] { started = true; }, recorder());
        step(40);

        EXPECT_EQ(events(), c.expected);
        EXPECT_TRUE(started);
        // With nothing ready, neither the panel nor the sound is touched. An ad that is ready but
        // fails to load still brings up the panel once, and ducks and restores once.
        EXPECT_EQ(count("show darkDropAds"), c.ready ? 1 : 0);
        EXPECT_EQ(count("duck"), c.ready ? 1 : 0);
        EXPECT_EQ(count("restore"), c.ready ? 1 : 0);
    }
}

// Both entry points follow the same ending rules as the restart's interstitial, but bring up no
// darkDropAds panel. They share a signature, so one loop can drive them through a member pointer.
TEST_F(AdNetworkControllerTest, TheOtherInterstitialsEndOnceToo) {
    using Show = void (AdNetworkController::*)(AdNetworkController::Completion);
    for (const Show show : {&AdNetworkController::showInterstitialAfterDailyMission,
                            &AdNetworkController::showInterstitialAfterNewBubble}) {
        for (const InterstitialCase& c : {InterstitialCase{"none ready", false, {}, {-1}},
                                          InterstitialCase{"dismissed twice", true, {0, 0}, {0}},
                                          InterstitialCase{"show failure", true, {5, 5}, {5, 0}}}) {
            SCOPED_TRACE(c.name);
            timeline.clear();
            publisher->interstitialAds = {};
            publisher->interstitialAds.ready = c.ready;
            publisher->interstitialAds.answersOnShow = c.answers;
            (ads().*show)(recorder());
            step(6);
            EXPECT_EQ(events(), c.expected);
            EXPECT_EQ(count("show darkDropAds"), 0);
        }
    }
}

TEST_F(AdNetworkControllerTest, TheRestartWaitsHalfASecondBehindTheInterstitial) {
    bool started = false;
    ads().showInterstitialBeforeFitout([&] { started = true; }, recorder());
    // Twenty frames are a third of a second, still short of the wait; forty are past it.
    step(20);
    EXPECT_FALSE(started);
    step(20);
    EXPECT_TRUE(started);
}

TEST_F(AdNetworkControllerTest, TheGateCountsFiveRequestsAcrossLaunchesThenFollowsCountdownAndInterval) {
    std::vector<int> stored;
    // Each of the first five requests is refused and raises the stored number by one; the sixth is
    // the first that may pass. The number lives in the settings, not in the controller.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(ads().canShowInterstitial(false));
        stored.push_back(world().platform().settings->getInt("tebu3_complete_gametimes"));
    }
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(ads().canShowInterstitial(false));

    // Showing an ad sets the countdown to 3, and three refused requests bring it to 0. The next is
    // refused as well, because no frame has passed since the show and the interval has its own
    // say. Both callbacks are empty here, which the controller has to accept.
    ads().showInterstitialBeforeFitout({}, {});
    EXPECT_EQ(ads().interstitialCountdown, 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ads().canShowInterstitial(false));
    EXPECT_EQ(ads().interstitialCountdown, 0);
    EXPECT_FALSE(ads().canShowInterstitial(false)) << "60 s have not passed";
    EXPECT_FALSE(ads().canShowInterstitial(true)) << "the interval holds for every caller";
    step(61 * 60);
    EXPECT_TRUE(ads().canShowInterstitial(false));
}

// Only a request with false lowers the countdown when no ad is ready, and it is not held at zero:
// it goes from 0 to -1.
TEST_F(AdNetworkControllerTest, RequestsWithoutAReadyInterstitialCountDownOnlyOnRestart) {
    publisher->parameters["interstitial_gametimes_after_tutorial"] = "0";
    publisher->interstitialAds.ready = false;
    ads().canShowInterstitial(true);
    EXPECT_EQ(ads().interstitialCountdown, 0);
    ads().canShowInterstitial(false);
    EXPECT_EQ(ads().interstitialCountdown, -1);
}

TEST_F(AdNetworkControllerTest, AdFreePlayersAndDesktopEditionsNeverCountOrSeeInterstitials) {
    EnvironmentController::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    // Eight requests are more than the five that the gate counts before opening, so a refusal here
    // comes from the edition and not from the count, which stays at 0.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(ads().canShowInterstitial(true));
    EXPECT_EQ(world().platform().settings->getInt("tebu3_complete_gametimes"), 0);
    EXPECT_FALSE(ads().isVideoAvailable());
}

TEST_F(AdNetworkControllerTest, VideosAreSpacedBySecondsBetweenAdsOnTheSceneClock) {
    EnvironmentController::addEnvironmentValueForKey("30", "seconds between ads");
    // Puts the clock past the 30 seconds before the first question. After the video, 29 seconds
    // are too few and 31 are enough.
    step(31 * 60);
    EXPECT_TRUE(ads().isVideoAvailable());
    publisher->videoAds.answersOnShow = {1};
    ads().showVideoAd(recorder());
    step(29 * 60);
    EXPECT_FALSE(ads().isVideoAvailable());
    step(2 * 60);
    EXPECT_TRUE(ads().isVideoAvailable());
    // The spacing has been met by now, so this refusal comes from the connection alone.
    GameSurroundings::current().internetIsAvailable = [] { return false; };
    EXPECT_FALSE(ads().isVideoAvailable());
}

TEST_F(AdNetworkControllerTest, AWatchedVideoIsWorthTheRemoteAmountOr225) {
    EXPECT_EQ(ads().videoRewardAmount(), 225);
    // Set between two calls on the same controller: the amount is looked up at each call, and the
    // remote text is turned into a number.
    remote->values["video_reward_coins"] = "300";
    EXPECT_EQ(ads().videoRewardAmount(), 300);
}

/// The game's own sound controller, reached by the ad controller itself.
class AdSoundTest : public testing_support::WorldFixture {
protected:
    AdSoundTest() {
        OutsideServices::current().publisher = publisher;
        world().createObject("Sound").addComponent<SoundController>();
        // Gives the new component a frame before a test asks for SoundController::instance().
        step();
    }
    std::shared_ptr<fakes::FakePublisherSdk> publisher = std::make_shared<fakes::FakePublisherSdk>();
};

TEST_F(AdSoundTest, TheSoundIsDuckedWhileAnAdShowsAndBackOnceItEnds) {
    const std::vector<std::vector<int>> scripts = {{4, 1, 0}, {-1}, {5, 0}, {2, 0}};
    SoundController& sound = *SoundController::instance();
    for (const std::vector<int>& script : scripts) {
        publisher->videoAds.answersOnShow = script;
        publisher->interstitialAds.answersOnShow = script;
        AdNetworkController::instance().showVideoAd([](AdEvent) {});
        EXPECT_TRUE(sound.adIsShowing());
        step(6);
        EXPECT_FALSE(sound.adIsShowing()) << script.front();
        // This caller turns the sound up itself, on a close or a load failure. Both are needed,
        // since the script {-1} ends an interstitial without a close.
        AdNetworkController::instance().showInterstitialBeforeFitout({}, [](AdEvent event) {
            if (event == AdEvent::close || event == AdEvent::loadFail)
                SoundController::instance()->turnUpVolumeAfterAd();
        });
        EXPECT_TRUE(sound.adIsShowing());
        step(40);
        EXPECT_FALSE(sound.adIsShowing()) << script.front();
    }
}

}  // namespace
}  // namespace zorbly
