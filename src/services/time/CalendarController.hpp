#pragma once
#include <string>

namespace zorbly {

class PlayerStore;

/// The local days on which the game was launched, and how many in a row end today; also a
/// per-day mark that the daily reward was collected. Everything lives in the player's values.
class CalendarController {
public:
    /// Registers today and counts: the player model makes one per launch, once its values are loaded.
    explicit CalendarController(PlayerStore& player);

    /// Consecutive play days ending today, today included.
    int daysInARow = 0;

    /// Registers today and counts again, for a game left running past midnight.
    void calculateCalendar();
    void registerNow();
    void registerDay(int year, int day);
    bool didRegisterOnDay(int year, int day) const;

    std::string todayCollectedKey() const;
    bool hasCollectedTodaysDailyReward() const;
    void collectTodaysDailyReward();
    void uncollectTodaysDailyReward() {}

    // For developers: fake registrations within the current year.
    void registerDayFromNow(int dayOffset);
    void clearRecentRegistrations();

private:
    /// A local calendar day: the year and the day of the year, from 1.
    struct Day {
        int year = 0;
        int day = 0;
    };
    static Day today();
    static std::string dayKey(int year, int day);
    void calculateDaysInARow();
    Day previous(Day day) const;

    PlayerStore& player_;
};

}  // namespace zorbly
