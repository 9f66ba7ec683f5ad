/*
 * Keeps two pieces of ball mode menu interface in step with the game. The banner shows either its
 * on or its off objects, and its two buttons write the BallMode setting and then refresh the
 * display. The tooltip calls off its own entrance when the hint does not apply. Both ask
 * ball::ballModeActive for the state rather than reading the setting.
 */
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/ball/BallNeighbours.hpp"
#include "game/ball/BouncingBall.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

ENGINE_REGISTER(BallModeBanner);
ENGINE_REGISTER(BallModeTooltip);

void BallModeBanner::describe(engine::Type<BallModeBanner>& type) {
    // The strings are registered separately from the C++ names, so renaming a member does not
    // change the name it is known by.
    type.field<&BallModeBanner::theBanner>("theBanner")
        .field<&BallModeBanner::ballModeIsOffButton>("ballModeIsOffButton")
        .field<&BallModeBanner::ballModeIsOffLabel>("ballModeIsOffLabel")
        .field<&BallModeBanner::ballModeIsOnButton>("ballModeIsOnButton")
        .field<&BallModeBanner::ballModeIsOnLabel>("ballModeIsOnLabel")
        .operation<&BallModeBanner::panelWillMoveIn>("panelWillMoveIn")
        .operation<&BallModeBanner::turnBallModeOnWasPressed>("turnBallModeOnWasPressed")
        .operation<&BallModeBanner::turnBallModeOffWasPressed>("turnBallModeOffWasPressed");
}

void BallModeBanner::updateBallModeDisplay() {
    const bool active = ball::ballModeActive();
    Tarnwick::VDebug::Log(std::string("updateBallModeDisplay ") + (active ? "True" : "False"));
    // The loop goes over pointers to the references, hence the double dereference. A reference
    // left unset is skipped.
    for (auto* off : {&ballModeIsOffButton, &ballModeIsOffLabel})
        if (*off) (*off)->setActive(!active);
    for (auto* on : {&ballModeIsOnButton, &ballModeIsOnLabel})
        if (*on) (*on)->setActive(active);
}

// The stored setting is kept for the options, though ball mode follows the selected slot item.
void BallModeBanner::turnBallModeOnWasPressed() {
    Tarnwick::VDebug::Log("BALLMODE ON");
    engine::World::current().platform().settings->setInt("BallMode", 1);
    // The refresh asks ballModeActive again, so the display changes only if that answer has
    // changed.
    updateBallModeDisplay();
}

void BallModeBanner::turnBallModeOffWasPressed() {
    Tarnwick::VDebug::Log("BALLMODE OFF");
    engine::World::current().platform().settings->setInt("BallMode", 0);
    updateBallModeDisplay();
}

void BallModeTooltip::describe(engine::Type<BallModeTooltip>& type) {
    type.operation<&BallModeTooltip::panelWillMoveIn>("panelWillMoveIn");
}

void BallModeTooltip::panelWillMoveIn() {
    // Returning early lets the panel come in. Ball mode off, or on during a daily mission, goes on
    // to the cancel.
    if (ball::ballModeActive() && !ball::dailyMissionIsCurrent()) return;
    if (PanelMover* panel = getComponent<PanelMover>()) panel->cancelMoveIn();
}

}  // namespace zorbly
