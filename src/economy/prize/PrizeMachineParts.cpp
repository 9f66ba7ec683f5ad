/*
 * Holds four small independent components around the prize machines: a touch area, a sliding box,
 * a banner that removes itself when nothing is left to win, and the free-draw button with its
 * countdown. The touch area turns pointer events into either a stored action or a dip and spring,
 * depending on shakeOnTap. The free-draw part compares the stored time of the last draw with the
 * local clock in Refresh, which picks button or countdown and starts the routine that rewrites the
 * text. Movements run through AnimationHelper, with a straight-line curve when no helper exists.
 */
#include "economy/prize/PrizeMachineParts.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "characters/SpecialCharacterController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "services/time/CloudTime.hpp"

ENGINE_REGISTER(zorbly::PrizeMachineTapController);
ENGINE_REGISTER(zorbly::PrizeBox);
ENGINE_REGISTER(zorbly::TurnOffNoDuplicates);
ENGINE_REGISTER(zorbly::PrizeButtons);

namespace zorbly {

using Tarnwick::AnimationHelper;

namespace {
// Serves both as the wait between two texts and as the amount taken off the remaining time, so the
// two stay in step.
constexpr float countdownStep = 0.2f;  // seconds
constexpr int defaultPeriodHours = 24;

// Returns a reference into the helper, or to the static line from (0, 0) to (1, 1), which lets
// movements run before a helper exists.
const engine::AnimationCurve& easeInEaseOut() {
    static const engine::AnimationCurve fallback = engine::AnimationCurve::linear(0, 0, 1, 1);
    const engine::Ref<AnimationHelper> helper = AnimationHelper::instance();
    return helper ? helper->easeInEaseOut : fallback;
}

const engine::AnimationCurve& linear() {
    static const engine::AnimationCurve fallback = engine::AnimationCurve::linear(0, 0, 1, 1);
    const engine::Ref<AnimationHelper> helper = AnimationHelper::instance();
    return helper ? helper->linear : fallback;
}

using Tarnwick::setActive;
}  // namespace

// ---- The touch area ------------------------------------------------------------------------------

void PrizeMachineTapController::describe(engine::Type<PrizeMachineTapController>& type) {
    type.field<&PrizeMachineTapController::movementTarget>("movementTarget")
        .field<&PrizeMachineTapController::startBounce>("startBounce")
        .field<&PrizeMachineTapController::bounceVector>("bounceVector")
        .field<&PrizeMachineTapController::pressDownTime>("pressDownTime")
        .field<&PrizeMachineTapController::springUpTime>("springUpTime")
        .field<&PrizeMachineTapController::bounceShape>("bounceShape")
        .field<&PrizeMachineTapController::shakeOnTap>("shakeOnTap")
        .operation<&PrizeMachineTapController::pressDown>("pressDown")
        .operation<&PrizeMachineTapController::springUp>("springUp")
        .operation<&PrizeMachineTapController::bounce>("bounce");
}

// Press and release only move the target in shake mode; otherwise the whole gesture is left to
// onPointerClick.
void PrizeMachineTapController::onPointerDown(engine::ui::PointerEvent&) {
    if (shakeOnTap) pressDown();
}

void PrizeMachineTapController::onPointerUp(engine::ui::PointerEvent&) {
    if (shakeOnTap) springUp();
}

void PrizeMachineTapController::onPointerClick(engine::ui::PointerEvent&) {
    Tarnwick::VDebug::Log(std::string("Tappy! action? ") + (tapAction ? "True" : "False"));
    // Shaking wins over a stored action, so a caller can block draws by setting shakeOnTap without
    // clearing tapAction.
    if (shakeOnTap || !tapAction) return;
    // The action may replace itself.
    const std::function<void()> action = tapAction;
    action();
}

void PrizeMachineTapController::moveTarget(engine::Vector3 from, engine::Vector3 to, float seconds,
                                           const engine::AnimationCurve& shape) {
    // A new movement replaces the running one, so that two never pull the target in different
    // directions. This stops every routine of the component, even when there is no target to move.
    stopAllRoutines();
    // The movement keeps its own reference and tests it on each step, since the target may be
    // destroyed while it runs.
    engine::Ref<engine::SceneObject> target = movementTarget;
    if (!target) return;
    AnimationHelper::lerpMe(
        this, seconds, shape,
        [target, from, to](float p) {
            if (target)
                target->transform().setLocalPosition(
                    AnimationHelper::lerpNoClamp(from, to, std::min(p, 1.f)));
        },
        nullptr);
}

// Starts from startBounce wherever the target is at the moment, so repeated presses cannot make it
// drift.
void PrizeMachineTapController::pressDown() {
    moveTarget(startBounce, bounceVector, pressDownTime, easeInEaseOut());
}

void PrizeMachineTapController::springUp() {
    // A bounceShape that was never given any keys has no curve to follow, so a straight return
    // takes its place.
    moveTarget(bounceVector, startBounce, springUpTime, bounceShape.keys().empty() ? linear() : bounceShape);
}

void PrizeMachineTapController::bounce() {
    pressDown();
    // Scheduled after pressDown, which stops all routines and could cancel a delay set earlier.
    // The extra 0.01 s lets the press finish before springUp stops it: with a pressDownTime of 0.1
    // the return starts at 0.11 s.
    AnimationHelper::playAfterDelay(*this, pressDownTime + 0.01f, [this] { springUp(); });
}

// ---- Prize box -----------------------------------------------------------------------------------

void PrizeBox::describe(engine::Type<PrizeBox>& type) {
    type.field<&PrizeBox::selectedPos>("selectedPos")
        .field<&PrizeBox::notSelectedPos>("notSelectedPos")
        .operation<&PrizeBox::moveToSelected>("moveToSelected")
        .operation<&PrizeBox::moveToNotSelected>("moveToNotSelected")
        .operation<&PrizeBox::getOutOfTheWay>("getOutOfTheWay");
}

void PrizeBox::moveTo(engine::Vector3 endPos) {
    // Starts from where the box is now, not from one of the two stored positions, so a box caught
    // between them does not jump.
    const engine::Vector3 from = transform().localPosition();
    AnimationHelper::lerpMe(
        this, 1, linear(),
        [this, from, endPos](float p) {
            transform().setLocalPosition(AnimationHelper::lerpNoClamp(from, endPos, std::min(p, 1.f)));
        },
        nullptr);
}

// Places the box at once, unlike moveTo, which takes a second.
void PrizeBox::getOutOfTheWay() { transform().setLocalPosition(notSelectedPos); }

// ---- Nothing left to win -------------------------------------------------------------------------

void TurnOffNoDuplicates::describe(engine::Type<TurnOffNoDuplicates>& type) {
    type.field<&TurnOffNoDuplicates::isGoldPrizeMachineBanner>("isGoldPrizeMachineBanner")
        .operation<&TurnOffNoDuplicates::panelWillMoveIn>("panelWillMoveIn");
}

// Only ever switches the banner off. Without a roster the question cannot be answered, and the
// banner stays as it is.
void TurnOffNoDuplicates::panelWillMoveIn() {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    if (!roster) return;
    const bool allOwned = isGoldPrizeMachineBanner ? roster->unlockedAllGoldPrizeMachineCharacters()
                                                   : roster->unlockedAllPrizeMachineCharacters();
    if (allOwned) sceneObject().setActive(false);
}

// ---- The free draw -------------------------------------------------------------------------------

void PrizeButtons::describe(engine::Type<PrizeButtons>& type) {
    type.field<&PrizeButtons::freePrize>("freePrize")
        .field<&PrizeButtons::buttonFreePrize>("buttonFreePrize")
        .field<&PrizeButtons::txtCountDown>("txtCountDown")
        .operation<&PrizeButtons::Refresh>("Refresh");
}

// The panel wakes with the scene, before the run controller that the video check asks is in.
void PrizeButtons::onEnable() {
    if (world().findObjectOfType<GameController>()) Refresh();
}

// The name must match the one given to startRoutine in Refresh, or the countdown would not be
// found.
void PrizeButtons::onDisable() { stopRoutine("updateTimeDisplay"); }

engine::DateTime PrizeButtons::lastFreePrize() {
    const auto& settings = engine::World::current().platform().settings;
    const std::string stored = settings ? settings->getString("tebu3_last_free_prize") : std::string();
    // Text that cannot be read as a time gives a default DateTime instead of an error, so callers
    // can always add the period to the result.
    return engine::DateTime::parse(stored).value_or(engine::DateTime{});
}

// A setting that is not a whole number of hours keeps the usual day.
engine::TimeSpan PrizeButtons::freePrizePeriod() {
    const std::string text =
        Tebu3OnlineParameter::GetString(Tebu3OnlineParameter::FREE_PRIZE_COUNTDOWN_HOUR, "24");
    int hours = defaultPeriodHours;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hours);
    // Both tests are needed. "abc" gives an error, but "12h" reads 12 without one and stops at the
    // h, so only the end position shows that the text was not a plain number; both end up as 24.
    if (error != std::errc() || end != text.data() + text.size()) hours = defaultPeriodHours;
    return engine::TimeSpan::fromHours(hours);
}

void PrizeButtons::Refresh() {
    // The draw is paid for by watching a video and timed by the clock, so the whole group
    // disappears when either is unavailable.
    if (!AdNetworkController::instance().isVideoAvailable() || !CloudTime::IsReady())
        return setActive(freePrize, false);
    // The period must be fully over: after a draw at 10:00 with 24 hours set, the next day's 10:00
    // itself is still too early and the first tick after it is due.
    const bool due = EconomyController::localNow().ticks() > (lastFreePrize() + freePrizePeriod()).ticks();
    setActive(buttonFreePrize, due);
    // Button and countdown exclude each other; both are set on every call, so neither keeps its
    // state from an earlier one.
    if (txtCountDown) txtCountDown->sceneObject().setActive(!due);
    if (!due) {
        // Refresh can be called while a countdown is running. Stopping it first keeps two routines
        // from writing to the same text.
        stopRoutine("updateTimeDisplay");
        startRoutine("updateTimeDisplay", updateTimeDisplay());
    }
    // Shown last, when its contents already match the current state.
    setActive(freePrize, true);
}

engine::Routine PrizeButtons::updateTimeDisplay() {
    const engine::DateTime due = lastFreePrize() + freePrizePeriod();
    // The clock is read once; from here on the time left is counted down in steps. The text may
    // therefore lag slightly behind the clock until the next Refresh measures it again.
    engine::TimeSpan remaining =
        engine::TimeSpan::fromTicks(due.ticks() - EconomyController::localNow().ticks());
    if (!txtCountDown) co_return;
    for (;;) {
        txtCountDown->setText(EconomyController::timeToSimpleString(remaining));
        co_await engine::seconds(countdownStep);
        remaining -= engine::TimeSpan::fromSeconds(countdownStep);
        // Tested after the subtraction and before the next text, so zero or a negative time is not
        // written here. From 1 s left the texts run 1, 0.8, 0.6, 0.4, 0.2 before the routine ends,
        // give or take rounding. Swapping the text for the button is left to Refresh.
        if (remaining.totalSeconds() <= 0) co_return;
    }
}

}  // namespace zorbly
