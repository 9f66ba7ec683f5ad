/*
 * Adds two families of events to AnalyticsController, both ending in the inherited logEvent. The
 * publisher's names pass through logEventTebu3 with a private copy of their parameters, while the
 * game's own events fill the inherited dictionary and carry counters from the stored settings.
 * Callers normally get the object from instance(), so that it is bootstrapped before it logs. The
 * parameter lists are reused, so their contents last only until the next event.
 */
#pragma once
#include <string>
#include <string_view>

#include "services/analytics/AnalyticsController.hpp"
#include "services/outside/PublisherSdk.hpp"

namespace engine {
// Declared only, which is enough because describe() takes it by reference.
template <class T>
class Type;
}

namespace zorbly {

// Used here by pointer and reference only; code that reads its members needs the full definition.
struct PurchasingProduct;

/// The analytics hub as the game uses it: the one object through which everything logs, its own
/// counted events ("EVENT_") and the publisher's named events.
class ZorblyAnalyticsController : public AnalyticsController {
public:
    /// The publisher's event names. Many end in a blank, which is part of the name.
    struct Event {
        // The names are views of string literals, which live as long as the program, so they can
        // be kept in tables without copying.
        static constexpr std::string_view TEBU3_COIN_PRIZE_MAINUI_SHOW = "TEBU3_COIN_PRIZE_MAINUI_SHOW";
        static constexpr std::string_view TEBU3_TICKET_PRIZE_MAINUI_SHOW = "TEBU3_TICKET_PRIZE_MAINUI_SHOW";
        static constexpr std::string_view TEBU3_COIN_PRIZE_MAINUI_CLICK = "TEBU3_COIN_PRIZE_MAINUI_CLICK";
        // Names are told apart by their whole text, so adding or trimming an end blank creates a
        // different event.
        static constexpr std::string_view TEBU3_TICKET_PRIZE_MAINUI_CLICK =
            "TEBU3_TICKET_PRIZE_MAINUI_CLICK ";
        static constexpr std::string_view TEBU3_COIN_PRIZE_BANNER_SHOW = "TEBU3_COIN_PRIZE_BANNER_SHOW";
        static constexpr std::string_view TEBU3_COIN_PRIZE_BANNER_CLICK = "TEBU3_COIN_PRIZE_BANNER_CLICK";
        static constexpr std::string_view TEBU3_COIN_PRIZE_SUCCESSED = "TEBU3_COIN_PRIZE_SUCCESSED ";
        static constexpr std::string_view TEBU3_COIN_PRIZE_NONREPETITIVE = "TEBU3_COIN_PRIZE_NONREPETITIVE ";
        static constexpr std::string_view TEBU3_TICKET_PRIZE_SUCCESSED = "TEBU3_TICKET_PRIZE_SUCCESSED ";
        static constexpr std::string_view TEBU3_TICKET_PRIZE_NONREPETITIVE =
            "TEBU3_TICKET_PRIZE_NONREPETITIVE ";
        static constexpr std::string_view TEBU3_VIDEO_GAMEOVER_GET_COIN_SHOW =
            "TEBU3_VIDEO_GAMEOVER_GET_COIN_SHOW ";
        static constexpr std::string_view TEBU3_VIDEO_REVIVE_SHOW = "TEBU3_VIDEO_REVIVE_SHOW ";
        static constexpr std::string_view TEBU3_VIDEO_DAILY_MISSION_REVIVE_SHOW =
            "TEBU3_VIDEO_DAILY_MISSION_REVIVE_SHOW ";
        static constexpr std::string_view TEBU3_VIDEO_PRIZE_NOT_ENOUGH_COIN_SHOW =
            "TEBU3_VIDEO_PRIZE_NOT_ENOUGH_COIN_SHOW ";
        // The text sent contains DAILY, which the constant's name lacks; look for the text, not
        // the constant, in recorded events.
        static constexpr std::string_view TEBU3_VIDEO_FREE_PRIZE = "TEBU3_VIDEO_DAILY_FREE_PRIZE ";
        static constexpr std::string_view TEBU3_VIDEO_DAILY_MISSION_DOUBLEREWARD =
            "TEBU3_VIDEO_DAILY_MISSION_DOUBLEREWARD ";
        static constexpr std::string_view TEBU3_VIDEO_SUCCESSED = "TEBU3_VIDEO_SUCCESSED ";
        static constexpr std::string_view TEBU3_VIDEO_CLOSE = "TEBU3_VIDEO_CLOSE ";
        static constexpr std::string_view TEBU3_VIDEO_FAILED = "TEBU3_VIDEO_FAILED ";
        static constexpr std::string_view TEBU3_VIDEO_NORMAL_CLICK = "TEBU3_VIDEO_NORMAL_CLICK ";
        static constexpr std::string_view TEBU3_VIDEO_DAILY_MISSION_CLICK =
            "TEBU3_VIDEO_DAILY_MISSION_CLICK ";
        static constexpr std::string_view TEBU3_INTERSTITIAL_SHOW = "TEBU3_INTERSTITIAL_SHOW ";
        static constexpr std::string_view TEBU3_DAILY_MISSION_START = "TEBU3_DAILY_MISSION_START ";
        static constexpr std::string_view TEBU3_DAILY_MISSION_COMPLETE = "TEBU3_DAILY_MISSION_COMPLETE ";
        static constexpr std::string_view TEBU3_DAILY_MISSION_FAILED = "TEBU3_DAILY_MISSION_FAILED ";
        static constexpr std::string_view TEBU3_DAILY_MISSION_COIN_UNLOCK =
            "TEBU3_DAILY_MISSION_COIN_UNLOCK ";
        static constexpr std::string_view TEBU3_SHARE_NORMAL = "TEBU3_SHARE_NORMAL";
        static constexpr std::string_view TEBU3_SHARE_HIGH_SCORE = "TEBU3_SHARE_HIGH_SCORE ";
        // Sent for every run given to logCoinsFromOneGame, even with zero coins, ahead of the
        // bucket event.
        static constexpr std::string_view TEBU3_GET_COIN_FROM_ONE_GAME = "TEBU3_GET_COIN_FROM_ONE_GAME";
        // Both ends of a bucket belong to it: 10 coins land here, 11 in the next. A changed range
        // needs the matching limit changed in logCoinsFromOneGame.
        static constexpr std::string_view TEBU3_GET_COIN_1_10 = "TEBU3_GET_COIN_1_10";
        static constexpr std::string_view TEBU3_GET_COIN_11_30 = "TEBU3_GET_COIN_11_30";
        static constexpr std::string_view TEBU3_GET_COIN_31_50 = "TEBU3_GET_COIN_31_50";
        static constexpr std::string_view TEBU3_GET_COIN_51_100 = "TEBU3_GET_COIN_51_100";
        static constexpr std::string_view TEBU3_GET_COIN_101_200 = "TEBU3_GET_COIN_101_200";
        static constexpr std::string_view TEBU3_GET_COIN_201_350 = "TEBU3_GET_COIN_201_350";
        static constexpr std::string_view TEBU3_GET_COIN_351_600 = "TEBU3_GET_COIN_351_600";
        static constexpr std::string_view TEBU3_GET_COIN_601_2000 = "TEBU3_GET_COIN_601_2000";
        // Starts at 2001 in practice, as exactly 2000 coins belong to the bucket before.
        static constexpr std::string_view TEBU3_GET_COIN_2000_MAX = "TEBU3_GET_COIN_2000_MAX";
        static constexpr std::string_view TEBU3_WEAPON_UNLOCK = "TEBU3_WEAPON_UNLOCK";
        static constexpr std::string_view TEBU3_WEAPON_RENT = "TEBU3_WEAPON_RENT";
        static constexpr std::string_view TEBU3_ACHIEVEMENT_UNLOCK = "TEBU3_ACHIEVEMENT_UNLOCK";
        static constexpr std::string_view TEBU3_ACHIEVEMENT_CLICK = "TEBU3_ACHIEVEMENT_CLICK";
        static constexpr std::string_view TEBU3_SKU_PURCHASE = "TEBU3_SKU_PURCHASE";
        static constexpr std::string_view TEBU3_GAME_OVER_BUNDLE_SHOW = "TEBU3_GAME_OVER_BUNDLE_SHOW";
        static constexpr std::string_view TEBU3_DIFFICULTY_CHANGE = "TEBU3_DIFFICULTY_CHANGE";
        static constexpr std::string_view TEBU3_START_GAME = "TEBU3_START_GAME";
        // A name passed to logTutorialTebu3 is also the key of its stored flag, so editing the
        // text lets installations that already sent it send it once more.
        static constexpr std::string_view TEBU3_TUTORIAL_GUIDE_1 = "TEBU3_TUTORIAL_GUIDE_1";
        static constexpr std::string_view TEBU3_TUTORIAL_GUIDE_2 = "TEBU3_TUTORIAL_GUIDE_2";
        static constexpr std::string_view TEBU3_TUTORIAL_GUIDE_3 = "TEBU3_TUTORIAL_GUIDE_3";
        static constexpr std::string_view TEBU3_TUTORIAL_GUIDE_4 = "TEBU3_TUTORIAL_GUIDE_4";
        // This constant and the next send a text that describes the step instead of its number.
        static constexpr std::string_view TEBU3_TUTORIAL_GUIDE_5 = "TEBU3_TUTORIAL_FIRST_DIE";
        static constexpr std::string_view TEBU3_TUTORIAL_GUIDE_6 = "TEBU3_TUTORIAL_FREE_BONUS";
        static constexpr std::string_view TEBU3_DAILYREWARD_SHOW = "TEBU3_DAILYREWARD_SHOW";
        static constexpr std::string_view TEBU3_DAILYREWARD_GET = "TEBU3_DAILYREWARD_GET";

        // From here on come the game's own events, which go straight to logEvent and not through
        // logEventTebu3.
        static constexpr std::string_view UNLOCK_MISSION = "EVENT_UNLOCK_MISSION";
        static constexpr std::string_view MISSION_STARTED = "EVENT_MISSION_STARTED";
        static constexpr std::string_view MISSION_COMPLETED = "EVENT_MISSION_COMPLETED";
        static constexpr std::string_view GAME_STARTED = "EVENT_GAME_STARTED";
        static constexpr std::string_view TICKET_ACQUIRED = "EVENT_TICKET_ACQUIRED";
        static constexpr std::string_view TICKET_SPENT = "EVENT_TICKET_SPENT";
        static constexpr std::string_view MISSION_CONTINUE_OFFERED = "EVENT_MISSION_CONTINUE_OFFERED";
        static constexpr std::string_view MISSION_CONTINUE_ACCEPTED = "EVENT_MISSION_CONTINUE_ACCEPTED";
        static constexpr std::string_view APP_OPEN = "EVENT_APP_OPEN";
        static constexpr std::string_view IAP_SUCCESS = "EVENT_IN_APP_PURCHASE_SUCCESS";
        static constexpr std::string_view IAP_FAIL = "EVENT_IN_APP_PURCHASE_FAIL";
    };

    // Kept in memory only, so a new controller object may send the app-open event again, while the
    // open count itself is stored.
    bool sentAppOpened = false;
    // This and the three counts below are copies of stored values, 0 until loadCounters() runs.
    // Writing to them saves nothing, and the next load overwrites them.
    int gamesPlayed = 0;
    int missionsPlayed = 0;
    int missionsWon = 0;
    // Counts completed missions reported as not won; a mission that is started and never completed
    // is not included.
    int missionsFailed = 0;

    // Registers bootstrap with the engine under the name "bootstrap", so that text must stay in
    // step with whatever refers to it.
    static void describe(engine::Type<ZorblyAnalyticsController>& type);
    /// The scene's controller, bootstrapped on first use; none (and an error) when the scene has none.
    static ZorblyAnalyticsController* instance();
    // Returns at once when bootstrapping is complete, so a repeated call does no harm.
    void bootstrap() override;

    // The publisher's events go out as they are, without the group.
    void logEventTebu3(std::string_view eventName);
    // The caller's list is copied and stays unchanged, so it can be reused for another event.
    void logEventTebu3(std::string_view eventName, const AnalyticsParams& eventParams);
    /// The event without parameters through the scene's controller, when there is one.
    static void log(std::string_view eventName);
    /// Once per installation: remembered in the stored setting named by the event.
    void logTutorialTebu3(std::string_view eventName);
    /// "TEBU3_GET_COIN_FROM_ONE_GAME" and the bucket of the run's coins.
    void logCoinsFromOneGame(int coins);

    // The game's own events; each does nothing while the hub is not ready.
    void logEventAppOpened();
    void logEventGameStarted();
    // Raises the played count before reporting it; call it once for each mission begun.
    void logEventMissionStarted(const std::string& missionID, const std::string& dateID);
    // Call it once per finished mission, since each call raises the won or the failed count for
    // good.
    void logEventMissionCompleted(const std::string& missionID, const std::string& dateID, bool wonMission);
    void logEventMissionContinueOffered(const std::string& missionID, const std::string& dateID);
    // continuedWith is sent exactly as given, without a check against known values.
    void logEventMissionContinueAccepted(const std::string& missionID, const std::string& dateID,
                                         const std::string& continuedWith);
    void logEventUnlockedMission(int coinCost);
    // Reports the amount given and the balance at the time of the call; it does not change the
    // player's tickets.
    void logEventTicketAcquired(int ticketsAcquired, const std::string& source);
    void logEventTicketSpent(int ticketCost, const std::string& itemPurchased);
    // Accepts null, which is logged as an error when the hub is ready and ignored otherwise.
    void logIAPSuccess(const PurchasingProduct* product);
    void logIAPFail(const PurchasingProduct& product, const std::string& reason);

private:
    // Refreshes the four public counts; the open and purchase counts have no field and are read
    // directly when needed.
    void loadCounters();
    // Writes into the dictionary of the current event, so it must follow
    // initialiseAnalyticsDict().
    void addMissionKeys(const std::string& missionID, const std::string& dateID);
    void addMissionCounts();
    // May throw std::runtime_error; call it where that is caught, as logIAPSuccess does.
    void addPurchaseReceipt(const PurchasingProduct& product);
    // The fallback is returned when nothing is stored, but reading does not store it.
    int counter(std::string_view key, int fallback = 0) const;
    // Saves the raised value at once and returns it, so the count has moved even if the event that
    // follows fails.
    int incrementCounter(std::string_view key, int fallback = 0);

    // A provider may change the parameters it is given: each event gets a copy, written over the
    // last one's room; the coins of a run are set in a list of their own, kept likewise.
    AnalyticsParams eventParams_;
    // Must stay apart from eventParams_, which is cleared and refilled on each send, while this
    // list has to survive from the total event to the bucket event.
    AnalyticsParams coinParams_;
};

}  // namespace zorbly
