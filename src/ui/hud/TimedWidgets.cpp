/*
 * Runs small widgets whose look changes over time: blinking buttons, panels that hide themselves,
 * a hover ring, shifting colours, a tooltip and a status line. A panel call, a notification or the
 * frame update sets them going, and the longer effects continue in a routine or an AnimationHelper
 * animation. Callbacks handed to these helpers capture an engine::Ref and test it, since the
 * widget may be gone when they run. The two sprite blinkers share one endless routine, which needs
 * at least one picture.
 */
#include "ui/hud/TimedWidgets.hpp"

#include <string>

#include "config/ConfigurationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;

ENGINE_REGISTER(EquipButtonBlinker);
ENGINE_REGISTER(BonusRoundButtonBlinker);
ENGINE_REGISTER(DelayedButtonBlinker);
ENGINE_REGISTER(HideSelfAfterSeconds);
ENGINE_REGISTER(HoverTimer);
ENGINE_REGISTER(PulsatingColors);
ENGINE_REGISTER(TextColorFlash);
ENGINE_REGISTER(UIImageFillRotator);
ENGINE_REGISTER(ToolTip);
ENGINE_REGISTER(StatusBanner);
ENGINE_REGISTER(FlashyDot);
ENGINE_REGISTER(SetUiToRandomPosition);

namespace {

using Sprites = std::vector<engine::Ref<engine::TextureSource>>;

// Four frames a second give 0.25 seconds each. Zero or a negative rate falls back to one second,
// which avoids dividing by zero.
double period(float fps) { return fps > 0 ? 1.0 / fps : 1.0; }

// Shows the pictures in turn, one a frame period, without end.
engine::Routine cycle(engine::Ref<engine::ui::Image> image, Sprites sprites, double step, double firstWait) {
    // The image and pictures are taken by value, so the routine owns its copies across every wait.
    // The first picture is shown during the first wait and again as the loop begins: with a wait
    // of 2 seconds and a step of 0.25 it stays for 2.25.
    if (firstWait > 0) {
        if (image) image->sprite = sprites.front();
        co_await engine::WaitSeconds{firstWait};
    }
    // The list must not be empty, because the remainder would divide by zero; both callers check
    // this. The loop has no exit of its own and runs until the routine is stopped.
    for (std::size_t i = 0;; i = (i + 1) % sprites.size()) {
        if (image) image->sprite = sprites[i];
        co_await engine::WaitSeconds{step};
    }
}

bool runIsActive() {
    // Without a game controller no run counts as active, which keeps the status banner quiet.
    GameController* game = GameController::instance();
    return game && game->isInGameMode();
}

}  // namespace

// ---- Blinkers ----------------------------------------------------------------------------------

void EquipButtonBlinker::describe(engine::Type<EquipButtonBlinker>& type) {
    type.field<&EquipButtonBlinker::badge>("badge")
        .field<&EquipButtonBlinker::blinkObject>("blinkObject")
        .field<&EquipButtonBlinker::fps>("fps");
}

void EquipButtonBlinker::onEnable() {
    engine::Ref<EquipButtonBlinker> self = this;
    NotificationServer::instance().addObserver(objectRef(), "BlinkyEquipButton", [self] {
        if (self) self->startRoutine(self->blink());
    });
    // The badge stays hidden until the notification starts blink, which shows it.
    if (badge) badge->setActive(false);
}

void EquipButtonBlinker::onDisable() {
    NotificationServer::instance().removeObserver(objectRef(), "BlinkyEquipButton");
    // The loop in blink never ends by itself, so it is stopped here. The badge is hidden after
    // that, when no routine is left to show it.
    stopAllRoutines();
    if (badge) badge->setActive(false);
}

engine::Routine EquipButtonBlinker::blink() {
    if (badge) badge->setActive(true);
    for (;;) {
        // Each period flips the object once, so a full on and off takes two: at 2 frames a second
        // it is on for half a second and off for half a second.
        if (blinkObject) blinkObject->setActive(!blinkObject->isActive());
        co_await engine::WaitSeconds{period(fps)};
    }
}

void BonusRoundButtonBlinker::describe(engine::Type<BonusRoundButtonBlinker>& type) {
    type.field<&BonusRoundButtonBlinker::theButtonImage>("theButtonImage")
        .field<&BonusRoundButtonBlinker::sprites>("sprites")
        .field<&BonusRoundButtonBlinker::fps>("fps")
        .operation<&BonusRoundButtonBlinker::panelDidMoveIn>("panelDidMoveIn")
        .operation<&BonusRoundButtonBlinker::panelDidMoveOut>("panelDidMoveOut");
}

void BonusRoundButtonBlinker::panelDidMoveIn() {
    // Both front and cycle need a first picture.
    if (sprites.empty()) return;
    auto* panels = PanelHelper::instance();
    // While this panel is showing, the button holds its first picture and no routine is started.
    if (panels && panels->panelIsShowing("GameOverEarnCoins")) {
        if (theButtonImage) theButtonImage->sprite = sprites.front();
        return;
    }
    startRoutine(cycle(theButtonImage, sprites, period(fps), 0));
}

void DelayedButtonBlinker::describe(engine::Type<DelayedButtonBlinker>& type) {
    type.field<&DelayedButtonBlinker::theButtonImage>("theButtonImage")
        .field<&DelayedButtonBlinker::sprites>("sprites")
        .field<&DelayedButtonBlinker::fps>("fps")
        .field<&DelayedButtonBlinker::delayTillFirstBlink>("delayTillFirstBlink")
        .operation<&DelayedButtonBlinker::panelDidMoveIn>("panelDidMoveIn")
        .operation<&DelayedButtonBlinker::panelDidMoveOut>("panelDidMoveOut");
}

void DelayedButtonBlinker::panelDidMoveIn() {
    // A delay of zero or less makes cycle begin at once.
    if (!sprites.empty()) startRoutine(cycle(theButtonImage, sprites, period(fps), delayTillFirstBlink));
}

void HideSelfAfterSeconds::describe(engine::Type<HideSelfAfterSeconds>& type) {
    type.field<&HideSelfAfterSeconds::secondsTillHide>("secondsTillHide")
        .operation<&HideSelfAfterSeconds::panelDidMoveIn>("panelDidMoveIn")
        .operation<&HideSelfAfterSeconds::panelWillMoveOut>("panelWillMoveOut");
}

void HideSelfAfterSeconds::panelDidMoveIn() { startRoutine(hideLater()); }

engine::Routine HideSelfAfterSeconds::hideLater() {
    co_await engine::WaitSeconds{secondsTillHide};
    // The mover is looked up after the wait, so the routine simply ends if there is none by then.
    if (auto* mover = getComponent<PanelMover>()) mover->movePanelOut();
}

// ---- Hover ring --------------------------------------------------------------------------------

void HoverTimer::describe(engine::Type<HoverTimer>& type) {
    type.field<&HoverTimer::timerFill>("timerFill")
        .operation<&HoverTimer::Reset>("Reset")
        .operation<&HoverTimer::ScaleUp>("ScaleUp")
        .operation<&HoverTimer::ScaleDown>("ScaleDown")
        .operation<&HoverTimer::SetFill>("SetFill");
}

void HoverTimer::OnExitPool(ComponentObjectPool& pool) {
    PooledComponent::OnExitPool(pool);
    // The curve is fetched each time the ring leaves the pool. If there is no helper, the ring
    // keeps the curve it had.
    if (auto* helper = AnimationHelper::Instance().get()) myCurve = helper->overshoot;
    Reset();
}

void HoverTimer::Reset() { SetFill(0); }

void HoverTimer::SetFill(float fill) {
    if (timerFill) timerFill->fillAmount = fill;
}

// This records the full size as well as applying it, because ScaleUp and ScaleDown both animate
// against the recorded scale. Changing the transform alone would be undone by the next ScaleUp.
void HoverTimer::setScale(engine::Vector3 fullScale) {
    transform().setLocalScale(fullScale);
    scale = fullScale;
}

void HoverTimer::ScaleUp() {
    engine::Ref<HoverTimer> self = this;
    // The size is the full scale times the curve's value, without clamping: at full scale 2 a
    // curve value of 1.1 gives 2.2, so the ring may swell past its size before it settles.
    AnimationHelper::lerpMe(
        this, 0.4f, myCurve,
        [self](float c) {
            if (self)
                self->transform().setLocalScale(
                    AnimationHelper::lerpNoClamp(engine::Vector3{}, self->scale, c));
        },
        [self] {
            // The exact size is set at the end, whatever value the curve finished on.
            if (self) self->transform().setLocalScale(self->scale);
        });
}

void HoverTimer::ScaleDown() {
    engine::Ref<HoverTimer> self = this;
    // The same curve is run backwards through 1 - c, from full size at 0 to nothing at 1. A curve
    // value of 1.1 gives -0.1 times the scale, which turns the ring inside out for a moment until
    // the end callback sets the size to zero.
    AnimationHelper::lerpMe(
        this, 0.35f, myCurve,
        [self](float c) {
            if (self)
                self->transform().setLocalScale(
                    AnimationHelper::lerpNoClamp(engine::Vector3{}, self->scale, 1 - c));
        },
        [self] {
            if (self) self->transform().setLocalScale({});
        });
}

// ---- Colours -----------------------------------------------------------------------------------

void PulsatingColors::describe(engine::Type<PulsatingColors>& type) {
    type.field<&PulsatingColors::colors>("colors")
        .field<&PulsatingColors::myImage>("myImage")
        .field<&PulsatingColors::pulseTime>("pulseTime")
        .operation<&PulsatingColors::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PulsatingColors::panelWillMoveOut>("panelWillMoveOut");
}

// An empty list has nothing to pulse toward.
void PulsatingColors::pulse() {
    if (!myImage || colors.empty()) return;
    // Starting from the colour the image has now avoids a jump, whatever set that colour.
    startColor = myImage->color;
    // The index moves on before it is used: from 0 with three colours the targets are 1, 2, 0 and
    // so on.
    index = (index + 1) % static_cast<int>(colors.size());
    endColor = colors[index];
    // The floor makes some time pass in each pulse, since the end of one directly starts the next.
    // It is written back to the field.
    pulseTime = std::max(pulseTime, 0.01f);
    engine::Ref<PulsatingColors> self = this;
    AnimationHelper::lerpMe(
        this, pulseTime, AnimationHelper::Instance()->easeInEaseOut,
        [self](float t) {
            if (self && self->myImage)
                self->myImage->color = engine::Color::lerp(self->startColor, self->endColor, t);
        },
        [self] {
            // Each pulse starts the next one here. The chain ends when the component or its image
            // is gone, or the list of colours has become empty.
            if (self) self->pulse();
        });
}

void TextColorFlash::describe(engine::Type<TextColorFlash>& type) {
    type.field<&TextColorFlash::theText>("theText")
        .field<&TextColorFlash::colors>("colors")
        .field<&TextColorFlash::colorTimeInterval>("colorTimeInterval")
        .operation<&TextColorFlash::changeColor>("changeColor");
}

void TextColorFlash::update() {
    countdown -= world().deltaTime();
    if (countdown > 0) return;
    // The full interval starts anew and the overrun is dropped: at 0.5 seconds, a countdown that
    // reached -0.02 still waits 0.5. An interval of zero changes the colour every frame.
    countdown = colorTimeInterval;
    // With no colours the text is set to white, and the return keeps the remainder below from
    // dividing by zero.
    if (colors.empty()) return changeColor(engine::Color{1, 1, 1, 1});
    colorIndex = (colorIndex + 1) % static_cast<int>(colors.size());
    changeColor(colors[colorIndex]);
}

void TextColorFlash::changeColor(engine::Color colour) {
    if (theText) theText->color = colour;
}

void UIImageFillRotator::describe(engine::Type<UIImageFillRotator>&) {}

void UIImageFillRotator::start() { myImage = getComponent<engine::ui::Image>(); }

void UIImageFillRotator::update() {
    if (!myImage) return;
    // Only the z angle follows the fill, and x and y are written back as read. A quarter fill
    // gives 45 degrees, a full one 180.
    const engine::Vector3 angles = transform().localEulerAngles();
    transform().setLocalEulerAngles({angles.x, angles.y, myImage->fillAmount * 180});
}

// ---- Tooltip -----------------------------------------------------------------------------------

void ToolTip::describe(engine::Type<ToolTip>& type) {
    type.field<&ToolTip::toolTipImage>("toolTipImage")
        .field<&ToolTip::versionToAppearIn>("versionToAppearIn")
        .field<&ToolTip::dontCheckVersion>("dontCheckVersion")
        .field<&ToolTip::roundsToPlayBetweenShowing>("roundsToPlayBetweenShowing")
        .field<&ToolTip::secondsToShow>("secondsToShow")
        .field<&ToolTip::keyToSaveWhenPressed>("keyToSaveWhenPressed")
        .operation<&ToolTip::panelWillMoveIn>("panelWillMoveIn")
        .operation<&ToolTip::buttonPressed>("buttonPressed");
}

void ToolTip::panelWillMoveIn() {
    // The key is built exactly as in buttonPressed; if the two differed, a press would no longer
    // keep the tooltip away.
    if (EconomyController::playerFlagForKey(keyToSaveWhenPressed + "ButtonHasBeenPressed"))
        return show(false);
    // The tooltip still shows in the version named and disappears in later ones: with 1.5 set, 1.5
    // shows it and 1.6 does not.
    if (!dontCheckVersion && ConfigurationController::decimalVersion() > versionToAppearIn)
        return show(false);
    // The first move-in that passes the checks shows the tooltip without looking at the count. The
    // flag also guards the subscription, so later move-ins do not add another observer.
    if (!showedOnBoot) {
        showedOnBoot = true;
        engine::Ref<ToolTip> self = this;
        NotificationServer::instance().addObserver(objectRef(), "FirstPlayerInputNotification", [self] {
            if (self) ++self->roundsPlayed;
        });
        return show(true);
    }
    // The count runs from the last showing, as show sets it to 0. With 3 rounds set, the tooltip
    // returns once three first inputs have been counted since then.
    show(roundsPlayed >= roundsToPlayBetweenShowing);
}

void ToolTip::show(bool shown) {
    if (toolTipImage) toolTipImage->setActive(shown);
    // A call that hides returns before the reset, so the rounds counted so far are kept.
    if (!shown) return;
    roundsPlayed = 0;
    startRoutine(hideLater());
}

engine::Routine ToolTip::hideLater() {
    co_await engine::WaitSeconds{secondsToShow};
    if (toolTipImage) toolTipImage->setActive(false);
}

void ToolTip::buttonPressed() {
    // The press is only saved. A tooltip on screen now stays until its routine hides it, and the
    // next panelWillMoveIn finds the flag.
    EconomyController::setPlayerStringForKey(keyToSaveWhenPressed + "ButtonHasBeenPressed",
                                             std::string("YES"));
}

// ---- Status line -------------------------------------------------------------------------------

void StatusBanner::describe(engine::Type<StatusBanner>& type) {
    type.field<&StatusBanner::myText>("myText", engine::required)
        .field<&StatusBanner::firstBanner>("firstBanner", engine::required)
        .field<&StatusBanner::statusTimeToShow>("statusTimeToShow")
        .operation<&StatusBanner::showStatus>("showStatus")
        .operation<&StatusBanner::showLocalizedStatus>("showLocalizedStatus");
}

void StatusBanner::start() {
    engine::Ref<StatusBanner> self = this;
    auto& hub = NotificationServer::instance();
    // This notification carries text ready to show; the other one carries a key that is translated
    // first.
    hub.addObserver(objectRef(), "ShowStatusBannerNotification", [self](const engine::Value& status) {
        if (self) self->showStatus(status);
    });
    hub.addObserver(objectRef(), "ShowLocalizedStatusBannerNotification", [self](const engine::Value& key) {
        if (self) self->showLocalizedStatus(key);
    });
}

void StatusBanner::showLocalizedStatus(const engine::Value& key) {
    // Keys of one character or none are ignored, so an empty key brings in no blank banner.
    if (!runIsActive() || key.asText().size() <= 1) return;
    // Put together in room kept from banner to banner.
    thread_local std::string text;
    // The next localized banner on this thread overwrites both buffers, so no reference to them
    // may be kept beyond this call.
    thread_local engine::Value status;
    showStatus(status.assignText(TextFormat::localizedInto(key.asText(), text)));
}

// Each status takes the banner out after its own time, so a later one may leave with it.
void StatusBanner::showStatus(const engine::Value& status) {
    // Outside a run, or with no value, neither the text nor the banner changes.
    if (!runIsActive() || status.isNone()) return;
    // The text is set before the move-in, so the banner does not arrive with the previous words.
    if (myText) myText->setText(status.asText());
    if (!firstBanner) return;
    firstBanner->movePanelIn();
    engine::Ref<PanelMover> banner = firstBanner;
    // The delayed call needs only the mover, so it captures that and not this component. With 3
    // seconds to show, a status that comes 2 seconds after another leaves 1 second later, on the
    // first one's call.
    AnimationHelper::playAfterDelay(*this, statusTimeToShow, [banner] {
        if (banner) banner->movePanelOut();
    });
}

// ---- Dot and decoration ------------------------------------------------------------------------

void FlashyDot::describe(engine::Type<FlashyDot>&) {}

void FlashyDot::onEnable() {
    dotImage = getComponent<engine::ui::Image>();
    engine::Ref<FlashyDot> self = this;
    NotificationServer::instance().addObserver(
        objectRef(), "FlashTheDot", [self](const engine::Value& colour) {
            // The image is found once per enabling, and a dot without one ignores the
            // notification.
            if (self && self->dotImage) self->dotImage->color = colour.asColor(self->dotImage->color);
        });
}

void SetUiToRandomPosition::describe(engine::Type<SetUiToRandomPosition>& type) {
    type.operation<&SetUiToRandomPosition::panelWillMoveIn>("panelWillMoveIn");
}

void SetUiToRandomPosition::panelWillMoveIn() {
    // The place and scale are taken once, before the first change, and rt marks that this was
    // done. Reading them afresh at each move-in would build every random size on the last one.
    if (!rt) {
        rt = getComponent<engine::ui::RectTransform>();
        op = transform().localPosition();
        os = transform().localScale();
    }
    engine::Random& random = world().random();
    // There is an even chance of a left-right flip, and the size lies between one and two times
    // the original. With a flip and a size of 1.5, a scale of 1 becomes -1.5 across and 1.5 in
    // height and depth.
    const float mirror = random.value() < 0.5f ? -1.f : 1.f;
    const float size = 1 + random.value();
    transform().setLocalScale({os.x * mirror * size, os.y * size, os.z * size});
    // Without a RectTransform there are no offsets to choose between, so only the scale varies.
    if (!rt) return;
    const float r = random.value();
    // This picks a point between the left and right offsets: with -100 and 300, a draw of 0.25
    // gives 0. Height and depth come from the stored position, so the decoration is only moved
    // sideways.
    const float x = rt->offsetMin().x + r * (rt->offsetMax().x - rt->offsetMin().x);
    transform().setLocalPosition({x, op.y, op.z});
}

}  // namespace zorbly
