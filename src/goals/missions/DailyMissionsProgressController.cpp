/*
 * Keeps a copy of the running objective's score and later plays it as a count from zero.
 * grabInfo() fills the copy when its notification arrives, and panelWillMoveIn() reads only that
 * copy, so the objective and the mission may be gone by then. The notification therefore has to
 * come before the objective ends.
 */
#include "goals/missions/DailyMissionsProgressController.hpp"

#include <algorithm>
#include <cmath>

#include "config/LocalizationController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {

ENGINE_REGISTER(DailyMissionsProgressController);

void DailyMissionsProgressController::describe(engine::Type<DailyMissionsProgressController>& type) {
    type.field<&DailyMissionsProgressController::progressLabel>("progressLabel")
        .field<&DailyMissionsProgressController::objectiveLabel>("objectiveLabel")
        .field<&DailyMissionsProgressController::countUpSeconds>("countUpSeconds")
        .operation<&DailyMissionsProgressController::grabInfo>("grabInfo")
        .operation<&DailyMissionsProgressController::panelWillMoveIn>("panelWillMoveIn");
}

// Observed from the start, inactive as the banner waits: the score is taken while the mission runs.
void DailyMissionsProgressController::awake() {
    Tarnwick::NotificationServer::instance().addObserver(
        objectRef(), "DailyMissionsProgressControllerGrabInfo", [this] { grabInfo(); });
}

void DailyMissionsProgressController::grabInfo() {
    const ObjectiveController* objectives = world().findObjectOfType<ObjectiveController>();
    const DailyMissionController* calendar = world().findObjectOfType<DailyMissionController>();
    const DailyMission* mission = calendar ? calendar->currentDailyMission : nullptr;
    // With no current objective the earlier copy stays as it is, so a late notification does not
    // wipe a score already taken.
    if (!objectives || !objectives->currentObjective) return;
    grabbedScore = objectives->objectiveCurrentScore;
    grabbedGoal = objectives->currentObjective->goalScore;
    // Taken as the mission is won too, a moment before it is stored as won.
    grabbedCompleted = (mission && mission->isCompleted()) || grabbedScore >= grabbedGoal;
    objectiveName_ = objectives->currentObjective->localizedName();
}

std::string DailyMissionsProgressController::progressText(int score) const {
    // Both conditions matter. A mission won before and replayed to 12 of 30 counts as completed
    // but still reads "12 / 30", and a winning count shows numbers until it reaches the goal.
    if (grabbedCompleted && score >= grabbedGoal) {
        std::string done = LocalizationController::stringForKey("DAILY_MISSION_COMPLETED");
        return done.empty() ? "COMPLETED" : done;
    }
    return std::to_string(std::min(score, grabbedGoal)) + " / " + std::to_string(grabbedGoal);
}

void DailyMissionsProgressController::panelWillMoveIn() {
    if (objectiveLabel) objectiveLabel->setText(objectiveName_);
    // A constant known at compile time, which the lambdas can read without capturing. If it
    // becomes a runtime value it has to join their capture lists.
    const int from = 0;
    const int to = grabbedScore;
    if (progressLabel) progressLabel->setText(progressText(from));
    Tarnwick::AnimationHelper::lerpMe(
        this, countUpSeconds,
        [this, to](float t) {
            // Rounded to the nearest whole score: a score of 25 at t = 0.5 gives 12.5 and shows
            // 13. The clamp keeps a t outside 0 to 1 from running past either end.
            shownScore = from + static_cast<int>(
                                    std::lround(static_cast<float>(to - from) * std::clamp(t, 0.0f, 1.0f)));
            if (progressLabel) progressLabel->setText(progressText(shownScore));
        },
        [this, to] {
            // Sets the exact score at the end, whatever value the last step of the animation had.
            shownScore = to;
            if (progressLabel) progressLabel->setText(progressText(to));
        });
}

}  // namespace zorbly
