/*
 * Slides or fades one panel between its show position and a place beyond the root canvas,
 * broadcasting the panel messages around each move. A request first passes its guards, then stops
 * the running tween and starts a new one, whose completion settles the final place and flags.
 * panelIsIn changes when a tween ends, not when it starts, so onTheWayOut is what tells a leaving
 * panel from one at rest. bootstrap() has to run before any fade, because it records in
 * startingAlpha the opacity that fades return to.
 */
#include "ui/panels/PanelMover.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "tools/DebugSettings.hpp"
#include "ui/menus/PauseComponents.hpp"
#include "ui/panels/PanelComponents.hpp"

namespace zorbly {

using engine::Vector3;
using Tarnwick::AnimationHelper;

ENGINE_REGISTER(PanelMover);

void PanelMover::describe(engine::Type<PanelMover>& type) {
    // The casts pick the overloads without an argument. "movePanelIn" has to keep its name, since
    // movePanelInAfterDelay() invokes it by that string.
    type.field<&PanelMover::moveInTransitionType>("moveInTransitionType")
        .field<&PanelMover::moveInCurve>("moveInCurve")
        .field<&PanelMover::moveOutTransitionType>("moveOutTransitionType")
        .field<&PanelMover::moveOutCurve>("moveOutCurve")
        .field<&PanelMover::moveInSound>("moveInSound")
        .field<&PanelMover::moveOutSound>("moveOutSound")
        .field<&PanelMover::easeIn>("easeIn")
        .field<&PanelMover::easeOut>("easeOut")
        .field<&PanelMover::offscreenDistanceFactor>("offscreenDistanceFactor")
        .field<&PanelMover::showPosition>("showPosition")
        .field<&PanelMover::sticky>("sticky")
        .operation<&PanelMover::bootstrap>("bootstrap")
        .operation<&PanelMover::park>("park")
        .operation<&PanelMover::forcePark>("forcePark")
        .operation<&PanelMover::unpark>("unpark")
        .operation<static_cast<void (PanelMover::*)()>(&PanelMover::movePanelIn)>("movePanelIn")
        .operation<&PanelMover::movePanelInAfterDelay>("movePanelInAfterDelay")
        .operation<static_cast<void (PanelMover::*)()>(&PanelMover::movePanelOut)>("movePanelOut")
        .operation<&PanelMover::movePanelOutIfItIsntAlready>("movePanelOutIfItIsntAlready")
        .operation<&PanelMover::cancelMoveIn>("cancelMoveIn")
        .operation<&PanelMover::suppressNextMoveIn>("suppressNextMoveIn")
        .operation<&PanelMover::suppressNextMoveOut>("suppressNextMoveOut")
        .operation<&PanelMover::grabShowPosition>("grabShowPosition");
}

// ---- Parking -----------------------------------------------------------------------------------

void PanelMover::bootstrap() {
    // Raised so that park() does not return early: booting puts the panel off screen whatever its
    // flag said.
    panelIsIn = true;
    park();
    // A canvas group's alpha replaces the graphic's, the same preference setFadedAlpha() has when
    // it writes. With a graphic at 0.8 and a group at 1, startingAlpha is 1.
    if (auto* picture = graphic()) startingAlpha = picture->color.a;
    canvasGroup = getComponent<engine::ui::CanvasGroup>();
    if (canvasGroup) startingAlpha = canvasGroup->alpha;
}

void PanelMover::park() {
    if (!panelIsIn) return;
    findRects();
    announce("panelWillMoveOut");
    place(offscreenPosition(moveOutTransitionType));
    // Both flags fall before the object is switched off, so onDisable() finds no exit under way
    // and returns at once.
    panelIsIn = false;
    onTheWayOut = false;  // a park cuts short an exit under way
    announce("panelDidMoveOut");
    if (sceneObject().isActive()) sceneObject().setActive(false);
}

// Switching a panel off ends its tween with it: one cut off on its way out has left, not stayed in
// and leaving, or the registry would count it as showing and the keys would skip it next time.
void PanelMover::onDisable() {
    if (!onTheWayOut) return;
    stopTweens();
    panelIsIn = false;
    onTheWayOut = false;
}

void PanelMover::forcePark() {
    // An entry still under way has panelIsIn false, which park() would take for a panel already
    // out.
    panelIsIn = true;
    park();
}

// Jumps straight to the in state: no tween, no sound, and no look at a pending suppression.
void PanelMover::unpark() {
    findRects();
    sceneObject().setActive(true);
    announce("panelWillMoveIn");
    place(showPosition);
    panelIsIn = true;
    announce("panelDidMoveIn");
}

// ---- Entry -------------------------------------------------------------------------------------

void PanelMover::movePanelIn() { movePanelIn(nullptr); }

// A suppressed request, or one for a panel that is in, leaves a running tween alone: stopping it
// first would freeze a re-entry part-way with the panel reported in.
void PanelMover::movePanelIn(Completion completion) {
    // Checked first because the check uses the suppression up, even when the panel is already in.
    if (entryIsSuppressed()) return;
    // A leaving panel still has panelIsIn set, so onTheWayOut is what lets the request through to
    // bring it back.
    if (panelIsIn && !onTheWayOut) return;
    stopTweens();
    // Forgets older cancels: only a cancelMoveIn() made from here on counts, such as one from a
    // panelWillMoveIn handler.
    lastChanceCancel = false;
    findRects();
    onTheWayOut = false;
    // Every type but fadeIn slides, `none` included.
    if (moveInTransitionType == PanelTransitionType::fadeIn)
        fadeIn(std::move(completion));
    else
        slideIn(std::move(completion));
}

// A timer by operation name: it outlives the panel's deactivation and later moves of the panel.
void PanelMover::movePanelInAfterDelay(float delay) { invoke("movePanelIn", delay); }

bool PanelMover::entryIsSuppressed() {
    // The window is one second of game time. A suppression at 10.0 stops a request at 10.9, but
    // one at 11.0 passes.
    if (lastSuppressMoveInTime <= world().time() - 1.0) return false;
    // Used up: one suppression stops one entry.
    lastSuppressMoveInTime = -1;
    return true;
}

bool PanelMover::cancelledAtLastChance() {
    if (!lastChanceCancel) return false;
    // Lets park() do its work, so the exit messages answer the panelWillMoveIn already sent. The
    // entry's completion is not called.
    panelIsIn = true;
    park();
    return true;
}

void PanelMover::slideIn(Completion completion) {
    sceneObject().setActive(true);
    announce("panelWillMoveIn");
    // Read after the broadcast, whose handlers may cancel, and before the panel is placed or the
    // sound plays.
    if (cancelledAtLastChance()) return;
    // A panel called back during its exit also starts here, not from where the exit had brought
    // it.
    const Vector3 start = offscreenPosition(moveInTransitionType);
    const Vector3 end = showPosition;
    place(start);
    SoundController::playSoundEvent(moveInSound);
    // The lerp is unclamped, so a curve may overshoot: from -200 to 0, a value of 1.1 gives 20.
    // finishEntry() then sets the exact end.
    startTween(
        easeIn, moveInCurve,
        [this, start, end](float c) { place(AnimationHelper::lerpNoClamp(start, end, c)); },
        [this, end, completion = std::move(completion)] { finishEntry(completion, end); });
}

void PanelMover::fadeIn(Completion completion) {
    if (auto* picture = graphic()) Tarnwick::VDebug::Log("FOUND GRAPHIC: " + picture->sceneObject().name());
    // In full widescreen the pause backdrop takes over, so this panel stays clear while in.
    if (!canvasGroup && getComponent<WidescreenPausePanelController>() &&
        DebugSettings::fullWidescreenIsOn()) {
        if (auto* picture = graphic()) picture->color = engine::Color{0, 0, 0, 0};
        // The zero stays stored, so this fade and later ones run from 0 to 0.
        startingAlpha = 0;
    }
    // Cleared and placed before it is switched on, so the panel does not flash up opaque or in its
    // old place.
    setFadedAlpha(0);
    place(showPosition);
    sceneObject().setActive(true);
    announce("panelWillMoveIn");
    if (cancelledAtLastChance()) return;
    SoundController::playSoundEvent(moveInSound);
    const float target = startingAlpha;
    startTween(
        easeIn, moveInCurve,
        [this, target](float c) { setFadedAlpha(AnimationHelper::lerpNoClamp(0, target, c)); },
        [this, completion = std::move(completion)] {
            setFadedAlpha(startingAlpha);
            finishEntry(completion, showPosition);
        });
}

void PanelMover::finishEntry(Completion completion, Vector3 end) {
    // Set before the message and the completion, so both find the panel in and may start its exit.
    panelIsIn = true;
    place(end);
    announce("panelDidMoveIn");
    if (completion) completion();
}

// ---- Exit --------------------------------------------------------------------------------------

void PanelMover::movePanelOut() { movePanelOut(nullptr); }

void PanelMover::movePanelOut(Completion completion) {
    // An inactive panel ends the request here, without calling the completion or using up a
    // suppression.
    if (!sceneObject().isActiveInHierarchy()) return;
    if (willSuppressMoveOut()) return;
    onTheWayOut = true;
    stopTweens();
    findRects();
    if (moveOutTransitionType == PanelTransitionType::fadeIn)
        fadeOut(std::move(completion));
    else
        slideOut(std::move(completion));
}

void PanelMover::movePanelOutIfItIsntAlready() {
    // A panel still entering is not in yet and is left to arrive. One already leaving still counts
    // as in, so its exit starts afresh.
    if (panelIsIn) movePanelOut();
}

void PanelMover::slideOut(Completion completion) {
    announce("panelWillMoveOut");
    // Starting from the present place lets an entry cut short turn round without a jump.
    const Vector3 start = transform().localPosition();
    const Vector3 end = offscreenPosition(moveOutTransitionType);
    SoundController::playSoundEvent(moveOutSound);
    startTween(
        easeOut, moveOutCurve,
        [this, start, end](float c) { place(AnimationHelper::lerpNoClamp(start, end, c)); },
        [this, end, completion = std::move(completion)] {
            place(end);
            announce("panelDidMoveOut");
            // Changed after the message, so panelDidMoveOut handlers still see onTheWayOut set
            // here; fadeOut() clears the flags first.
            panelIsIn = false;
            onTheWayOut = false;
            if (completion) completion();
            // Last, so that the message and the completion run while the object is still active.
            sceneObject().setActive(false);
        });
}

void PanelMover::fadeOut(Completion completion) {
    announce("panelWillMoveOut");
    // Fades from the full starting alpha at the show position, however far an interrupted entry
    // had come.
    setFadedAlpha(startingAlpha);
    place(showPosition);
    SoundController::playSoundEvent(moveOutSound);
    const float from = startingAlpha;
    startTween(
        easeOut, moveOutCurve,
        [this, from](float c) { setFadedAlpha(AnimationHelper::lerpNoClamp(from, 0, c)); },
        [this, completion = std::move(completion)] {
            panelIsIn = false;
            onTheWayOut = false;
            setFadedAlpha(0);
            // Moved away once invisible, to rest where a slide would have left it.
            place(offscreenPosition(moveOutTransitionType));
            announce("panelDidMoveOut");
            if (completion) completion();
            sceneObject().setActive(false);
        });
}

// ---- Suppression -------------------------------------------------------------------------------

void PanelMover::suppressNextMoveIn() { lastSuppressMoveInTime = world().time(); }

void PanelMover::suppressNextMoveOut() {
    lastSuppressMoveOutTime = world().time();
    std::vector<PanelMoverFollower*> followers;
    sceneObject().getComponents(followers);
    // Each led panel passes the suppression on to its own followers, so the links must not form a
    // loop.
    for (PanelMoverFollower* follower : followers)
        if (follower->panelToLead) follower->panelToLead->suppressNextMoveOut();
}

bool PanelMover::willSuppressMoveIn() { return entryIsSuppressed(); }

bool PanelMover::willSuppressMoveOut() {
    // The window is half a second: a suppression at 10.0 stops an exit at 10.4, but not one at
    // 10.5.
    if (lastSuppressMoveOutTime > world().time() - 0.5) {
        lastSuppressMoveOutTime = -1;
        // The time is used up, but the frame is remembered so that further exit requests in it are
        // refused too. After a refusal in frame 600, one in frame 601 passes.
        lastSuppressedMoveOutFrame = world().frameCount();
        return true;
    }
    return lastSuppressedMoveOutFrame == world().frameCount();
}

// ---- Places, pictures and tweens ---------------------------------------------------------------

Vector3 PanelMover::offscreenPosition(PanelTransitionType transition) {
    findRects();
    const engine::Rect area = rootCanvas ? rootCanvas->rect() : engine::Rect{};
    // With a canvas 1000 wide and a factor of 2, a sideways panel rests at x = 2000 or -2000 and
    // keeps its y.
    const float w = area.width * offscreenDistanceFactor;
    const float h = area.height * offscreenDistanceFactor;
    switch (transition) {
        case PanelTransitionType::fromTop:
            return {showPosition.x, h, showPosition.z};
        case PanelTransitionType::fromBottom:
            return {showPosition.x, -h, showPosition.z};
        case PanelTransitionType::fromLeft:
            return {-w, showPosition.y, showPosition.z};
        // Takes fromRight, and also `none` and fadeIn, which name no side.
        default:
            return {w, showPosition.y, showPosition.z};
    }
}

void PanelMover::grabShowPosition() { showPosition = transform().localPosition(); }

void PanelMover::findRootCanvas() {
    // The walk goes on past the first canvas, so the topmost one wins over any nested between.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (t->sceneObject().getComponent<engine::ui::Canvas>())
            rootCanvas = t->sceneObject().getComponent<engine::ui::RectTransform>();
}

void PanelMover::findRects() {
    // Both are looked up once and kept; a root canvas not found is sought again at the next call.
    if (!rectTransform) rectTransform = getComponent<engine::ui::RectTransform>();
    if (!rootCanvas) findRootCanvas();
}

void PanelMover::stopTweens() {
    if (tween_) stopRoutine(tween_);
    // Emptied so that isEntering() and the next stop do not go by a finished routine.
    tween_ = {};
}

void PanelMover::startTween(float duration, AnimationCurveType curve, AnimationHelper::LerpAction step,
                            AnimationHelper::Completion completion) {
    // Storing the new handle drops the old one, so callers run stopTweens() first; a tween left
    // running could no longer be stopped from here.
    tween_ = AnimationHelper::lerpMe(this, duration, std::move(step), std::move(completion),
                                     AnimationHelper::Instance()->curveWithType(curve));
}

void PanelMover::announce(const char* message) { sceneObject().broadcastMessage(message); }

void PanelMover::place(Vector3 position) { transform().setLocalPosition(position); }

engine::ui::Graphic* PanelMover::graphic() const { return getComponent<engine::ui::Graphic>(); }

float PanelMover::fadedAlpha() const {
    if (canvasGroup) return canvasGroup->alpha;
    auto* picture = graphic();
    return picture ? picture->color.a : 0;
}

void PanelMover::setFadedAlpha(float alpha) {
    // With neither a group nor a graphic this does nothing, and a fade changes only the panel's
    // place and state.
    if (canvasGroup) {
        canvasGroup->alpha = alpha;
    } else if (auto* picture = graphic()) {
        picture->color.a = alpha;
    }
}

}  // namespace zorbly
