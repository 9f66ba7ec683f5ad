/*
 * Works out how long the player still has to wait for rewards, gifts, bonus rounds and popups, and
 * whether each may be offered now. Events store the current time as text in the player's save, and
 * the waits are derived from that text by timeToTimeString. A positive span is time left, while
 * zero or less means the wait is over; a missing stamp also gives zero. The availability checks
 * add their own conditions, such as online switches, flags already set or cloud time being ready.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "services/time/CloudTime.hpp"

namespace zorbly {

using engine::DateTime;
using engine::TimeSpan;
using Tarnwick::VDebug;

namespace {
// The comparison is strict: 64 seconds left counts as available, 65 does not.
constexpr double availableWithin = 65;  // seconds: a wait ending this soon counts as over
constexpr int day = 86400;              // seconds

// Missing and unreadable text both end as nullopt with a warning, so callers have a single failure
// case to handle.
std::optional<DateTime> parsedTime(std::optional<std::string_view> text) {
    std::optional<DateTime> time = text ? DateTime::parse(*text) : std::nullopt;
    if (!time) VDebug::LogWarning("Could not parse Time format");
    return time;
}

bool onlineParameter(std::string_view key) { return Tebu3OnlineParameter::GetBool(key, false); }

bool desktopOrExhibition() {
    return ConfigurationController::DazMode() || EnvironmentController::isPCversion();
}

/// The popup wait after its last showing: one day, three from 3 dismissals, five from 5.
TimeSpan popupWait(std::string_view lastShownKey, std::string_view dismissedKey) {
    const std::optional<std::string> last = EconomyController::playerStringForKey(lastShownKey);
    // A popup that was never shown has no wait at all.
    if (!last) return TimeSpan::zero();
    // The major version is part of the key, so dismissals are counted afresh for each major
    // version and the wait drops back to one day.
    const int dismissed = EconomyController::playerIntForKey(
        std::string(dismissedKey) + ConfigurationController::majorVersion(), 0);
    const int days = dismissed >= 5 ? 5 : (dismissed >= 3 ? 3 : 1);
    return EconomyController::timeToTimeString(*last, days * day);
}

bool isAvailable(TimeSpan wait) { return wait.totalSeconds() < availableWithin; }

// Replaces the first <1> in the localized text with the number: "<1> h" and 5 give "5 h". A text
// without the placeholder is returned unchanged.
std::string filled(std::string_view key, int value) {
    std::string text = LocalizationController::stringForKey(key);
    const std::size_t at = text.find("<1>");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}
}  // namespace

DateTime EconomyController::localNow() { return CloudTime::LocalTime(); }

std::string EconomyController::nowText() { return localNow().toString(); }

// Subtracts the whole seconds since the stamp from the interval. With a stamp 100 seconds old and
// an interval of 300, 200 seconds remain; at 400 seconds old the result is -100. A stamp that
// cannot be parsed gives zero, so a damaged value never locks the player out. A stamp ahead of the
// current time makes the wait longer than the interval.
TimeSpan EconomyController::timeToTimeString(std::optional<std::string_view> timeString, int waitInterval) {
    const std::optional<DateTime> then = parsedTime(timeString);
    if (!then) return TimeSpan::zero();
    const std::int64_t elapsed = (localNow() - *then).ticks / TimeSpan::ticksPerSecond;
    return TimeSpan::fromTicks((waitInterval - elapsed) * TimeSpan::ticksPerSecond);
}

// ---- Daily reward ------------------------------------------------------------------------------------

void EconomyController::dailyRewardDidActivate() {
    VDebug::Log("DAILY DID ACTIVATE");
    setPlayerStringForKey("last daily reward time", nowText());
    incrementPlayerIntForKey("dailyRewardsUnlocked", 1);
}

// Reading can write: a count of 0 is stored as 1 and returned as 1, so callers never see 0.
int EconomyController::playerTotalDailyRewards() {
    const int count = playerIntForKey("dailyRewardsUnlocked", 0);
    if (count != 0) return count;
    setPlayerIntForKey("dailyRewardsUnlocked", 1);
    return 1;
}

TimeSpan EconomyController::timeToNextDailyReward() {
    const std::optional<std::string> last = playerStringForKey("last daily reward time");
    if (!last) return TimeSpan::zero();
    const std::optional<DateTime> claimed = parsedTime(*last);
    if (!claimed) return TimeSpan::zero();
    const DateTime dayAfter = claimed->addDays(1);
    // Takes off the hours but keeps the minutes, so the reward returns in the first hour of the
    // next day. A claim at 20:30 is due at 00:30, a wait of 4 hours; one at 00:10 waits the full
    // 24.
    const DateTime next = dayAfter - TimeSpan::fromHours(dayAfter.hour());
    const std::int64_t wait = std::min<std::int64_t>(day, (next - *claimed).ticks / TimeSpan::ticksPerSecond);
    return timeToTimeString(*last, static_cast<int>(wait));
}

bool EconomyController::dailyRewardAvailable() { return isAvailable(timeToNextDailyReward()); }

int EconomyController::hoursToNextDailyReward() {
    // Rounds to the nearest hour, so 20 minutes left shows as 0, and a wait long over gives a
    // negative number.
    return static_cast<int>(std::nearbyint(timeToNextDailyReward().totalHours()));
}

// ---- Free gift and bonus round ---------------------------------------------------------------------

void EconomyController::freeGiftDidActivate() {
    VDebug::Log("FREE GIFT DID ACTIVATE");
    setPlayerStringForKey("last free gift time", nowText());
    // The count also selects the row of the interval table in timeToNextFreeGift, so each gift
    // taken can change the length of the next wait.
    incrementFreeGiftsUnlocked();
}

TimeSpan EconomyController::timeToNextFreeGift() {
    const std::optional<std::string> last = playerStringForKey("last free gift time");
    if (!last) return TimeSpan::zero();
    const std::string interval(LootDropTableController::instance().dropChunkedLoot(
        "free_gift_interval_seconds", playerTotalFreeGifts()));
    return timeToTimeString(*last, Tarnwick::MathfExtensions::parseInt(interval));
}

bool EconomyController::freeGiftAvailable() { return isAvailable(timeToNextFreeGift()); }

void EconomyController::resetFreeGiftTime() {
    VDebug::Log("FREE GIFT RESET");
    // The key stays present but holds no usual time stamp; the reset relies on timeToTimeString
    // answering zero for text that does not parse.
    setPlayerStringForKey("last free gift time", "0");
}

TimeSpan EconomyController::timeToBonusRound() {
    const std::optional<std::string> last = playerStringForKey("last bonus round time");
    if (!last) return TimeSpan::zero();
    return timeToTimeString(*last, EnvironmentController::intForKey("bonus round interval seconds"));
}

bool EconomyController::bonusRoundAvaialble() { return isAvailable(timeToBonusRound()); }

// The first call records the start time itself, so the clock runs from that call. The margin here
// is 30 seconds: for 600 the answer turns true once 571 whole seconds have passed.
bool EconomyController::checkIfTimeHasPassedSinceGameStart(int timeInSeconds) {
    if (!playerStringForKey("time_game_first_started"))
        setPlayerStringForKey("time_game_first_started", nowText());
    return timeToTimeString(playerStringForKey("time_game_first_started"), timeInSeconds).totalSeconds() < 30;
}

// ---- Popup gates -----------------------------------------------------------------------------------

bool EconomyController::latestThingPopupAvailable() {
    if (desktopOrExhibition() || playerFlagForKey("player_has_seen_ploddy")) return false;
    const TimeSpan remaining = timeTillShowingLatestThingPopup();
    if (!onlineParameter("open_ui_latest_thing")) return false;
    // The release date below is compared with the current time, so without cloud time the popup is
    // held back.
    if (!CloudTime::IsReady()) {
        VDebug::LogError("No cloud time available, no popup");
        return false;
    }
    const std::optional<std::string_view> release =
        EnvironmentController::stringForKey("quillmoor_release_date");
    const std::optional<DateTime> releaseDate = release ? DateTime::parse(*release) : std::nullopt;
    // The date holds the popup back only if it is present and readable; otherwise this gate is
    // passed.
    if (releaseDate && localNow() < *releaseDate) {
        VDebug::Log("Too early to show popup");
        return false;
    }
    return isAvailable(remaining);
}

TimeSpan EconomyController::timeTillShowingLatestThingPopup() {
    return popupWait("last latest thing popup", "LatestThingDismissed");
}

bool EconomyController::playOnOtherPlatformPopupAvailable() {
    VDebug::Log("playOnOtherPlatformPopupAvailable()");
    if (playerFlagForKey("player_has_seen_platform_link")) return false;
    const TimeSpan remaining = timeTillShowingOtherPlatformPopup();
    VDebug::Log(fmt::format("play on other platform time to show: {}", remaining.totalSeconds()));
    return onlineParameter("open_ui_play_on_other_platform") && isAvailable(remaining);
}

TimeSpan EconomyController::timeTillShowingOtherPlatformPopup() {
    return popupWait("last other platform popup", "OtherPlatformDismissed");
}

bool EconomyController::ifShareWithFriendsAvailable() {
    if (desktopOrExhibition()) return false;
    const GameController* game = GameController::instance();
    // The flag name carries the major version, so a share made in one major version does not block
    // the offer in the next.
    return onlineParameter("open_ui_tell_friend") && game && game->gotGoodScore &&
           !playerFlagForKey("shared_with_friend" + ConfigurationController::majorVersion());
}

bool EconomyController::showVoteYesPopup() {
    return ConfigurationController::majorReleaseVersion() == "2.2" &&
           !playerFlagForKey("HasShownVoteYesPopup");
}

bool EconomyController::shouldShowStarterPack() {
    // Computed before the test of cloud time on purpose of order: the call can set
    // StarterPackStopShowing, and inside the && it would be skipped while cloud time is not ready.
    const TimeSpan wait = timeTillStarterPackCanBeShown();
    return CloudTime::IsReady() && isAvailable(wait);
}

TimeSpan EconomyController::timeTillStarterPackCanBeShown() {
    const std::optional<std::string> last = playerStringForKey("StarterPackLastTimeShown");
    const int shown = playerIntForKey("TimesStarterPackShown", 0);
    if (!last || shown <= 0) return TimeSpan::zero();
    // The waits after the first, second and third showing are 2, 4 and 7 days. From the fourth on
    // the interval is 0 and the stop flag is set; that case must stay ahead of the lookup, as
    // shown - 1 would run past the table.
    constexpr int waits[] = {2 * day, 4 * day, 7 * day};
    if (shown >= 4) setPlayerFlagForKey("StarterPackStopShowing", true);
    return timeToTimeString(*last, shown >= 4 ? 0 : waits[shown - 1]);
}

// ---- Time texts ------------------------------------------------------------------------------------

std::string EconomyController::timeToString(TimeSpan interval) {
    const int h = interval.hours();
    const int m = interval.minutes();
    // Leaves out a part that is zero: 2 h 0 min gives only hours, 0 h 5 min only minutes, and 2 h
    // 5 min both with a space between. Less than a minute reads as 0 minutes.
    if (h == 0) return filled("SHOW_TIME_MINUTES", m);
    if (m == 0) return filled("SHOW_TIME_HOURS", h);
    return filled("SHOW_TIME_HOURS", h) + " " + filled("SHOW_TIME_MINUTES", m);
}

std::string EconomyController::timeToSimpleString(TimeSpan interval) {
    // Expired waits are negative, and this keeps minus signs out of the countdown. A wait of 3725
    // seconds reads 01:02:05.
    if (interval.totalSeconds() <= 0) return "00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", interval.hours(), interval.minutes(), interval.seconds());
}

}  // namespace zorbly
