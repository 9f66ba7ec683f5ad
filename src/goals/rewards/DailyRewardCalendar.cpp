/*
 * Fills the week of daily reward cells and settles the rewards that are not plain coins. The
 * calendar takes the day count and availability from EconomyController, works out which seven days
 * to show and redraws every cell on refresh, which also runs each time the panel moves in. The
 * mystery controller turns a mystery into a secret pilot or coins, and puts the seasonal pilot in
 * the pending slot that SecretCharacterUnlocker reads. Cells, labels and controllers may be
 * absent, and each is tested before use.
 */
#include "goals/rewards/DailyRewardCalendar.hpp"

#include "characters/SecretCharacterUnlocker.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/time/CloudTime.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/menus/MenuController.hpp"

ENGINE_REGISTER(zorbly::DailyRewardCalendar);
ENGINE_REGISTER(zorbly::DailyRewardMysteryController);

namespace zorbly {

namespace {
constexpr engine::Color todayColour{1.0f, 0.84f, 0.35f, 1.0f};
constexpr engine::Color collectedColour{0.78f, 0.78f, 0.78f, 1.0f};
constexpr engine::Color comingColour{1.0f, 1.0f, 1.0f, 1.0f};

// Set by putOff and read by wasPutOff; nothing here sets it back to false.
const engine::PerWorld<bool> putOff_;

// Gives null both for a cell beyond the end of the list and for an empty ref, so a panel may fill
// in fewer than seven cells. The index must not be negative.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int index) {
    return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}
}  // namespace

void DailyRewardCalendar::describe(engine::Type<DailyRewardCalendar>& type) {
    type.field<&DailyRewardCalendar::dayLabels>("dayLabels")
        .field<&DailyRewardCalendar::amountLabels>("amountLabels")
        .field<&DailyRewardCalendar::amountIcons>("amountIcons")
        .field<&DailyRewardCalendar::dayBackgrounds>("dayBackgrounds")
        .field<&DailyRewardCalendar::statusLabel>("statusLabel")
        .field<&DailyRewardCalendar::claimButton>("claimButton")
        .operation<&DailyRewardCalendar::panelWillMoveIn>("panelWillMoveIn")
        .operation<&DailyRewardCalendar::refresh>("refresh")
        .operation<&DailyRewardCalendar::putOff>("putOff");
}

// The flag is set before the menus are called, so that whatever they bring up already finds
// wasPutOff() true.
void DailyRewardCalendar::putOff() {
    *putOff_ = true;
    if (MenuController* menus = MenuController::instance()) menus->showFitoutAfterRestart();
}

bool DailyRewardCalendar::wasPutOff() { return *putOff_; }

// The economy's count is the next day to collect. If it is 5 and the reward waits, today is day 5;
// once collected, a count of 5 means today was day 4. The lower bound keeps a count of 1 from
// giving day 0.
int DailyRewardCalendar::todaysDay() {
    const int next = EconomyController::playerTotalDailyRewards();
    return EconomyController::dailyRewardAvailable() ? next : std::max(1, next - 1);
}

// Integer division drops the days past the last full week: day 7 gives 6 / 7 * 7 + 1 = 1, day 8
// gives 8 and day 10 also gives 8. Days below 1 count as day 1.
int DailyRewardCalendar::firstDayShown(int day) { return (std::max(1, day) - 1) / daysShown * daysShown + 1; }

// The calendar itself (the panel with the days) tells analytics it was shown.
void DailyRewardCalendar::panelWillMoveIn() {
    refresh();
    // A panel without day cells still has its button and status refreshed, but logs no event.
    if (dayLabels.empty()) return;
    AnalyticsParams params;
    params.set("day", todaysDay());
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventTebu3("TEBU3_DAILYREWARD_SHOW", params);
}

void DailyRewardCalendar::refresh() {
    const bool available = EconomyController::dailyRewardAvailable();
    const int today = todaysDay();
    const int first = firstDayShown(today);
    for (int cell = 0; cell < daysShown; ++cell) showDay(cell, first + cell, today, available);
    if (claimButton) claimButton->interactable = available;
    if (!statusLabel) return;
    // In the last hour before the next reward the count is held at 1, so the text doesn't promise
    // zero hours.
    statusLabel->setText(available
                             ? TextFormat::localized("DAILY_REWARD_READY")
                             : TextFormat::withNumber(
                                   TextFormat::localized("DAILY_REWARD_NEXT"),
                                   std::to_string(std::max(1, EconomyController::hoursToNextDailyReward()))));
}

void DailyRewardCalendar::showDay(int cell, int day, int today, bool available) {
    const EconomyController* economy = EconomyController::instance();
    // Null without an economy controller as well, so a reward that is present means economy can be
    // used below.
    const DailyReward* reward = economy ? economy->rewardForDay(day) : nullptr;
    if (engine::ui::Text* label = at(dayLabels, cell))
        label->setText(
            TextFormat::withNumber(TextFormat::localized("CNY2017_DAILYREWARD_DAYS"), std::to_string(day)));
    // The coins are asked for the date on which the cell falls, not for now: with today at day 10,
    // the cell of day 12 uses the local date plus two days and that of day 8 the date minus two. A
    // day without a reward gets an empty text.
    if (engine::ui::Text* amount = at(amountLabels, cell))
        amount->setText(!reward             ? std::string()
                        : reward->isMystery ? std::string("?")
                                            : std::to_string(economy->dailyRewardCoins(
                                                  day, EconomyController::localNow().addDays(day - today))));
    if (engine::ui::Image* coin = at(amountIcons, cell))
        coin->sceneObject().setActive(reward && !reward->isMystery);
    // With today at day 10, days 8 and 9 are grey, and day 10 joins them once its reward is taken;
    // until then it has today's colour.
    const bool collected = day < today || (day == today && !available);
    if (engine::ui::Image* background = at(dayBackgrounds, cell))
        background->color = collected ? collectedColour : day == today ? todayColour : comingColour;
}

// ---- Mysteries ---------------------------------------------------------------------------------

void DailyRewardMysteryController::describe(engine::Type<DailyRewardMysteryController>& type) {
    type.operation<&DailyRewardMysteryController::unlockMystery>("unlockMystery")
        .operation<&DailyRewardMysteryController::checkForWendrop>("checkForWendrop");
}

// Ends in exactly one of two ways: the pilot is handed to the unlocker, or the mystery coins are
// paid. Coins also cover an id the roster doesn't know and a missing roster or unlocker, so the
// player doesn't go without.
void DailyRewardMysteryController::unlockMystery(std::string mysteryID) {
    Tarnwick::VDebug::Log("[DAILY REWARD] Mystery: " + mysteryID);
    const std::string id = text::lowered(mysteryID);
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    SecretCharacterUnlocker* unlocker = SecretCharacterUnlocker::instance();
    if (unlocker && roster && roster->getCharacterInfo(id) && !EconomyController::itemIsUnlocked(id))
        return unlocker->unlockSecretCharacter(id);
    const int coins = EnvironmentController::intForKey(mysteryCoinsKey);
    EconomyController::incrementWallet(coins);
    // Saved before any menu is touched, so the payment doesn't depend on there being one to show
    // it.
    EconomyController::save();
    if (MenuController* menus = MenuController::instance()) {
        menus->showPanelWithName("CoinsPanel", 0.1f);
        menus->showBonusMoneyBanner(coins);
    }
}

// The season's pilot waits as the pending secret until the hangar gives it.
void DailyRewardMysteryController::checkForWendrop() {
    const auto pilot = EnvironmentController::stringForKey(seasonalPilotKey);
    const int month = EnvironmentController::intForKey(seasonalMonthKey);
    // A pilot is made pending only in its month, while it is not owned and while the slot is
    // empty, so another secret still waiting there is not overwritten.
    if (pilot && !pilot->empty() && month == CloudTime::LocalTime().month() &&
        !EconomyController::itemIsUnlocked(pilot) &&
        EconomyController::playerStringForKey(SecretCharacterUnlocker::pendingKey).value_or("").empty())
        EconomyController::setPlayerStringForKey(SecretCharacterUnlocker::pendingKey,
                                                 text::lowered(std::string(*pilot)));
    // Runs whatever the month, so a secret left pending earlier gets its turn too.
    if (SecretCharacterUnlocker* unlocker = SecretCharacterUnlocker::instance())
        unlocker->checkForPendingUnlock();
}

}  // namespace zorbly
