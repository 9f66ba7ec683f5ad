/*
 * Shows the daily mission of one day at a time, steps between days and starts the mission on show.
 * The shared state is lastDisplayedDate: displayedMission() looks the mission up from it on each
 * request, and refresh() redraws the card from that answer, after a step as well as on each tick
 * of the clock poll that runs while the list is up. The detail panel holds no date of its own and
 * asks the list for its mission, so both agree on the day. Both play buttons end in the static
 * playMission(), which clears the screens and hands the mission to the game.
 */
#include "goals/missions/DailyMissionsPanel.hpp"

#include <algorithm>

#include "config/LocalizationController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "goals/missions/GameModifier.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"
#include "services/time/CloudTime.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "world/objectives/Objective.hpp"

namespace zorbly {

ENGINE_REGISTER(ModifierListing);
ENGINE_REGISTER(DailyMissionsPanel);
ENGINE_REGISTER(DailyMissionDetailPanel);

namespace {

// Null when there is no controller, so callers test it before use.
DailyMissionController* calendar() { return DailyMissionController::instance().get(); }

/// A line with nothing to say leaves the card, so that the lines around it close up.
void setText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    // Labels are optional in the scene, so an unset one is passed over. Emptiness is read before
    // the move, since a moved-from string has no content to rely on.
    if (!label) return;
    label->sceneObject().setActive(!text.empty());
    label->setText(std::move(text));
}

// An empty lookup counts as no translation, so a key with blank text also gives the fallback.
std::string localized(std::string_view key, std::string_view fallback) {
    std::string text = LocalizationController::stringForKey(key);
    return text.empty() ? std::string(fallback) : text;
}

/// "Tuesday 29 December", in the words of the current language where it has them.
std::string dayText(engine::DateTime date) {
    // Indexed directly by dayOfWeek(), so Sunday has to stay first as day 0. The entries are also
    // the tail of the localization keys, as in DAY_NAME_TUESDAY, and must keep their spelling.
    static constexpr const char* weekdays[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                               "THURSDAY", "FRIDAY", "SATURDAY"};
    static constexpr const char* months[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                             "MAY",       "JUNE",     "JULY",     "AUGUST",
                                             "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    const std::string weekday = weekdays[date.dayOfWeek()];
    // Months count from 1 and the table from 0: December is month 12 and sits at index 11.
    const std::string month = months[date.month() - 1];
    // The language's own order: "<1>" the weekday, "<2>" the day, "<3>" the month.
    std::string text = localized("DAILY_MISSION_DATE", "<1> <2> <3>");
    text = text::replaceAll(text, "<1>", localized("DAY_NAME_" + weekday, weekday));
    text = text::replaceAll(text, "<2>", std::to_string(date.day()));
    return text::replaceAll(text, "<3>", localized("MONTH_NAME_" + month, month));
}

// Without an objective the text is empty, which makes setText() hide the label. An objective with
// no translation shows its plain name instead.
std::string objectiveText(const DailyMission& mission) {
    if (!mission.objective) return {};
    std::string text = mission.objective->localizedName();
    return text.empty() ? mission.objective->name() : text;
}

// A won mission shows the completion text in place of its tickets, so the reward is no longer
// offered on the card.
std::string rewardText(const DailyMission& mission) {
    if (mission.isCompleted()) return localized("DAILY_MISSION_COMPLETED", "COMPLETED");
    return text::replaceAll(localized("DAILY_MISSION_REWARD", "WIN <1> GOLDEN TICKETS"), "<1>",
                            std::to_string(mission.goldenTickets()));
}

std::string modifiersText(const DailyMission& mission) {
    std::string text;
    // Unset references are skipped before the line break is added, so they leave no blank line.
    // Two modifiers, the second negative, give "+ First", a break, then "- Second".
    for (const engine::Ref<GameModifier>& modifier : mission.modifiers) {
        if (!modifier) continue;
        if (!text.empty()) text += "\n";
        // Only the negative tag earns a minus; a modifier tagged neither way is listed with a
        // plus, the same choice as in ModifierListing::show().
        text += (modifier->isNegative() ? "- " : "+ ") + modifier->localizedName();
    }
    return text.empty() ? localized("DAILY_MISSION_NO_MODIFIERS", "No special rules today") : text;
}

void setInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

// ---- Modifier rows -------------------------------------------------------------------------------

void ModifierListing::describe(engine::Type<ModifierListing>& type) {
    type.field<&ModifierListing::plusSymbol>("plusSymbol")
        .field<&ModifierListing::minusSymbol>("minusSymbol")
        .field<&ModifierListing::modifierName>("modifierName");
}

void ModifierListing::show(const GameModifier* modifier) {
    // The row is switched on as well as off here, because the same rows are reused for one mission
    // after another.
    sceneObject().setActive(modifier != nullptr);
    if (!modifier) return;
    if (plusSymbol) plusSymbol->setActive(!modifier->isNegative());
    if (minusSymbol) minusSymbol->setActive(modifier->isNegative());
    setText(modifierName, modifier->localizedName());
}

// ---- The list ----------------------------------------------------------------------------------------

void DailyMissionsPanel::describe(engine::Type<DailyMissionsPanel>& type) {
    type.field<&DailyMissionsPanel::dateLabel>("dateLabel")
        .field<&DailyMissionsPanel::objectiveLabel>("objectiveLabel")
        .field<&DailyMissionsPanel::rewardLabel>("rewardLabel")
        .field<&DailyMissionsPanel::modifiersLabel>("modifiersLabel")
        .field<&DailyMissionsPanel::playButton>("playButton")
        .field<&DailyMissionsPanel::detailButton>("detailButton")
        .field<&DailyMissionsPanel::previousButton>("previousButton")
        .field<&DailyMissionsPanel::nextButton>("nextButton")
        .field<&DailyMissionsPanel::cloudTimePollInterval>("cloudTimePollInterval")
        .operation<&DailyMissionsPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&DailyMissionsPanel::panelDidMoveOut>("panelDidMoveOut")
        .operation<&DailyMissionsPanel::setOpenOnLastDisplayedMission>("openOnLastDisplayedMission")
        .operation<&DailyMissionsPanel::showPreviousMission>("showPreviousMission")
        .operation<&DailyMissionsPanel::showNextMission>("showNextMission")
        .operation<&DailyMissionsPanel::showDetail>("showDetail")
        .operation<&DailyMissionsPanel::playDisplayedMission>("playDisplayedMission");
}

void DailyMissionsPanel::panelWillMoveIn() {
    // The kept day is used only when asked for and when there is one; otherwise the list opens on
    // today. The date may be read before the clock is ready, which the poll makes up for once
    // network time arrives.
    if (!openOnLastDisplayedMission || !lastDisplayedDate) lastDisplayedDate = CloudTime::LocalTime().date();
    // The request counts for one opening only: left set, the next ordinary opening would land on
    // the old day instead of today.
    openOnLastDisplayedMission = false;
    offlineShown_ = false;
    refresh();
    // Any earlier poll is stopped first, so that a second move in without a move out does not
    // leave two of them running.
    stopRoutine("pollCloudTime");
    startRoutine("pollCloudTime", pollCloudTime());
}

// Ends the endless loop of the poll; otherwise it would keep redrawing a hidden panel and could
// raise the offline popup over other screens.
void DailyMissionsPanel::panelDidMoveOut() { stopRoutine("pollCloudTime"); }

// The missions' days are the trusted clock's, in the player's zone: without a network time the panel
// cannot tell which missions are open, so it says so, and looks again while it is shown.
engine::Routine DailyMissionsPanel::pollCloudTime() {
    for (;;) {
        if (!CloudTime::IsReady()) {
            // The flag limits the popup to one per stretch without network time; without it the
            // popup would be asked for again on each tick. Reopening the panel clears the flag, so
            // the popup can appear again then.
            if (!offlineShown_)
                if (MenuController* menus = MenuController::instance())
                    menus->showDailyMissionsOfflinePopup();
            offlineShown_ = true;
        } else {
            // Coming back from offline moves the list to today, since the day chosen before was
            // taken without network time. While the clock stays ready the player's chosen day is
            // left alone.
            if (offlineShown_) lastDisplayedDate = CloudTime::LocalTime().date();
            offlineShown_ = false;
        }
        // Redrawn on each tick even when the clock's state is unchanged, so that midnight shows up
        // too: a card on the old day gets its next button back without being reopened.
        refresh();
        co_await engine::seconds(cloudTimePollInterval);
    }
}

// Null covers several cases: no controller, no day chosen yet, no network time, or no mission on
// that day. The calendar owns the mission, so the pointer is only borrowed; callers ask again
// instead of storing it.
DailyMission* DailyMissionsPanel::displayedMission() const {
    DailyMissionController* missions = calendar();
    return missions && lastDisplayedDate && CloudTime::IsReady()
               ? missions->missionForDate(*lastDisplayedDate)
               : nullptr;
}

void DailyMissionsPanel::step(int days) {
    if (!lastDisplayedDate) return;
    const engine::DateTime today = CloudTime::LocalTime().date();
    engine::DateTime wanted = lastDisplayedDate->addDays(days);
    // The wanted day is held between this day and today. With today at 31 March and daysBack at 30
    // the earliest is 1 March, so a step back from there gives 28 or 29 February and is pulled
    // back to 1 March. A day that has grown too old while it was kept is pulled in the same way.
    const engine::DateTime earliest = today.addDays(-daysBack);
    if (wanted > today) wanted = today;
    if (wanted < earliest) wanted = earliest;
    lastDisplayedDate = wanted;
    refresh();
}

void DailyMissionsPanel::showPreviousMission() { step(-1); }
void DailyMissionsPanel::showNextMission() { step(+1); }

void DailyMissionsPanel::refresh() {
    const DailyMission* mission = displayedMission();
    const bool online = CloudTime::IsReady();
    // Offline the date is empty, which hides its label, as no day can be vouched for yet.
    setText(dateLabel, lastDisplayedDate && online ? dayText(*lastDisplayedDate) : std::string());
    // No mission has two meanings here, and the online flag tells an empty day from a missing
    // clock.
    if (!mission) {
        setText(objectiveLabel, online ? localized("DAILY_MISSION_NONE", "No mission on this day")
                                       : localized("DAILY_MISSION_OFFLINE", "Waiting for the network clock"));
        setText(rewardLabel, "");
        setText(modifiersLabel, "");
    } else {
        setText(objectiveLabel, objectiveText(*mission));
        setText(rewardLabel, rewardText(*mission));
        setText(modifiersLabel, modifiersText(*mission));
    }
    setInteractable(playButton, mission != nullptr);
    setInteractable(detailButton, mission != nullptr);
    const engine::DateTime today = CloudTime::LocalTime().date();
    // The limits match those of step(), so a button goes dead just where a press would change
    // nothing. With today at 31 March, previous works on 2 March and is off on 1 March, and next
    // is off on 31 March.
    setInteractable(previousButton,
                    online && lastDisplayedDate && *lastDisplayedDate > today.addDays(-daysBack));
    setInteractable(nextButton, online && lastDisplayedDate && *lastDisplayedDate < today);
}

engine::ui::Selectable* DailyMissionsPanel::defaultSelectable() {
    // Relies on refresh() having set the button's state for the current day, so the panel must be
    // refreshed before navigation asks for its default.
    if (playButton && playButton->interactable) return playButton.get();
    return previousButton.get();
}

void DailyMissionsPanel::showDetail() {
    // Checked again at the press, since the clock or the calendar may have changed after the last
    // refresh.
    if (!displayedMission()) return;
    PanelHelper* panels = PanelHelper::instance();
    if (!panels) return;
    openOnLastDisplayedMission = true;  // the way back from the detail comes back to this day
    panels->moveOutPanelWithName("DailyMissionsPanel");
    panels->moveOutPanelWithName("DailyMissionsBackButton");
    panels->moveInPanelWithName("DailyMissionDetailPanel", 0.1f);
    panels->moveInPanelWithName("DailyMissionDetailBackButton", 0.1f);
}

void DailyMissionsPanel::playDisplayedMission() {
    if (DailyMission* mission = displayedMission()) playMission(*mission);
}

// Called from the list and from the detail, so it moves out the panels of both, whichever is up.
void DailyMissionsPanel::playMission(DailyMission& mission) {
    if (PanelHelper* panels = PanelHelper::instance())
        for (const char* name : {"DailyMissionsPanel", "DailyMissionsBackButton", "DailyMissionDetailPanel",
                                 "DailyMissionDetailBackButton", "PurpleBackdrop", "PinkBackdrop"})
            panels->moveOutPanelWithName(name);
    // The mission is set up before the player is prepared, and startDailyMission() comes last,
    // when the earlier steps are done. Keep this order when adding a step.
    mission.setupMission();
    Tarnwick::NotificationServer::instance().postNotification("FirstPlayerInputNotification");
    GameController* game = GameController::instance();
    // Each link is tested because the player or its movement may be absent; the mission itself
    // still starts then.
    if (game && game->player && game->player->playerMovement)
        game->player->playerMovement->dailyMissionStart();
    if (game) {
        game->setupPlayerForDailyMission();
        game->startDailyMission(mission);
    }
}

// ---- The detail ----------------------------------------------------------------------------------------

void DailyMissionDetailPanel::describe(engine::Type<DailyMissionDetailPanel>& type) {
    type.field<&DailyMissionDetailPanel::dateLabel>("dateLabel")
        .field<&DailyMissionDetailPanel::objectiveLabel>("objectiveLabel")
        .field<&DailyMissionDetailPanel::hintLabel>("hintLabel")
        .field<&DailyMissionDetailPanel::rewardLabel>("rewardLabel")
        .field<&DailyMissionDetailPanel::playButton>("playButton")
        .field<&DailyMissionDetailPanel::modifierListings>("modifierListings")
        .operation<&DailyMissionDetailPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&DailyMissionDetailPanel::playMission>("playMission");
}

void DailyMissionDetailPanel::panelWillMoveIn() {
    // The list has left the screen by now but keeps its day, so its displayed mission is the one
    // the player picked. This panel is filled once per move in and has no poll of its own.
    const DailyMissionsPanel* list = DailyMissionsPanel::instance().get();
    const DailyMission* mission = list ? list->displayedMission() : nullptr;
    setText(dateLabel, mission ? dayText(mission->date) : std::string());
    setText(objectiveLabel, mission ? objectiveText(*mission) : std::string());
    setText(hintLabel, mission && mission->objective ? mission->objective->localizedHint() : std::string());
    setText(rewardLabel, mission ? rewardText(*mission) : std::string());
    setInteractable(playButton, mission != nullptr);
    for (std::size_t i = 0; i < modifierListings.size(); ++i) {
        if (!modifierListings[i]) continue;
        // Rows past the mission's modifiers get null and hide: with five rows and two modifiers,
        // rows 0 and 1 are filled and 2 to 4 go. Modifiers beyond the number of rows are not
        // shown, so the scene must supply enough rows.
        const GameModifier* modifier =
            mission && i < mission->modifiers.size() ? mission->modifiers[i].get() : nullptr;
        modifierListings[i]->show(modifier);
    }
}

// The mission is looked up again at the press, so nothing starts if network time has been lost
// since the panel came in.
void DailyMissionDetailPanel::playMission() {
    const DailyMissionsPanel* list = DailyMissionsPanel::instance().get();
    if (DailyMission* mission = list ? list->displayedMission() : nullptr)
        DailyMissionsPanel::playMission(*mission);
}

}  // namespace zorbly
