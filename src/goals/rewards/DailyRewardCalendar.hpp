#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace zorbly {

/// The daily reward panel: the week of rewards around today's, today's marked, the days already
/// collected greyed, and the claim button live only while today's reward waits.
class DailyRewardCalendar : public engine::Component {
public:
    static constexpr int daysShown = 7;

    std::vector<engine::Ref<engine::ui::Text>> dayLabels;     // one per day cell
    std::vector<engine::Ref<engine::ui::Text>> amountLabels;  // one per day cell
    /// The coin before each day's amount, shown on a day of coins: it says what the number counts.
    std::vector<engine::Ref<engine::ui::Image>> amountIcons;
    std::vector<engine::Ref<engine::ui::Image>> dayBackgrounds;
    engine::Ref<engine::ui::Text> statusLabel;
    engine::Ref<engine::ui::Button> claimButton;

    static void describe(engine::Type<DailyRewardCalendar>& type);
    void panelWillMoveIn();
    void refresh();
    /// The way back: to the hangar, which then leaves the reward to its button for this launch.
    void putOff();
    static bool wasPutOff();

    /// The day whose reward is today's: the next to collect, or the one collected today.
    static int todaysDay();
    /// The first day of the week of cells that holds `day`.
    static int firstDayShown(int day);

private:
    void showDay(int cell, int day, int today, bool available);
};

/// Settles the daily rewards that are no coins: a mystery names a pilot, given as a secret pilot,
/// or pays the mystery coins when that pilot is owned. It also marks the seasonal secret pilot due
/// in its month.
class DailyRewardMysteryController : public engine::Component {
public:
    static constexpr std::string_view mysteryCoinsKey = "daily mystery coins";
    static constexpr std::string_view seasonalPilotKey = "seasonal secret pilot";
    static constexpr std::string_view seasonalMonthKey = "seasonal secret pilot month";

    static void describe(engine::Type<DailyRewardMysteryController>& type);
    /// Runs once every panel has moved out, so it always brings up a screen.
    void unlockMystery(std::string mysteryID);
    void checkForWendrop();
};

}  // namespace zorbly
