/*
 * Draws the running objective's state as debug labels, stacked upwards from near the bottom of the
 * screen. Each lateUpdate() takes the text from lines() and, if there is any, the geometry from
 * layoutFor(), then clears the goal string. lines() also finds and keeps the ObjectiveController
 * that the drawing code relies on.
 */
#include "ui/hud/ObjectiveDeveloperOverlay.hpp"

#include <cmath>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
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
    // The hook may be unset, which reads as no modifiers. Names "a" and "b" come out as "a, b".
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
    // Searched for again on each call until a controller turns up, then kept.
    if (!objectives) objectives = world().findObjectOfType<ObjectiveController>();
    ObjectiveController* runner = objectives.get();
    // All four conditions must hold: a controller, its own debug switch, the environment's panel
    // flag and a device that is not mobile. An empty result means nothing is drawn.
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

// Sized for a 768-pixel screen and scaled: lines 25 pixels apart there, the bottom one's box
// 1.3 lines high with its top three lines above the screen's bottom, 0.4 of the height wide.
ObjectiveDeveloperOverlay::Layout ObjectiveDeveloperOverlay::layoutFor(int width, int height,
                                                                       float scoreSize) {
    // A height of 1080 gives lines of 35, a box 45.5 high at y 59.5 and 432 wide. The font follows
    // the width instead: size 20 at a width of 1920 becomes 50.
    const float h = std::floor(static_cast<float>(height) / 768.0f * 25.0f);
    const float boxHeight = 1.3f * h;
    return {engine::Rect(0, 3 * h - boxHeight, static_cast<float>(height) * 0.4f, boxHeight), h,
            std::floor(scoreSize * static_cast<float>(width) / 768.0f)};
}

// The goal hands its hover bar over again every frame; what it did not renew is gone.
void ObjectiveDeveloperOverlay::lateUpdate() {
    const std::vector<std::string> shown = lines();
    // Text is returned only when a controller was found, so objectives needs no check of its own
    // in this block.
    if (!shown.empty()) {
        const engine::Screen& screen = engine::Screen::current();
        const Layout layout = layoutFor(screen.width, screen.height, objectives->scoreSize);
        engine::ui::DebugOverlay::LabelStyle style = objectives->scoreStyle;
        style.textSize = layout.fontSize;
        engine::ui::DebugOverlay& overlay = engine::ui::DebugOverlay::current();
        overlay.begin();
        engine::Rect box = layout.bottomBox;
        // Runs backwards because y grows upwards here: the last string takes the bottom box and
        // the first ends on top. With lines of 35, four strings sit at 59.5, 94.5, 129.5 and
        // 164.5.
        for (auto line = shown.rbegin(); line != shown.rend(); ++line) {
            overlay.label(*line, box, style);
            box.y += layout.lineHeight;
        }
    }
    // Done after lines() has copied the string, and also when nothing was drawn, so a goal set
    // while the panel was hidden does not turn up later.
    if (objectives) objectives->objectiveGoalString.reset();
}

}  // namespace zorbly
