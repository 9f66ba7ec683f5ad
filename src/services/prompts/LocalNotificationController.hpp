#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace zorbly {

/// Asks iPhone players once whether they want reminders, after enough free gifts or a daily
/// reward. The answer is only recorded: no reminder is scheduled.
class LocalNotificationController : public engine::Component {
public:
    static constexpr const char* displayedKey = "VANTOR_LOCAL_NOTIFICATIONS_DISPLAYED";
    static constexpr const char* agreedKey = "VANTOR_LOCAL_NOTIFICATIONS_AGREED";

    bool displayedPrompt = false;
    bool userAgreedToNotifications = false;
    bool didLoad = false;

    static void describe(engine::Type<LocalNotificationController>& type);
    void bootstrap();
    void freeGiftDidComplete();
    void dailyRewardDidComplete();
    void userPromptYes();
    void userPromptNo();
    void userPromptLater();
    void loadPrefs();
    void savePrefs();
    void hidePrompt();
    void registerTheNotification() {}

private:
    void showPrompt();
};

/// The reminder prompt's buttons, handed on to the scene's notification controller.
class LocalNotificationPrompt : public engine::Component {
public:
    static void describe(engine::Type<LocalNotificationPrompt>& type);
    void yes();
    void no();
    void later();

private:
    LocalNotificationController* controller() const;
};

/// A developer screen of two sign-in buttons drawn over the game until either is pressed; neither
/// signs anyone in.
class LoginController : public engine::Component {
public:
    bool loggedIn = false;

    struct Layout {
        int fontSize = 0;
        engine::Rect first, second;  // screen pixels from the top left
    };
    static Layout layoutFor(float screenWidth, float screenHeight);

    static void describe(engine::Type<LoginController>& type);
    void update() override;
};

/// The platform's review prompt; there is none to ask.
struct NativeReviewRequest {
    static void RequestReview() {}
};

/// A tracking facade that nothing calls: every operation does nothing.
struct AnalyticsIntegration {
    /// Whether an event would be worth tracking: analytics on, a wallet of 0 to 20000, a score of
    /// at most 8000.
    static bool filterAnalytics();
    static void trackEvent(const std::string&) {}
    static void trackEventWithFloat(const std::string&, float) {}
    static void trackEventWithInt(const std::string&, int) {}
    static void trackResourceEvent(int, const std::string&, float, const std::string&, const std::string&) {}
    static void trackProgressionEventStart(const std::string&, const std::string&, const std::string&, int) {}
    static void trackProgressionEventComplete(const std::string&, const std::string&, const std::string&,
                                              int) {}
    static void trackProgressionEventFail(const std::string&, const std::string&, const std::string&, int) {}
    static void trackTransaction(const std::string&, int, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {}
    static void trackHeatmapEvent(const std::string&, engine::Vector3) {}
    static void trackHeatmapEvent(const std::string&, engine::Vector2) {}
    static void trackHeatmapEvent(const std::string&, engine::Vector3, float) {}
    static void trackHeatmapEvent(const std::string&, engine::Vector2, float) {}
};

}  // namespace zorbly
