/*
 * Turns cancel, Escape and menu input into button clicks, pause changes or a quit, and rings the
 * selected control with a frame on desktop. Two static frame marks keep one press from acting
 * twice: back buttons and exit buttons write the back mark, while exit buttons also record the
 * frame in which they took Escape. Exit buttons act when Escape goes down, whereas the handler
 * acts on its release and compares the frame of the press with that record. The selection frame
 * works apart from this, driven by panel notifications, input type changes and a late update.
 */
#include "ui/navigation/BackButton.hpp"

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/vending/VendingButtonController.hpp"
#include "engine/input/Action.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/navigation/InputLink.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Actions = ControllerSupportManager::InputModuleActions;
using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

ENGINE_REGISTER(BackButton);
ENGINE_REGISTER(BackButtonHandler);
ENGINE_REGISTER(UINavFrame);
ENGINE_REGISTER(ExitButton);

namespace {

bool cancelPressed() {
    return actionPressed([](Actions& a) -> engine::Action& { return a.UICancel; });
}

std::int64_t frameNow() { return engine::World::current().frameCount(); }

}  // namespace

// ---- Back buttons ------------------------------------------------------------------------------

std::int64_t& BackButton::lastBackNavFrame() {
    // Static, so that all back buttons and exit buttons share it, and returned by reference, so
    // that callers both read and write it. It starts at -1, which no frame count from zero up can
    // equal.
    struct Mark {
        std::int64_t frame = -1;
    };
    static engine::PerWorld<Mark> mark;
    return mark->frame;
}

void BackButton::describe(engine::Type<BackButton>& type) {
    type.field<&BackButton::dontOverrideNav>("dontOverrideNav")
        .operation<&BackButton::panelWillMoveIn>("panelWillMoveIn")
        .operation<&BackButton::panelWillMoveOut>("panelWillMoveOut");
}

PanelMover* BackButton::panel() {
    // Set before the search, so that a button without a panel searches and warns once and then
    // keeps returning null. A panel that becomes its parent later is not picked up.
    if (!lookedForPanel) {
        lookedForPanel = true;
        _panel = getComponentInParent<PanelMover>();
        if (!_panel) VDebug::LogWarning("Back button has no panel!!", {objectRef()});
    }
    return _panel.get();
}

engine::ui::Button* BackButton::button() {
    // Unlike panel(), a search that finds nothing is repeated at the next call, so a button added
    // later is still found.
    if (!_button) _button = sceneObject().getComponentInChildren<engine::ui::Button>();
    return _button.get();
}

const std::string& BackButton::panelName() {
    // The name is kept from the first call, "NO PANEL" included, so a later rename of the panel
    // does not show here.
    if (_panelName.empty()) _panelName = panel() ? panel()->sceneObject().name() : "NO PANEL";
    return _panelName;
}

// A frame later, whichever panel is current then takes this button into its links.
void BackButton::panelWillMoveIn() {
    buttonAvailable = true;
    // The callback captures nothing, so it still works if this button is gone by the next frame,
    // and it asks for the current panel only then.
    AnimationHelper::playOnNextFrame(*AnimationHelper::Instance(), [] {
        if (PanelUINavigation* current = PanelUINavigation::current()) current->refreshNavigation();
    });
}

// The frame mark is tested first: once one back button has clicked in frame 200, the others
// updated in frame 200 are refused, although the cancel action still reads as pressed. With no
// current panel the press is accepted without further tests.
bool BackButton::mayAct() {
    if (lastBackNavFrame() == frameNow()) return false;
    engine::ui::Button* own = button();
    if (!own || !own->isInteractable() || !cancelPressed()) return false;
    PanelUINavigation* current = PanelUINavigation::current();
    if (!current) return true;
    if (!current->canNavigateBack()) return false;
    BackButton* inner = current->internalBackButton.get();
    // An active internal back button of the current panel has sole right to the press. If the
    // panel has none, or it is inactive, any back button that passed the tests above may act.
    return !inner || !inner->sceneObject().isActiveInHierarchy() || inner == this;
}

void BackButton::update() {
    if (!mayAct()) return;
    PanelUINavigation* current = PanelUINavigation::current();
    VDebug::Log("Back button invoked by controller. Panel nav: " +
                (current ? current->sceneObject().name() : "none"));
    // mayAct() has already made sure that button() is not null. The mark is written after the
    // click returns, so code run by the click still sees the previous value.
    button()->click();
    lastBackNavFrame() = frameNow();
}

// ---- The back key ------------------------------------------------------------------------------

void BackButtonHandler::describe(engine::Type<BackButtonHandler>&) {}

void BackButtonHandler::update() {
    if (!panels) panels = getComponent<PanelHelper>();
    // The press frame is kept for the release. If Escape goes down in frame 120 and an exit button
    // takes it, a release in frame 131 finds 120 in both marks and is dropped. As the comparison
    // comes in a later frame, it does not matter which component updated first in frame 120.
    if (engine::Input::current().keyDown(engine::Key::Escape)) escapeDownFrame_ = frameNow();
    bool escape = engine::Input::current().keyUp(engine::Key::Escape);
    // A press that an exit button took as it went down has done its work: its release neither
    // pauses the run behind the button's card nor quits the hangar the button led back to.
    if (escape && escapeDownFrame_ >= 0 && ExitButton::lastTakenFrame() == escapeDownFrame_) escape = false;
    // The menu action is read separately, so it still works in a frame where the release of Escape
    // was dropped.
    if (!escape && !actionPressed([](Actions& a) -> engine::Action& { return a.Menu; })) return;
    GameController* game = GameController::instance();
    MenuController* menus = MenuController::instance();
    // In a run, the press only toggles pause and never reaches the menus' back buttons or the quit
    // below.
    if (game && game->isInGameMode()) {
        if (!menus) return;
        return game->gameIsPaused ? menus->unpauseGame() : menus->pauseGame();
    }
    if (!backButtonInUI()) backFromFitout();
}

bool BackButtonHandler::backButtonInUI() {
    if (BackButton::lastBackNavFrame() == frameNow()) return false;
    MenuController* menus = MenuController::instance();
    if (!menus) return false;
    std::vector<BackButton*> found;
    menus->sceneObject().getComponentsInChildren(found);
    if (found.empty()) return false;
    const bool phone = world().platform().device.isMobile;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        VDebug::Log("Checking button: " + (*it)->panelName());
        // Off mobile, a current navigation panel ends this walk at the first button looked at, and
        // false sends the caller on to backFromFitout(). On mobile the walk only logs the names,
        // last to first.
        if (!phone && PanelUINavigation::current()) {
            VDebug::Log("PanelUINavigation present; ignoring escape key back functionality");
            return false;
        }
    }
    // The first button found gets the submit event. The press counts as handled even if that back
    // button has no button to submit, so the quit check is not reached.
    if (engine::ui::Button* button = found.front()->button()) {
        engine::ui::BaseEvent submit;
        button->onSubmit(submit);
    }
    return true;
}

// The back key on the hangar leaves the game, its values saved first.
bool BackButtonHandler::backFromFitout() {
    // Without a PanelHelper on the handler's own object, or with another panel showing, nothing is
    // saved and the game goes on.
    if (!panels || !panels->panelIsShowing("FitoutMiddleButtons")) return false;
    VDebug::Log("FITOUT! EXIT");
    EconomyController::save();
    world().requestQuit();
    return true;
}

// ---- Selection frame ---------------------------------------------------------------------------

void UINavFrame::describe(engine::Type<UINavFrame>& type) {
    type.operation<&UINavFrame::bootstrap>("bootstrap");
}

UINavFrame* UINavFrame::instance() { return engine::World::current().findObjectOfType<UINavFrame>(); }

void UINavFrame::bootstrap() {
    // On other editions the object is switched off before anything is registered, and booted_
    // stays false, which also stops lateUpdate().
    if (!EnvironmentController::isPCversion()) return sceneObject().setActive(false);
    booted_ = true;
    std::vector<engine::ui::Image*> found;
    sceneObject().getComponentsInChildren(found, true);
    images.assign(found.begin(), found.end());
    rtf = getComponent<engine::ui::RectTransform>();
    // The callbacks below hold this reference and test it before use, because they can run after
    // the frame has been destroyed.
    engine::Ref<UINavFrame> self = this;
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(objectRef(), PanelUINavigation::CURRENT_UI_PANEL_CHANGE_NOTIFICATION, [self] {
        if (!self) return;
        AnimationHelper::playOnNextFrame(*self, [self] {
            if (self) self->updateVisibility(false);
        });
    });
    hub.addObserver(objectRef(), PanelUINavigation::CURRENT_UI_PANEL_MOVED_IN_NOTIFICATION, [self] {
        if (self) self->updateVisibility(true);
    });
    // The new type is handed on as an argument, so the result does not depend on when
    // LastInputType itself is updated.
    if (ControllerSupportManager* controls = controllerSupport())
        controls->addInputTypeChanged(objectRef(), [self](ControllerSupportManager::InputType type) {
            if (self) self->updateVisibility(false, static_cast<int>(type));
        });
}

// While keys or a gamepad are in use, the control's position is checked again and again, so the
// ring keeps up with movement. With mouse or touch, the callbacks from bootstrap() are enough to
// hide it.
void UINavFrame::lateUpdate() {
    const ControllerSupportManager* controls = controllerSupport();
    if (booted_ && controls && controls->LastInputType != ControllerSupportManager::InputType::MouseOrTouch)
        updateVisibility(false);
}

void UINavFrame::updateVisibility(bool forceReposition, int inputType) {
    using InputType = ControllerSupportManager::InputType;
    const ControllerSupportManager* controls = controllerSupport();
    // A type of zero or more is taken as given. Otherwise the last one used counts, and without
    // controller support it is mouse or touch, which hides the frame.
    const InputType type = inputType >= 0 ? static_cast<InputType>(inputType)
                           : controls     ? controls->LastInputType
                                          : InputType::MouseOrTouch;
    auto* system = engine::ui::EventSystem::current();
    engine::SceneObject* selected = system ? system->currentSelected() : nullptr;
    PanelUINavigation* current = PanelUINavigation::current();
    auto* rect = selected ? selected->getComponent<engine::ui::RectTransform>() : nullptr;
    // A selection outside the current panel counts as none. That also clears lastSelected below,
    // so coming back to the same control is treated as a new selection and sets the button guide
    // again.
    if (!rect || !current || !current->hasSelectable(selected->getComponent<engine::ui::Selectable>())) {
        selected = nullptr;
    } else {
        // The frame follows the control wherever it goes (a banner sliding in, a list scrolling)
        // and rings it as it is drawn, scaled or not.
        const auto corners = rect->worldCorners();
        const bool moved = corners != placedAround_;
        // Movement alone moves the ring but leaves the button guide as it is, since the guide
        // depends on which control is selected.
        if (selected != lastSelected.get() || forceReposition) current->SetButtonGuide();
        if (moved || selected != lastSelected.get() || forceReposition) placeAround(corners);
    }
    const bool carouselNav =
        VendingButtonController::carouselNavSelected() || VendingButtonController::terrainNavSelected();
    const bool visible =
        (type == InputType::Keyboard || type == InputType::Controller) && selected && !carouselNav;
    if (visible != imagesWereVisible) {
        for (const auto& image : images)
            if (image) image->setEnabled(visible);
        imagesWereVisible = visible;
    }
    // Stored last, because the tests above compare against the selection of the previous call.
    lastSelected = selected;
}

void UINavFrame::placeAround(const std::array<engine::Vector3, 4>& corners) {
    placedAround_ = corners;
    const engine::Transform* parent = transform().parent();
    // The extreme starting values make the first corner replace both bounds. Taking the minimum
    // and maximum of four corners gives an upright box even around a rotated control.
    engine::Vector3 low(1e30f, 1e30f, 0), high(-1e30f, -1e30f, 0);
    for (const engine::Vector3& corner : corners) {
        // The corners come in world space, but the position set below is relative to the parent,
        // so they are converted first.
        const engine::Vector3 local = parent ? parent->inverseTransformPoint(corner) : corner;
        low = {std::min(low.x, local.x), std::min(low.y, local.y), 0};
        high = {std::max(high.x, local.x), std::max(high.y, local.y), 0};
    }
    const engine::Vector3 at = transform().localPosition();
    if (rtf) {
        // With low (100, 50), high (300, 110) and a pivot of (0.5, 0.5), the size is 200 by 60 and
        // the position (200, 80). A pivot of (0, 0) would put it at (100, 50). The depth is kept.
        rtf->sizeDelta = {high.x - low.x, high.y - low.y};
        const engine::Vector2 pivot = rtf->pivot;
        transform().setLocalPosition(
            {low.x + pivot.x * (high.x - low.x), low.y + pivot.y * (high.y - low.y), at.z});
    } else {
        transform().setLocalPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, at.z});
    }
}

// ---- Escape on exit buttons --------------------------------------------------------------------

void ExitButton::describe(engine::Type<ExitButton>& type) { type.field<&ExitButton::button>("button"); }

void ExitButton::update() {
    if (!EnvironmentController::isPCversion()) return;
    if (!engine::Input::current().keyDown(engine::Key::Escape)) return;
    if (lastTakenFrame() == frameNow()) return;  // one button for one press
    if (!button) button = getComponent<engine::ui::Button>();
    PanelUINavigation* current = PanelUINavigation::current();
    // A button outside the current panel returns without marking the frame, so the press stays
    // open to another exit button.
    if (!button || !current || !current->hasSelectable(button.get())) return;
    // Both marks are set before the click, so code run by it already sees the press as taken. The
    // first stops back buttons that update later in this frame, the second stops other exit
    // buttons and the handler's action on release.
    BackButton::lastBackNavFrame() = frameNow();
    lastTakenFrame() = frameNow();
    button->click();
}

// Starts at -1 like the handler's press frame. The handler therefore also requires its own value
// to be at least 0, or a release with no recorded press would match.
std::int64_t& ExitButton::lastTakenFrame() {
    struct Mark {
        std::int64_t frame = -1;
    };
    static engine::PerWorld<Mark> mark;
    return mark->frame;
}

}  // namespace zorbly
