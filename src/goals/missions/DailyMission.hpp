#pragma once
#include <string>
#include <vector>

#include "engine/scene/KeptText.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/DateTime.hpp"

namespace zorbly {

class GameModifier;
class Objective;

/// One dated daily mission: the pilot and terrain it is flown with, the quest it plays, the
/// objective that wins it and the modifiers it plays under. Its completion and unlock are player
/// values under its date, so a mission is won and paid once, across launches.
class DailyMission : public engine::Object {
public:
    engine::DateTime date;  // midnight of its day
    std::string pilotID;
    // Kept once for the calendar's thousand missions, which share a few dozen of each.
    engine::KeptText terrainID;
    engine::KeptText quest;
    engine::Ref<Objective> objective;
    std::vector<engine::Ref<GameModifier>> modifiers;

    DailyMission() = default;

    /// "dailymissioncompleted-" and "dailymissionunlocked-" with the date as "y-m-d", no leading zeros.
    std::string completedStateKey() const;
    std::string unlockedStateKey() const;
    bool isCompleted() const;
    bool isUnlocked() const;
    /// The tickets that winning it pays at the current difficulty.
    int goldenTickets() const;

    /// Installs the pilot and terrain, and holds back the run's playlist for the mission's own.
    void setupMission();
    /// Starts the mission, its objective and its quest.
    void Start();
    /// Wins it: stores it, counts it and pays its tickets, once only.
    void Complete();

    /// The objective's saved score over every attempt, under the date and the objective's name.
    int cumulativeScore() const;
    void setCumulativeScore(int score);
    std::string cumulativeScoreKey() const;

    /// The modifiers' names, each followed by ", ".
    std::string modifiersString() const;
    bool hasModifier(std::string_view assetName) const;
};

/// "y-m-d" without leading zeros.
std::string missionDateText(engine::DateTime date);
/// "dd/MM/yy", as analytics reads a mission's date.
std::string missionAnalyticsDate(engine::DateTime date);

}  // namespace zorbly
