/*
 * Counts 3, 2, 1 as a chain of shrinking digits while the game is paused. The panel's arrival
 * drives it: the game is paused as the panel starts to move in, and the first digit shows once it
 * is there. Each step sets its digit, plays a sound and passes the next step to shrinkThen, which
 * calls it when the tween ends. The last link resumes the game and sends the panel away, so a
 * break in the chain would leave the game paused.
 */
#include "game/ThreeTwoOneCountdown.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(ThreeTwoOneCountdown);

namespace {
void post(std::string_view name) { Tarnwick::NotificationServer::instance().postNotification(name); }
}  // namespace

// Registers the tunable fields and the two panel hooks by name. The digit steps aren't listed, as
// this class reaches them by direct call or method pointer.
void ThreeTwoOneCountdown::describe(engine::Type<ThreeTwoOneCountdown>& type) {
    type.field<&ThreeTwoOneCountdown::text>("text")
        .field<&ThreeTwoOneCountdown::scaler>("scaler")
        .field<&ThreeTwoOneCountdown::fullSizeScale>("fullSizeScale")
        .field<&ThreeTwoOneCountdown::timeIncrement>("timeIncrement")
        .field<&ThreeTwoOneCountdown::countdownSoundEvent>("countdownSoundEvent")
        .field<&ThreeTwoOneCountdown::countdownCompleteSoundEvent>("countdownCompleteSoundEvent")
        .operation<&ThreeTwoOneCountdown::panelWillMoveIn>("panelWillMoveIn")
        .operation<&ThreeTwoOneCountdown::panelDidMoveIn>("panelDidMoveIn");
}

// Paired with the unpause in finish.
void ThreeTwoOneCountdown::panelWillMoveIn() { post("PauseGameNotification"); }

void ThreeTwoOneCountdown::panelDidMoveIn() {
    showThree();
    // The pause button stays away during the countdown; finish brings it back.
    if (GameController* game = GameController::instance()) game->hidePanelWithName("PauseButtonPanel");
}

void ThreeTwoOneCountdown::showThree() {
    SoundController::playSoundEvent(countdownSoundEvent);
    if (text) text->setText("3");
    shrinkThen(&ThreeTwoOneCountdown::showTwo);
}

void ThreeTwoOneCountdown::showTwo() {
    if (text) text->setText("2");
    SoundController::playSoundEvent(countdownSoundEvent);
    shrinkThen(&ThreeTwoOneCountdown::showOne);
}

void ThreeTwoOneCountdown::showOne() {
    if (text) text->setText("1");
    SoundController::playSoundEvent(countdownSoundEvent);
    shrinkThen(&ThreeTwoOneCountdown::finish);
}

// Runs one digit: full size at once, then a shrink over timeIncrement, then the next step. At the
// default of 1 second, the three digits take about three seconds.
void ThreeTwoOneCountdown::shrinkThen(void (ThreeTwoOneCountdown::*next)()) {
    const float full = fullSizeScale;
    if (scaler) scaler->transform().setLocalScale({full, full, full});
    const engine::Ref<AnimationHelper> helper = AnimationHelper::instance();
    // Static so that the reference below binds to a lasting object when there is no helper.
    static const engine::AnimationCurve linear;
    const engine::AnimationCurve& easeIn = helper ? helper->easeIn : linear;
    const engine::Ref<ThreeTwoOneCountdown> self(this);
    // The tween ignores the game's pause: it runs while the game waits for it.
    AnimationHelper::lerpMe(
        this, timeIncrement, easeIn,
        [self, full](float v) {
            if (self && self->scaler) {
                // With a full size of 10, the scale goes from 10.1 at v = 0 to 0.1 at v = 1, so
                // the digit ends tiny but not at zero.
                const float scale = full * (1.01f - v);
                self->scaler->transform().setLocalScale({scale, scale, scale});
            }
        },
        [self, next] {
            // If the component is gone by now, the chain stops here without calling the next step.
            if (self) ((*self).*next)();
        });
}

void ThreeTwoOneCountdown::finish() {
    SoundController::playSoundEvent(countdownCompleteSoundEvent);
    post("UnpauseGameNotification");
    // Sent by name to the object's components, so the compiler won't notice if that method is
    // renamed.
    sceneObject().sendMessage("movePanelOut");
    if (GameController* game = GameController::instance()) game->showPanelWithName("PauseButtonPanel", 1);
}

}  // namespace zorbly
