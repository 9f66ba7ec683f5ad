/*
 * Runs the panels around a paused or ending run. The pause and countdown panels share one frame
 * record: the first saves the playfield frame's colour and clears it, the second schedules the
 * colour's return on its way out. The quit confirmation locks its controls, saves the economy and
 * asks the world to quit after a delay. The quit panel has the head renderer load the current
 * pilot and shows its texture. Delayed calls run on the game controller, or on the animation
 * helper when there is none.
 */
#include "ui/menus/PauseComponents.hpp"

#include <algorithm>
#include <optional>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/HeadDisplayRenderer.hpp"
#include "game/GameController.hpp"
#include "tools/DebugSettings.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(GamePausePanel);
ENGINE_REGISTER(WidescreenPausePanelController);
ENGINE_REGISTER(QuitConfirmationPanel);
ENGINE_REGISTER(QuitPanel);

// ---- Pause panel -------------------------------------------------------------------------------

std::function<int()>& GamePausePanel::unlockedNormalPilots() {
    static engine::PerWorld<std::function<int()>> count;
    return *count;
}

void GamePausePanel::describe(engine::Type<GamePausePanel>& type) {
    type.field<&GamePausePanel::backButton>("backButton");
}

void GamePausePanel::onEnable() {
    const auto& count = unlockedNormalPilots();
    // With a count installed, 2 pilots hide the button and 3 show it. The count is read on
    // enabling, so a pilot gained while the panel is up has no effect until it is enabled again.
    if (backButton) backButton->setActive(!count || count() > 2);
}

// ---- Widescreen frame --------------------------------------------------------------------------

namespace {

struct SharedFrame {
    engine::Color oldFrameColor;
    bool init = false;
    engine::RoutineHandle resetRoutine;
};

SharedFrame& sharedFrame() {
    static engine::PerWorld<SharedFrame> frame;
    return *frame;
}

}  // namespace

void WidescreenPausePanelController::describe(engine::Type<WidescreenPausePanelController>& type) {
    type.field<&WidescreenPausePanelController::widescreenBackdropPanelName>("widescreenBackdropPanelName")
        .field<&WidescreenPausePanelController::frameToHide>("frameToHide")
        .field<&WidescreenPausePanelController::isCountdownPanel>("isCountdownPanel")
        .operation<&WidescreenPausePanelController::panelWillMoveIn>("panelWillMoveIn")
        .operation<&WidescreenPausePanelController::panelDidMoveOut>("panelDidMoveOut")
        .operation<&WidescreenPausePanelController::forceReset>("forceReset");
}

void WidescreenPausePanelController::panelWillMoveIn() {
    if (!DebugSettings::fullWidescreenIsOn() || isCountdownPanel) return;
    SharedFrame& frame = sharedFrame();
    if (frameToHide) {
        // The colour is saved once. Reopening before the delayed restore has run finds the frame
        // already transparent, and saving that would make the restore paint it clear.
        if (!frame.init) frame.oldFrameColor = frameToHide->color;
        frame.init = true;
        frameToHide->color = engine::Color{0, 0, 0, 0};
    }
    // A restore still waiting from an earlier countdown would bring the frame back with this panel
    // up, so it is stopped first.
    if (frame.resetRoutine) stopRoutine(frame.resetRoutine);
    frame.resetRoutine = {};
    if (auto* own = getComponent<engine::ui::RawImage>()) own->color = engine::Color{0, 0, 0, 0};
    if (auto* menus = MenuController::instance()) menus->showPanelWithName(widescreenBackdropPanelName, 0);
}

void WidescreenPausePanelController::panelDidMoveOut() {
    if (auto* events = engine::ui::EventSystem::current()) events->setSelected(nullptr);
    // The pause panel leaves the frame cleared as it goes; the countdown panel ends the wide view.
    // The selection is dropped for either panel, wide or not.
    if (DebugSettings::fullWidescreenIsOn() && isCountdownPanel) scheduleRestore();
}

void WidescreenPausePanelController::forceReset() { scheduleRestore(); }

// The restore waits on the run controller, which outlives both panels.
void WidescreenPausePanelController::scheduleRestore() {
    // The reference is copied so that the delayed call needs nothing from this panel, and it is
    // tested again when the call runs, as the image may be gone by then.
    engine::Ref<engine::ui::Image> frameImage = frameToHide;
    engine::Component* host = GameController::instance();
    if (!host) host = AnimationHelper::Instance().get();
    if (host)
        sharedFrame().resetRoutine = AnimationHelper::playAfterDelay(*host, 0.5f, [frameImage] {
            if (frameImage) frameImage->color = sharedFrame().oldFrameColor;
        });
    // The backdrop is told to hide at once, half a second ahead of the frame's colour.
    if (auto* menus = MenuController::instance()) menus->hidePanelWithName(widescreenBackdropPanelName);
}

// ---- Quitting ----------------------------------------------------------------------------------

void QuitConfirmationPanel::describe(engine::Type<QuitConfirmationPanel>& type) {
    type.operation<&QuitConfirmationPanel::Quit>("Quit").operation<&QuitConfirmationPanel::Cancel>("Cancel");
}

void QuitConfirmationPanel::Quit() {
    if (quitting) return;
    quitting = true;
    std::vector<engine::ui::Selectable*> controls;
    sceneObject().getComponentsInChildren(controls, true);
    for (engine::ui::Selectable* control : controls) control->interactable = false;
    EconomyController::save();
    engine::Component* host = GameController::instance();
    if (!host) host = AnimationHelper::Instance().get();
    if (host) AnimationHelper::playAfterDelay(*host, 0.5f, [] { engine::World::current().requestQuit(); });
}

void QuitConfirmationPanel::Cancel() {
    // Once Quit has begun, the quit request is already scheduled, so the panel stays.
    if (quitting) return;
    if (auto* menus = MenuController::instance()) menus->hidePanelWithName(sceneObject().name());
}

void QuitPanel::describe(engine::Type<QuitPanel>& type) {
    type.field<&QuitPanel::pilotIcon>("pilotIcon")
        .field<&QuitPanel::pilotID>("pilotID")
        .field<&QuitPanel::oversizePilotKeys>("oversizePilotKeys")
        .field<&QuitPanel::oversizePilotMountPoints>("oversizePilotMountPoints")
        .operation<&QuitPanel::panelWillMoveIn>("panelWillMoveIn");
}

void QuitPanel::panelWillMoveIn() {
    if (GameController* game = GameController::instance()) pilotID = game->currentCharacterKey;
    if (!headRenderer) headRenderer = HeadDisplayRenderer::instance();
    if (!headRenderer) return;
    std::optional<engine::Vector3> mountAt;
    const auto oversize = std::find(oversizePilotKeys.begin(), oversizePilotKeys.end(), pilotID);
    const auto index = static_cast<std::size_t>(oversize - oversizePilotKeys.begin());
    // Keys and mount points pair by index, and both tests are needed. An unknown pilot gives the
    // index one past the keys, which a longer mount list could still hold; a key at index 2 with
    // two mount points has no partner. In both cases `mountAt` stays empty.
    if (oversize != oversizePilotKeys.end() && index < oversizePilotMountPoints.size())
        mountAt = oversizePilotMountPoints[index];
    headRenderer->activateHead(true);
    headRenderer->loadupHead(pilotID, false, true, mountAt);
    if (pilotIcon) pilotIcon->texture = headRenderer->headSpinTexture.get();
}

}  // namespace zorbly
