/*
 * Runs the countdown of a continue offer and declines it when time is up. panelWillMoveIn resets
 * the state and shows the first number, and panelDidMoveIn starts the count. From there showDigit
 * drives itself: the end of each shrink calls it with the next lower number, until a negative one
 * leads to exit. shrink_ holds the running animation, which is stopped wherever the count is cut
 * short.
 */
#include "ui/menus/ContinuePanelThermometer.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/input/Action.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/navigation/InputLink.hpp"

namespace zorbly {

using Actions = ControllerSupportManager::InputModuleActions;
using Tarnwick::AnimationHelper;

ENGINE_REGISTER(ContinuePanelThermometer);

void ContinuePanelThermometer::describe(engine::Type<ContinuePanelThermometer>& type) {
    type.field<&ContinuePanelThermometer::counter>("counter")
        .field<&ContinuePanelThermometer::scaler>("scaler")
        .field<&ContinuePanelThermometer::fullSizeScale>("fullSizeScale")
        .field<&ContinuePanelThermometer::timeIncrement>("timeIncrement")
        .field<&ContinuePanelThermometer::countdownSoundEvent>("countdownSoundEvent")
        .field<&ContinuePanelThermometer::countdownCompleteSoundEvent>("countdownCompleteSoundEvent")
        .field<&ContinuePanelThermometer::forDailyMissions>("forDailyMissions")
        .operation<&ContinuePanelThermometer::panelWillMoveIn>("panelWillMoveIn")
        .operation<&ContinuePanelThermometer::panelDidMoveIn>("panelDidMoveIn")
        .operation<&ContinuePanelThermometer::panelWillMoveOut>("panelWillMoveOut")
        .operation<&ContinuePanelThermometer::tapToGoAwayWasTapped>("tapToGoAwayWasTapped")
        .operation<&ContinuePanelThermometer::showDigit>("showDigit")
        .operation<&ContinuePanelThermometer::exit>("exit");
}

void ContinuePanelThermometer::panelWillMoveIn() {
    arrived_ = false;
    leaving_ = false;
    continueSeconds = EnvironmentController::intForKey("continue popup seconds");
    currentDigit = continueSeconds;
    // The first number is already visible during the slide in, though the count has not begun.
    if (counter) counter->setText(std::to_string(continueSeconds));
}

void ContinuePanelThermometer::panelDidMoveIn() {
    arrived_ = true;
    showDigit(continueSeconds);
}

void ContinuePanelThermometer::panelWillMoveOut() {
    leaving_ = true;
    // Stopped so that its last callback cannot show another number or decline while the banner
    // leaves.
    if (shrink_) stopRoutine(shrink_);
    shrink_ = {};
}

void ContinuePanelThermometer::showDigit(int digit) {
    // Zero is still shown for a full step: from 5, six numbers run before the decline.
    if (digit < 0) return exit();
    SoundController::playSoundEvent(countdownSoundEvent);
    currentDigit = digit;
    Tarnwick::VDebug::Log("[CONTINUE] Countdown: " + std::to_string(digit));
    if (counter) counter->setText(std::to_string(digit));
    engine::Ref<engine::SceneObject> target = scaler;
    const float full = fullSizeScale;
    auto scaleTo = [target](float s) {
        if (target) target->transform().setLocalScale({s, s, s});
    };
    scaleTo(full);
    engine::Ref<ContinuePanelThermometer> self = this;
    shrink_ = AnimationHelper::lerpMe(
        this, timeIncrement, AnimationHelper::Instance()->easeIn,
        [scaleTo, full](float t) { scaleTo(full * (1.01f - t)); },
        [self, digit] {
            if (self) self->showDigit(digit - 1);
        });
}

void ContinuePanelThermometer::tapToGoAwayWasTapped() {
    if (!arrived_ || leaving_ || !choicesOpen()) return;
    // Otherwise the old shrink would finish as well and carry on a second count.
    if (shrink_) stopRoutine(shrink_);
    // A tap skips one number: 5 goes to 3, while 1 goes to -1 and so declines at once.
    showDigit(currentDigit - 2);
}

// The offer ends once: the first decline stops listening until the banner's next entry.
void ContinuePanelThermometer::exit() {
    if (leaving_) return;
    leaving_ = true;
    if (shrink_) stopRoutine(shrink_);
    shrink_ = {};
    SoundController::playSoundEvent(countdownCompleteSoundEvent);
    // Without a menu controller the countdown still ends with its sound, but no decline is passed
    // on.
    MenuController* menus = MenuController::instance();
    if (!menus) return;
    forDailyMissions ? menus->doNotContinuePressedDailyMission() : menus->doNotContinuePressed();
}

// The countdown's own keys wait as the offer's buttons do: B, X and Y fire in play as well.
bool ContinuePanelThermometer::choicesOpen() const {
    const MenuController* menus = MenuController::instance();
    // No menu controller counts as open, so the countdown stays usable without one.
    return !menus || menus->continueChoicesOpen();
}

void ContinuePanelThermometer::update() {
    if (leaving_ || !choicesOpen()) return;
    if (arrived_ && (actionPressed([](Actions& a) -> engine::Action& { return a.UISpecial; }) ||
                     actionPressed([](Actions& a) -> engine::Action& { return a.ShowInfo; })))
        tapToGoAwayWasTapped();
    // leaving_ is tested again because the tap above may already have ended the offer.
    if (!leaving_ && actionPressed([](Actions& a) -> engine::Action& { return a.UICancel; })) exit();
}

}  // namespace zorbly
