/*
 * Sets the stage of the prize machines: what is visible, where claw, box and machine stand, and
 * what a tap does. The coin and the golden-ticket machine each enter themselves in a per-world
 * record on waking. The paid entrances run through `showWithPanels` and `showPrizes`, which leave
 * a tap that buys. On the choice screen `WaitForChoice` leaves a tap that picks the machine
 * instead, and `AutoPick` sets the stage and buys at once. `showStage`, `reset` and the two tap
 * setters are the shared steps, and `hidePrizes` takes the stage down again.
 */
#include "economy/prize/PrizeController.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "economy/prize/PrizeController.shared.hpp"
#include "economy/prize/PrizeMachineChoice.hpp"
#include "economy/prize/PrizeMachineParts.hpp"
#include "economy/shop/EconomyWidgets.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/BackgroundTileAnimator.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/PartyParticles.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "ui/menus/MenuController.hpp"

ENGINE_REGISTER(zorbly::PrizeController);

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;
using Tarnwick::VDebug;
using namespace prize_machine;

namespace {

// Shared by both machines of a world: one slot for each kind, and one flag that is not kept per
// machine.
struct Machines {
    engine::Ref<PrizeController> coin, golden;
    bool visitedFromCarousel = false;
};
const engine::PerWorld<Machines> machines;

constexpr float panelDelay = 0.1f;  // seconds before the machine's panels move in

void moveOutAllPanels() {
    if (GameController* game = GameController::instance()) game->moveOutAllPanels();
}

}  // namespace

// The strings are names in their own right: `pickAndUnlock` starts "moveLeftAndRight" through
// `invoke` with the same text, so the two must change together. The fields marked required are
// used without a null check, while optional ones such as `tapControl` and `clawAnimator` are
// tested first. A new field that is used unchecked needs the mark as well.
void PrizeController::describe(engine::Type<PrizeController>& type) {
    type.field<&PrizeController::isGoldenTicketMachine>("isGoldenTicketMachine")
        .field<&PrizeController::prizeCamera>("prizeCamera", engine::required)
        .field<&PrizeController::prizeContainer>("prizeContainer", engine::required)
        .field<&PrizeController::boxesContainer>("boxesContainer", engine::required)
        .field<&PrizeController::background>("background")
        .field<&PrizeController::partyExplosions>("partyExplosions")
        .field<&PrizeController::confettiCloudExplosion>("confettiCloudExplosion")
        .field<&PrizeController::clawAnimator>("clawAnimator")
        .field<&PrizeController::buttonAnimator>("buttonAnimator")
        .field<&PrizeController::mysteryBoxPurchasePrice>("mysteryBoxPurchasePrice")
        .field<&PrizeController::choicePurchasePrice>("choicePurchasePrice")
        .field<&PrizeController::choiceButton>("choiceButton")
        .field<&PrizeController::claw>("claw", engine::required)
        .field<&PrizeController::clawMax>("clawMax")
        .field<&PrizeController::clawXOffset>("clawXOffset")
        .field<&PrizeController::clawMin>("clawMin")
        .field<&PrizeController::boxHolder>("boxHolder", engine::required)
        .field<&PrizeController::boxResetPosition>("boxResetPosition", engine::required)
        .field<&PrizeController::boxExplosionPosition>("boxExplosionPosition", engine::required)
        .field<&PrizeController::machineChoicePosition>("machineChoicePosition")
        .field<&PrizeController::choiceMovementDuration>("choiceMovementDuration")
        .field<&PrizeController::choiceMoveTransform>("choiceMoveTransform")
        .field<&PrizeController::machineScaler>("machineScaler", engine::required)
        .field<&PrizeController::machineResetScale>("machineResetScale")
        .field<&PrizeController::machineExplosionScale>("machineExplosionScale")
        .field<&PrizeController::pickedCollider>("pickedCollider")
        .field<&PrizeController::moveSoundEvent>("moveSoundEvent")
        .field<&PrizeController::moveDownSoundEvent>("moveDownSoundEvent")
        .field<&PrizeController::clickSoundEvent>("clickSoundEvent")
        .field<&PrizeController::activateSoundEvent>("activateSoundEvent")
        .field<&PrizeController::boxExpandSoundEvent>("boxExpandSoundEvent")
        .field<&PrizeController::boxEplodeSoundEvent>("boxEplodeSoundEvent")
        .field<&PrizeController::coinReturn>("coinReturn")
        .field<&PrizeController::tapControl>("tapControl")
        .field<&PrizeController::currencyErrorPanel>("currencyErrorPanel")
        .field<&PrizeController::currencyErrorAdPanel>("currencyErrorAdPanel")
        .field<&PrizeController::coinExplodeOverlay>("coinExplodeOverlay")
        .operation<&PrizeController::winAPrizeWasPressed>("winAPrizeWasPressed")
        .operation<&PrizeController::winAPrizeWasPressedFromFitout>("winAPrizeWasPressedFromFitout")
        .operation<&PrizeController::showForPurchaseFromVendingList>("showForPurchaseFromVendingList")
        .operation<&PrizeController::showWithPanels>("showWithPanels")
        .operation<&PrizeController::showPrizes>("showPrizes")
        .operation<&PrizeController::UpdatePriceLabels>("UpdatePriceLabels")
        .operation<&PrizeController::reset>("reset")
        .operation<&PrizeController::hidePrizes>("hidePrizes")
        .operation<&PrizeController::prizeBackButtonPressed>("prizeBackButtonPressed")
        .operation<&PrizeController::purchaseMysteryBoxPressed>("purchaseMysteryBoxPressed")
        .operation<&PrizeController::videoMysteryBoxPressed>("videoMysteryBoxPressed")
        .operation<&PrizeController::showAndUnlockMysteryBox>("showAndUnlockMysteryBox")
        .operation<&PrizeController::fakeUnlock>("fakeUnlock")
        .operation<&PrizeController::WaitForChoice>("WaitForChoice")
        .operation<&PrizeController::StopWaiting>("StopWaiting")
        .operation<&PrizeController::AutoPick>("AutoPick")
        .operation<&PrizeController::startExplosionParticles>("startExplosionParticles")
        .operation<&PrizeController::startConfettiCloud>("startConfettiCloud")
        .operation<&PrizeController::showSecretUnlock>("showSecretUnlock")
        .operation<&PrizeController::showNewUnlock>("showNewUnlock")
        .operation<&PrizeController::showInEditor>("showInEditor")
        .operation<&PrizeController::showMysteryBoxInEditor>("showMysteryBoxInEditor")
        .operation<&PrizeController::hideInEditor>("hideInEditor")
        .operation<&PrizeController::moveToLeftSide>("moveToLeftSide")
        .operation<&PrizeController::moveToCenter>("moveToCenter")
        .operation<&PrizeController::moveToRightSide>("moveToRightSide")
        .operation<&PrizeController::moveToDownCenter>("moveToDownCenter")
        .operation<&PrizeController::machineToEnd>("machineToEnd")
        .operation<&PrizeController::boxToEnd>("boxToEnd")
        .operation<&PrizeController::moveLeftAndRight>("moveLeftAndRight")
        .operation<&PrizeController::unlockStep4>("unlockStep4");
}

// Null until a coin machine has woken, and again once the registered one is destroyed; callers
// have to check.
PrizeController* PrizeController::coinMachine() { return machines->coin.get(); }
PrizeController* PrizeController::goldenTicketMachine() { return machines->golden.get(); }
// Hands out the flag itself, so callers can write it as well as read it.
bool& PrizeController::visitedPrizesFromCarousel() { return machines->visitedFromCarousel; }

// ---- Life ----------------------------------------------------------------------------------------

void PrizeController::awake() {
    (isGoldenTicketMachine ? machines->golden : machines->coin) = this;
    // Both positions are taken once, on waking, and later resets and moves go back to them, so
    // moving this object afterwards does not shift the machine's place. Without a
    // `machineChoicePosition` the two are equal, and `MoveToNormalPosition` covers no distance.
    displayPosition = transform().position();
    choicePosition = machineChoicePosition ? machineChoicePosition->transform().position() : displayPosition;
}

// The machine begins hidden, touch area included; `showStage` or `WaitForChoice` brings it out.
void PrizeController::start() {
    prizeCamera->setEnabled(false);
    boxesContainer->setActive(false);
    prizeContainer->setActive(false);
    setActive(background, false);
    if (tapControl) tapControl->sceneObject().setActive(false);
}

void PrizeController::onDestroy() {
    // The slot is worked out from `isGoldenTicketMachine` a second time, so the flag must not
    // change after `awake`.
    engine::Ref<PrizeController>& slot = isGoldenTicketMachine ? machines->golden : machines->coin;
    // A later machine of the same kind takes over the slot in `awake`. The check keeps the
    // destruction of the earlier one from clearing the newcomer's entry.
    if (slot.get() == this) slot = nullptr;
}

// ---- Opening -------------------------------------------------------------------------------------

void PrizeController::showPanelsAfter(std::initializer_list<const char*> names, float delay) {
    // Without a game controller the stage still opens, only without its panels.
    GameController* game = GameController::instance();
    if (!game) return;
    for (const char* name : names) game->showPanelWithName(name, delay);
}

void PrizeController::winAPrizeWasPressed() {
    // Comes before the back button is asked for, because it begins by moving out the panels on
    // screen. The three entrances differ in the back button they request.
    showWithPanels();
    showPanelsAfter({"WinAPrizeBackButton"}, panelDelay);
}

void PrizeController::winAPrizeWasPressedFromFitout() {
    showWithPanels();
    showPanelsAfter({"WinAPrizeBackButtonToFitout"}, panelDelay);
}

void PrizeController::showForPurchaseFromVendingList() {
    // Of the three button entrances, this is the one that raises the carousel flag; the two above
    // leave it as it was.
    visitedPrizesFromCarousel() = true;
    showWithPanels();
    showPanelsAfter({"PrizeBackButton"}, panelDelay);
}

// The order matters: `showPrizes` first clears the old panels, and the price labels are filled in
// before the button panels are asked for, so the buttons come in with current prices.
void PrizeController::showWithPanels() {
    VDebug::Log("[PRIZES] Showing with panels... (" + sceneObject().name() + ")");
    showPrizes();
    NotificationServer::instance().postNotification("SpecialPanelsOverlayShouldHideNotification");
    UpdatePriceLabels();
    showPanelsAfter(
        {"CoinsPanel", "TicketsPanel", isGoldenTicketMachine ? "GoldPrizeButtons" : "PrizeButtons"},
        panelDelay);
}

void PrizeController::showPrizes() {
    VDebug::Log("[PRIZES] Showing... (" + sceneObject().name() + ")");
    moveOutAllPanels();
    resetCoinReturn();
    // Left true by the last descent. While it is true, both the swing and the descent return at
    // once.
    clawIsActivated = false;
    // The first of the tap's three meanings: buy now, only shake once the purchase is accepted,
    // then drop the claw when `pickAndUnlock` has armed it.
    setTapAction([this] { purchaseMysteryBoxPressed(); });
    showStage(false);
    // An earlier draw may have left the machine scaled or the box moved; both go back to their
    // starting places.
    reset();
    boxHolder->setActive(false);
}

// The object and its tap component are both optional, and without either there is nothing to
// reset.
void PrizeController::resetCoinReturn() {
    if (!coinReturn) return;
    if (auto* button = coinReturn->getComponent<CoinReturnTapController>()) button->reset();
}

// The stage as it stands before a draw: boxes in their pile, the claw at rest and open.
void PrizeController::showStage(bool withCollider) {
    boxHolder->setActive(false);
    // The opening paths here pass false; `grabPrize` turns the collider on when the claw goes
    // down.
    if (pickedCollider) pickedCollider->setEnabled(withCollider);
    prizeContainer->setActive(true);
    prizeCamera->setEnabled(true);
    boxesContainer->setActive(true);
    boxesContainer->broadcastMessage("resetTransform");
    setActive(background, true);
    if (background) BackgroundTileAnimator::fitAllIn(*background);
    // The tap setters change only what a tap does, so the touch area has to be switched on
    // separately, here and in `WaitForChoice`.
    if (tapControl) tapControl->sceneObject().setActive(true);
    putClawAtRest();
}

// `clawMax` is the raised middle position, from which the first swing starts and to which the claw
// returns with the box. The button stays on its first frame until `pickAndUnlock` starts its
// animation.
void PrizeController::putClawAtRest() {
    claw->transform().setLocalPosition(clawMax);
    if (clawAnimator) clawAnimator->startAnimation();
    if (buttonAnimator) {
        buttonAnimator->stopAnimation();
        buttonAnimator->showFrame(0);
    }
}

void PrizeController::UpdatePriceLabels() {
    // The labels carry the standard price of the machine's kind; `drawPrice` reads another key
    // when the menu's flag for that kind is set.
    const std::string price = std::to_string(EnvironmentController::intForKey(
        isGoldenTicketMachine ? "gold mystery box cost" : "mystery box cost"));
    if (mysteryBoxPurchasePrice) mysteryBoxPurchasePrice->setText(price);
    if (choicePurchasePrice) choicePurchasePrice->setText(price);
}

void PrizeController::reset() {
    machineReset();
    boxReset();
}

// Undoes both a change of scale and a shift: a `machineResetScale` of 2 gives (2, 2, 2), and the
// position is the one recorded in `awake`.
void PrizeController::machineReset() {
    machineScaler->transform().setLocalScale(engine::Vector3{1, 1, 1} * machineResetScale);
    machineScaler->transform().setPosition(displayPosition);
}

// Copies the position in world space but the scale relative to the parent, so the two objects look
// equally large only if their parents are scaled alike.
void PrizeController::boxReset() {
    boxHolder->transform().setPosition(boxResetPosition->transform().position());
    boxHolder->transform().setLocalScale(boxResetPosition->transform().localScale());
}

void PrizeController::hidePrizes() {
    VDebug::Log("[PRIZES] Hiding... (" + sceneObject().name() + ")");
    // The purchase or choice action goes first, so that a hidden machine keeps no callback that
    // could start a draw.
    setTapsShakeOnly();
    prizeCamera->setEnabled(false);
    boxesContainer->setActive(false);
    prizeContainer->setActive(false);
    setActive(background, false);
    // The touch area lies over the menus: away with the machine, so that it takes no taps meant
    // for the screens behind.
    if (tapControl) tapControl->sceneObject().setActive(false);
    // Of the panels, just the choice buttons are sent away here; a draw removes the purchase and
    // back buttons itself in `hideDrawPanels`.
    if (GameController* game = GameController::instance()) game->hidePanelWithName("PrizeChoiceButtons");
}

void PrizeController::prizeBackButtonPressed() {
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
}

// ---- Taps ----------------------------------------------------------------------------------------

void PrizeController::setTapAction(std::function<void()> action) {
    // Action and shake flag are set as a pair: a tap either runs something or shakes the machine.
    // `setTapsShakeOnly` is the other half. Without a touch area both do nothing.
    if (!tapControl) return;
    tapControl->tapAction = std::move(action);
    tapControl->shakeOnTap = false;
}

// Used while a draw is under way: with the action gone, a second tap cannot buy again or send the
// claw down twice.
void PrizeController::setTapsShakeOnly() {
    if (!tapControl) return;
    tapControl->tapAction = nullptr;
    tapControl->shakeOnTap = true;
}

// ---- The choice screen ---------------------------------------------------------------------------

void PrizeController::WaitForChoice() {
    VDebug::Log("[PRIZES] Waiting for choice... (" + sceneObject().name() + ")");
    boxReset();
    machineReset();
    // Follows `machineReset`, which puts the scaler at `displayPosition` in world space. Were the
    // order reversed, a scaler placed below this object would be pulled back out of its choice
    // position.
    if (choiceMoveTransform) choiceMoveTransform->transform().setPosition(choicePosition);
    // Unlike `showStage`, this path leaves the machine's camera and background as they are.
    prizeContainer->setActive(true);
    VDebug::Log(sceneObject().name() + " setting tap action to ChooseMachine()");
    if (tapControl) tapControl->sceneObject().setActive(true);
    // Replaces the purchase action: here a tap costs nothing and only tells the choice screen
    // which machine was meant.
    setTapAction([this] {
        if (PrizeMachineChoice* choice = PrizeMachineChoice::instance()) choice->ChooseMachine(this);
    });
    boxesContainer->setActive(true);
    boxesContainer->broadcastMessage("resetTransform");
    putClawAtRest();
}

void PrizeController::StopWaiting() {
    VDebug::Log("[PRIZES] Stop waiting... (" + sceneObject().name() + ")");
    if (choiceMoveTransform) choiceMoveTransform->transform().setPosition(displayPosition);
    prizeContainer->setActive(false);
    // The shake flag is left as it was. After `WaitForChoice` it is false, so a tap then does
    // nothing at all.
    if (tapControl) tapControl->tapAction = nullptr;
}

void PrizeController::MoveToNormalPosition(std::function<void()> completionAction) {
    VDebug::Log("[PRIZES] Moving to normal position... (" + sceneObject().name() + ")");
    // The animation holds its own reference and copies of both ends, and tests the reference at
    // each step in case the object goes away. With no such object nothing moves, but the time
    // still runs and `completionAction` is still handed on.
    engine::Ref<engine::SceneObject> mover = choiceMoveTransform;
    const engine::Vector3 from = choicePosition, to = displayPosition;
    AnimationHelper::lerpMe(
        this, choiceMovementDuration, sharedCurve(easeOut),
        [mover, from, to](float p) {
            // Progress is capped at 1 because the interpolation does not clamp: from x 4 to x 0, a
            // progress of 1.05 would end at -0.2.
            if (mover)
                mover->transform().setPosition(AnimationHelper::lerpNoClamp(from, to, std::min(p, 1.f)));
        },
        std::move(completionAction));
}

// The stage without the rest of `showPrizes`: no panels are moved out, no tap buys, and the scale
// and position of the machine are not reset.
void PrizeController::showPrizesForAutoPick() {
    resetCoinReturn();
    clawIsActivated = false;
    setTapsShakeOnly();
    showStage(false);
}

void PrizeController::AutoPick() {
    visitedPrizesFromCarousel() = true;
    // Has to come before the purchase, which ends by giving the tap the claw's descent; run
    // afterwards, it would put the shake back. If the purchase is refused, the stage stays up and
    // taps only shake.
    showPrizesForAutoPick();
    purchaseMysteryBoxPressed();
}

// ---- Authoring previews --------------------------------------------------------------------------

void PrizeController::showInEditor() {
    showMysteryBoxInEditor();
    if (clawAnimator) clawAnimator->showFrame(0);
}

// Shows the stage without touching the claw, the pile of boxes or the touch area, so a preview
// keeps the claw where the move operations below have put it.
void PrizeController::showMysteryBoxInEditor() {
    prizeContainer->setActive(true);
    boxesContainer->setActive(true);
    prizeCamera->setEnabled(true);
    setActive(background, true);
    if (background) BackgroundTileAnimator::fitAllIn(*background);
    reset();
}

void PrizeController::hideInEditor() {
    prizeCamera->setEnabled(false);
    prizeContainer->setActive(false);
    boxesContainer->setActive(false);
    setActive(background, false);
}

// The offset is the x itself and is not added to that of `clawMax`; height and depth come from
// `clawMax`. With `clawMax` (0, 2, 1) and an offset of 0.5, left is (-0.5, 2, 1) and right is
// (0.5, 2, 1).
void PrizeController::moveToLeftSide() { claw->transform().setLocalPosition(clawAt(-clawXOffset)); }
void PrizeController::moveToCenter() { claw->transform().setLocalPosition(clawMax); }
void PrizeController::moveToRightSide() { claw->transform().setLocalPosition(clawAt(clawXOffset)); }
void PrizeController::moveToDownCenter() { claw->transform().setLocalPosition(clawMin); }

// Changes the scale alone; `machineReset` brings it back.
void PrizeController::machineToEnd() {
    machineScaler->transform().setLocalScale(engine::Vector3{1, 1, 1} * machineExplosionScale);
}

// Shows the box at the place of its explosion but in its resting scale, and `boxReset` undoes it.
void PrizeController::boxToEnd() {
    boxHolder->transform().setPosition(boxExplosionPosition->transform().position());
    boxHolder->transform().setLocalScale(boxResetPosition->transform().localScale());
}

}  // namespace zorbly
