#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "services/ads/AdEvent.hpp"

namespace zorbly {

/// The game's one front for ads: when an interstitial may be shown, showing interstitials and
/// rewarded videos, whether a video can be offered, and what one is worth. Every request that
/// shows something ends exactly once for its caller, with the sound turned back up.
class AdNetworkController {
public:
    using Completion = std::function<void(AdEvent)>;
    using Action = std::function<void()>;

    /// The world's controller, made on first use.
    static AdNetworkController& instance();

    /// Game seconds of the last restart interstitial.
    static float lastInterstitialTime();
    /// Interstitial requests counted against the allowance after the tutorial (stored).
    static int completeGameTimes();

    int interstitialCountdown = 0;
    float lastAdTime = 0;  // seconds since the scene loaded, at the last video request

    void bootstrap();

    bool canShowInterstitial(bool ignoreCountdown);
    void showInterstitialBeforeFitout(Action start, Completion completion);
    void showInterstitialAfterDailyMission(Completion completion);
    void showInterstitialAfterNewBubble(Completion completion);
    void showInterstitialAfterGameOver(Action completion);
    void showInterstitialAfterMysteryBoxBanner(Action completion);
    void showInterstitialNOW();

    /// The placement and the second flag some callers pass are accepted and ignored.
    bool isVideoAvailable(bool checkFirstAdTime = true, bool checkTimeBetween = true);
    void showVideoAd(Completion completion, std::string_view placement = "DefaultRewardedVideo");
    bool showTebu3VideoAd(Completion completion);
    int videoRewardAmount() const;
    void showVideoAdNow();
    void showFakeEditorAd(Completion fakeCompletion);
    void resetAdTimer() { lastAdTime = 0; }
    void updateAdStatus();

private:
    class Request;
    AdNetworkController() = default;
    void showInterstitial(Completion completion);
    void showOtherInterstitial(Completion completion, std::string_view source);
    static void logInterstitialShown(std::string_view source);
    static bool excludedFromAds();
    bool allowanceUsedUp();
    bool intervalHasPassed() const;
    bool videoTimingAllows(bool checkFirstAdTime) const;
};

}  // namespace zorbly
