#pragma once
#include "engine/scene/Ref.hpp"
#include "foundation/singletons/SingletonScript.hpp"

namespace engine {
template <class T>
class Type;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

/// The mission's progress on the screens after a run: it takes the objective's score when told
/// ("DailyMissionsProgressControllerGrabInfo"), before the mission ends, and counts its label up
/// to it when its banner comes in.
class DailyMissionsProgressController : public Tarnwick::SingletonScript<DailyMissionsProgressController> {
public:
    engine::Ref<engine::ui::Text> progressLabel;
    engine::Ref<engine::ui::Text> objectiveLabel;
    float countUpSeconds = 1;

    int grabbedScore = 0;
    int grabbedGoal = 0;
    bool grabbedCompleted = false;
    int shownScore = 0;

    static void describe(engine::Type<DailyMissionsProgressController>& type);
    void awake() override;
    void grabInfo();
    void panelWillMoveIn();
    /// "12 / 30", or the completion text once the goal is met.
    std::string progressText(int score) const;

private:
    std::string objectiveName_;
};

}  // namespace zorbly
