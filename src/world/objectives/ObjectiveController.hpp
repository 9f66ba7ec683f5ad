#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/DebugOverlay.hpp"
#include "engine/values/Vector3.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "world/objectives/Objective.hpp"

namespace engine {
template <class T>
class Type;
namespace ui {
class Text;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace zorbly {

enum class ObjectivePlayState : std::int32_t { None = 0, Playing = 1, Completed = 2, Failed = 3 };

/// The scene's runner of the current daily-mission objective: turns play notifications into its
/// score, spawns goal objects and the escorted object, completes or fails it and remembers which
/// objectives were ever completed.
class ObjectiveController : public Tarnwick::SingletonScript<ObjectiveController> {
public:
    using ScoringType = Objective::ScoringType;
    using ScoreFunction = std::function<int()>;
    static constexpr std::string_view GOAL_SPAWN_RANDOM_KEY = "ObjectiveGoalSpawns";

    bool showDebugUI = false;
    engine::Ref<engine::SceneObject> goalObjectSpawnRangeStart;
    engine::Ref<engine::SceneObject> goalObjectSpawnRangeEnd;
    engine::Ref<engine::SceneObject> escortFollowerMount;
    engine::Ref<engine::SceneObject> escortFollowerSpawnPoint;
    engine::ui::DebugOverlay::LabelStyle scoreStyle;  // the developer overlay's look
    float scoreSize = 24;                             // its font size at a 768-pixel-wide screen
    engine::Ref<engine::ui::Text> scoreDisplay;
    engine::Ref<engine::ui::RawImage> coinExplodeOverlay;

    engine::Ref<Objective> currentObjective;
    int objectiveCurrentScore = 0;
    int numObjectiveTypesCompleted = 0;
    int numObjectiveVariantsCompleted = 0;
    ObjectivePlayState playState = ObjectivePlayState::None;
    int lastRecordedExternalScore = 0;
    int goalObjectCount = 0;
    std::map<ScoringType, ScoreFunction> scoreUpdateActions;
    float nextGoalObjectScoreTime = 0;
    float elapsedGameTime = 0;
    std::optional<std::string> objectiveGoalString;

    static void describe(engine::Type<ObjectiveController>& type);

    void bootstrap();
    void update() override;

    void StartNewObjective(Objective& objective);
    void EndObjective();
    void TicketExplosion(int ticketIncrement, float delay);
    void MissedGoalObject();
    void FailObjective();
    engine::Vector3 inactiveGoalObjectPosition() const;

    void RegisterScoreUpdateFunction(ScoringType kind, std::string_view notificationName,
                                     ScoreFunction function);
    static bool ScoreIsKeptExternally(ScoringType kind);
    void ReportScore(ScoringType kind, int currentScore, std::optional<int> goalNumber);
    void CompleteObjective();
    void CleanUpGoalObjects();
    void UpdateCompletedObjectives();
    void UpdateScoreDisplay();
    void SetNextGoalObjectTime();
    void SpawnGoalObject();

    /// Where the list of every objective comes from (the daily-mission calendar installs it).
    static void setAllObjectives(std::function<std::vector<Objective*>()> list);
    /// The current daily mission's hooks: its saved cumulative score, storing it, and completing it.
    struct DailyMissionHooks {
        std::function<int()> cumulativeScore;
        std::function<void(int)> storeCumulativeScore;
        std::function<void()> complete;
    };
    static void setDailyMissionHooks(DailyMissionHooks hooks);

private:
    bool runIsActive() const;
    void spawnEscortedObject();
    void ballWasDropped();
    engine::Routine ticketExplosionAfter(int amount, float delay);
};

}  // namespace zorbly
