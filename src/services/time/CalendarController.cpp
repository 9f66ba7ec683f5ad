/*
 * Marks in the player's stored values each local day the game is played and derives the current
 * streak from those marks. Dates come from CloudTime and become text keys made of year and day.
 * Registration has to come before counting, because the count walks back from today and stops at
 * the first day without a mark. The daily reward uses a separate key, so collecting it leaves the
 * streak alone.
 */
#include "services/time/CalendarController.hpp"

#include <fmt/format.h>

#include "economy/PlayerStore.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/time/CloudTime.hpp"

namespace zorbly {

CalendarController::CalendarController(PlayerStore& player) : player_(player) { calculateCalendar(); }

void CalendarController::calculateCalendar() {
    registerNow();
    calculateDaysInARow();
}

CalendarController::Day CalendarController::today() {
    const engine::DateTime local = CloudTime::LocalTime();
    return {local.year(), local.dayOfYear()};
}

std::string CalendarController::dayKey(int year, int day) {
    return fmt::format("registered_{}_{}", year, day);
}

void CalendarController::registerNow() {
    const Day now = today();
    registerDay(now.year, now.day);
}

void CalendarController::registerDay(int year, int day) { player_.setStringForKey(dayKey(year, day), "YES"); }

bool CalendarController::didRegisterOnDay(int year, int day) const {
    return player_.boolForKey(dayKey(year, day));
}

// At the start of a year day 366 of the one before is tried first, whether or not it had one.
CalendarController::Day CalendarController::previous(Day day) const {
    if (day.day > 1) return {day.year, day.day - 1};
    // For day 1 of 2024, day 366 of 2023 is looked up first; with no mark there, the result is day
    // 365 of 2023.
    return {day.year - 1, didRegisterOnDay(day.year - 1, 366) ? 366 : 365};
}

void CalendarController::calculateDaysInARow() {
    daysInARow = 0;
    // With marks on days 40, 39 and 37 and today being day 40, the walk counts two and stops at
    // 38.
    for (Day day = today(); didRegisterOnDay(day.year, day.day); day = previous(day)) ++daysInARow;
}

std::string CalendarController::todayCollectedKey() const {
    const Day now = today();
    return fmt::format("collected_{}_{}", now.year, now.day);
}

bool CalendarController::hasCollectedTodaysDailyReward() const {
    return player_.boolForKey(todayCollectedKey());
}

void CalendarController::collectTodaysDailyReward() { player_.setStringForKey(todayCollectedKey(), "YES"); }

void CalendarController::registerDayFromNow(int dayOffset) {
    const Day now = today();
    Tarnwick::VDebug::LogPink(fmt::format("REGISTER FAKEY: {} {}", now.year, now.day + dayOffset));
    registerDay(now.year, now.day + dayOffset);
    calculateDaysInARow();
}

void CalendarController::clearRecentRegistrations() {
    const Day now = today();
    // On day 50 this covers days 50 down to 31; unmarked days are skipped, so no keys are made for
    // them.
    for (int day = now.day; day > now.day - 20; --day)
        if (didRegisterOnDay(now.year, day)) player_.setStringForKey(dayKey(now.year, day), "NO");
    calculateDaysInARow();
}

}  // namespace zorbly
