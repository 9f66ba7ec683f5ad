#include "ui/hud/ObjectiveDeveloperOverlay.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/DebugOverlay.hpp"
#include "player/PlayerHooks.hpp"
#include "world/objectives/Objective.hpp"
#include "world/objectives/ObjectiveController.hpp"

ENGINE_REGISTER(zorbly::ObjectiveDeveloperOverlay);

namespace zorbly {

namespace {

std::string modifierList() {
    const auto& names = PlayerHooks::current().dailyMissionModifiers;
    std::string list;
    if (!names) return list;
    for (const std::string& name : names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

void ObjectiveDeveloperOverlay::describe(engine::Type<ObjectiveDeveloperOverlay>& type) {
    type.field<&ObjectiveDeveloperOverlay::objectives>("objectives");
}

std::vector<std::string> ObjectiveDeveloperOverlay::lines() {
    if (!objectives) objectives = world().findObjectOfType<ObjectiveController>();
    ObjectiveController* runner = objectives.get();
    if (!runner || !runner->showDebugUI || !EnvironmentController::boolForKey("showQAPanel") ||
        world().platform().device.isMobile)
        return {};
    switch (runner->playState) {
        case ObjectivePlayState::Playing: {
            // The top line first; the modifiers stand at the bottom.
            return {
                runner->objectiveGoalString.value_or(""),
                "Score: " + std::to_string(runner->objectiveCurrentScore),
                "Objective: " + (runner->currentObjective ? runner->currentObjective->name() : std::string()),
                "Modifiers: " + modifierList()};
        }
        case ObjectivePlayState::Completed:
            return {"Objective completed!"};
        case ObjectivePlayState::Failed:
            return {"Objective failed!"};
        default:
            return {};
    }
}

// The goal hands its hover bar over again every frame; what it did not renew is gone.
void ObjectiveDeveloperOverlay::lateUpdate() {
    const std::vector<std::string> shown = lines();
    if (!shown.empty()) {
        engine::ui::DebugOverlay& overlay = engine::ui::DebugOverlay::current();
        overlay.begin();
        for (const std::string& line : shown) overlay.label(line);
    }
    if (objectives) objectives->objectiveGoalString.reset();
}

}  // namespace zorbly
