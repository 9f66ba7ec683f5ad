/*
 * Keeps the HUD's "score/goal" text and objective icon in step with ObjectiveController by
 * listening to notifications. setupObservers registers the handlers once; a score change copies
 * the count into score and redraws the label from it, while a started objective only switches the
 * icon. The handlers ignore the value sent with a notification and read the controller afresh.
 */
#include "world/objectives/ObjectiveScoreUI.hpp"

#include <fmt/format.h>

#include "config/TextHelpers.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "world/objectives/ObjectiveController.hpp"

namespace zorbly {

ENGINE_REGISTER(ObjectiveScoreUI);

void ObjectiveScoreUI::describe(engine::Type<ObjectiveScoreUI>& type) {
    type.field<&ObjectiveScoreUI::icons>("icons");
}

void ObjectiveScoreUI::setupObservers() {
    if (haveSetupObservers) return;
    haveSetupObservers = true;
    // An objective that is already running gets its icon here, without waiting for the next start
    // notification.
    UpdateIcon();
    auto& hub = Tarnwick::NotificationServer::instance();
    // Only hover goals announce their arrival, so the label also follows every change of the count;
    // without this a kills or coins mission would show its start for the whole run.
    hub.addObserver(objectRef(), "ObjectiveScoreUpdated", [this](const engine::Value& v) {
        // The copy comes first because the label prints score, not the controller's count.
        updateScoreNumber(v);
        updateScoreLabel(v);
    });
    hub.addObserver(objectRef(), "UpdateScoreLabel", [this](const engine::Value& v) { updateScoreLabel(v); });
    hub.addObserver(objectRef(), Objective::OBJECTIVE_STARTED_NOTIFICATION, [this] { UpdateIcon(); });
}

void ObjectiveScoreUI::updateScoreNumber(const engine::Value&) {
    if (auto objectives = ObjectiveController::instance()) score = objectives->objectiveCurrentScore;
}

void ObjectiveScoreUI::updateScoreLabel(const engine::Value&) {
    auto objectives = ObjectiveController::instance();
    if (!objectives || !objectives->currentObjective) return;
    if (scoreLabel) scoreLabel->setText(fmt::format("{}/{}", score, objectives->currentObjective->goalScore));
    GameController* game = GameController::instance();
    if (game && game->isInGameMode()) {
        boingText(1.2f, normalColor);
        // The floater gets the gain since the last label update: with lastScore 3 and a count of 5
        // it gets 2.
        popFloater(objectives->objectiveCurrentScore - lastScore);
    }
    // Updated outside game mode too, so that points gained there do not turn up in a later
    // floater.
    lastScore = objectives->objectiveCurrentScore;
}

void ObjectiveScoreUI::UpdateIcon() {
    auto objectives = ObjectiveController::instance();
    if (!objectives || !objectives->currentObjective) return;
    const std::string wanted = text::lowered(objectives->currentObjective->icon);
    for (const auto& icon : icons)
        if (icon) icon->setActive(text::lowered(icon->name()) == wanted);
}

}  // namespace zorbly
