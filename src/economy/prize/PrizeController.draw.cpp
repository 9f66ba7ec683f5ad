/*
 * Runs a draw from the payment to the claw's return with the box. A purchase checks the funds,
 * takes the price and hides the panels before `pickAndUnlock`; the video and unlock routes arrive
 * there without paying. From then on the claw swings through timed callbacks, each starting the
 * next, until a tap or the last swing calls `activateClawDownMovement`. `processingPurchase` holds
 * off a second purchase, and `clawIsActivated` lets one descent start per draw.
 */
#include "economy/prize/PrizeController.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.shared.hpp"
#include "economy/prize/PrizeMachineParts.hpp"
#include "economy/shop/NotEnoughCurrencyPanel.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/GameController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;
using Tarnwick::VDebug;
using namespace prize_machine;

namespace {

// Seconds of the claw's moves and pauses.
constexpr float sweepStartDelay = 0.5f;
constexpr float moveTime = 1;
constexpr float pauseTime = 0.25f;
constexpr float clickHalf = 0.4f;
// Counts the moves sideways: middle to one side, across, and back. Without a tap the claw goes
// down after 0.5 + 3 * (1 + 0.25) = 4.25 seconds.
constexpr int sweeps = 3;

// Covers both machines and all three back buttons, so hiding needs no knowledge of how the machine
// was opened. The coin and ticket counters are not listed and stay.
const char* const drawPanels[] = {"PrizeButtons", "GoldPrizeButtons", "PrizeBackButton",
                                  "WinAPrizeBackButton", "WinAPrizeBackButtonToFitout"};

}  // namespace

// ---- Purchase ------------------------------------------------------------------------------------

void PrizeController::purchaseMysteryBoxPressed() {
    VDebug::Log("purchaseMysteryBoxPressed");
    if (processingPurchase) return setTapsShakeOnly();
    // Tested before `processingPurchase` is raised, so a refused press leaves the machine ready
    // for another try.
    if (refuseForLackOfCurrency()) return;
    processingPurchase = true;
    setTapsShakeOnly();
    takePrice();
    hideDrawPanels();
    pickAndUnlock();
}

// The price of this draw: the menu's flags pick the unique or the random variant.
static int drawPrice(bool golden) {
    // Read once for the check and again for the payment, so the menu's flags must not change in
    // between, or the price taken would not be the price checked.
    const MenuController* hub = menu();
    if (golden)
        return EnvironmentController::intForKey(hub && hub->nextGoldPilotUnlockMustBeRandom
                                                    ? "gold mystery box cost random"
                                                    : "gold mystery box cost");
    return EnvironmentController::intForKey(
        hub && hub->nextNormalPilotUnlockMustBeUnique ? "mystery box cost unique" : "mystery box cost");
}

static void showShortage(engine::SceneObject& panel, bool tickets) {
    if (auto* notice = panel.getComponent<NotEnoughCurrencyPanel>()) {
        notice->isGoldenTickets = tickets;
        return notice->showPanels();
    }
    // A plain notice without the panel's own component: it and its dark backdrop by name.
    if (GameController* game = GameController::instance()) {
        game->showPanelWithName(panel.name());
        game->showPanelWithName(tickets ? "darkDropTickets" : "darkDrop");
    }
}

bool PrizeController::refuseForLackOfCurrency() {
    const int price = drawPrice(isGoldenTicketMachine);
    MenuController* hub = menu();
    if (isGoldenTicketMachine) {
        if (EconomyController::playerGoldenTickets() >= price) return false;
        if (currencyErrorPanel) showShortage(*currencyErrorPanel, true);
        // The refusal also drops the special variant, so the next press is priced by the standard
        // key.
        if (hub) hub->nextGoldPilotUnlockMustBeRandom = false;
        return true;
    }
    const int wallet = EconomyController::playerWallet();
    if (wallet >= price) return false;
    AdNetworkController& ads = AdNetworkController::instance();
    // The video is offered only if its reward lifts the wallet above the price: at a price of 100
    // and a wallet of 60, a reward of 40 is not enough and 41 is.
    const bool offerVideo =
        currencyErrorAdPanel &&
        Tebu3OnlineParameter::GetBool(Tebu3OnlineParameter::VIDEO_WHEN_NOT_ENOUGH_COIN, false) &&
        ads.isVideoAvailable() && wallet + ads.videoRewardAmount() > price;
    engine::SceneObject* panel = offerVideo ? currencyErrorAdPanel.get() : currencyErrorPanel.get();
    if (panel) showShortage(*panel, false);
    if (hub) hub->nextNormalPilotUnlockMustBeUnique = false;
    return true;
}

void PrizeController::takePrice() {
    const int price = drawPrice(isGoldenTicketMachine);
    const MenuController* hub = menu();
    if (isGoldenTicketMachine)
        EconomyController::incrementGoldenTickets(-price, "mysteryBox", true);
    else
        EconomyController::incrementWallet(-price);
    EconomyController::incrementMysteryBoxPurchasedPerSession();
    ZorblyAnalyticsController::log(isGoldenTicketMachine ? "TEBU3_TICKET_PRIZE_SUCCESSED "
                                                         : "TEBU3_COIN_PRIZE_SUCCESSED ");
    if (hub && !hub->nextGoldPilotUnlockMustBeRandom)
        ZorblyAnalyticsController::log("TEBU3_TICKET_PRIZE_NONREPETITIVE ");
    else if (hub && hub->nextNormalPilotUnlockMustBeUnique)
        ZorblyAnalyticsController::log("TEBU3_COIN_PRIZE_NONREPETITIVE ");
}

void PrizeController::hideDrawPanels() {
    GameController* game = GameController::instance();
    if (!game) return;
    for (const char* name : drawPanels) game->hidePanelWithName(name);
}

// A draw without a price: neither the funds check nor `takePrice` runs, and the time of the draw
// is stored in the settings.
void PrizeController::videoMysteryBoxPressed() {
    VDebug::Log("purchaseMysteryBoxPressed");
    if (isGoldenTicketMachine) {
        if (processingPurchase) return setTapsShakeOnly();
        processingPurchase = true;
        setTapsShakeOnly();
    }
    hideDrawPanels();
    pickAndUnlock();
    world().platform().settings->setString("tebu3_last_free_prize", EconomyController::nowText());
}

void PrizeController::showAndUnlockMysteryBox() {
    clawIsActivated = false;
    setTapsShakeOnly();
    showPrizes();
    // Must follow `showPrizes`, which leaves a tap that buys; this call replaces it with the
    // claw's descent.
    pickAndUnlock();
}

void PrizeController::fakeUnlock() {
    AnimationHelper::playAfterDelay(*this, 0.2f, [this] {
        hidePrizes();
        NotificationServer::instance().postNotification("CharacterShouldUnlockNotification");
    });
}

// ---- The claw ------------------------------------------------------------------------------------

engine::Vector3 PrizeController::clawAt(float x) const { return {x, clawMax.y, clawMax.z}; }

// `then` runs a pause after the move has ended, not at its last step, which gives the swings their
// rhythm.
void PrizeController::moveClaw(engine::Vector3 from, engine::Vector3 to, int curve,
                               std::function<void()> then) {
    engine::Ref<engine::SceneObject> theClaw = claw;
    AnimationHelper::lerpMe(
        this, moveTime, sharedCurve(curve),
        [theClaw, from, to](float p) {
            if (theClaw)
                theClaw->transform().setLocalPosition(
                    AnimationHelper::lerpNoClamp(from, to, std::min(p, 1.f)));
        },
        [this, then] { AnimationHelper::playAfterDelay(*this, pauseTime, then); });
}

void PrizeController::pickAndUnlock() {
    play(activateSoundEvent);
    // Cleared before the tap and the swing are armed, since both return at once while it is true.
    clawIsActivated = false;
    setTapAction([this] { activateClawDownMovement(); });
    if (buttonAnimator) buttonAnimator->startAnimation();
    invoke("moveLeftAndRight", sweepStartDelay);
}

void PrizeController::moveLeftAndRight() {
    // A tap in the half second before the first swing drops the claw from the middle, and this
    // start then has nothing left to do.
    if (clawIsActivated) return;
    const float side = world().random().value() > 0.5f ? -clawXOffset : clawXOffset;
    clickClaw();
    slewCount = sweeps;
    play(moveSoundEvent);
    moveClaw(clawMax, clawAt(side), easeIn, [this, side] { slew(side, -side); });
}

void PrizeController::slew(float startX, float endX) {
    if (clawIsActivated) return;
    --slewCount;
    clickClaw();
    // The count goes 3, 2, 1 through the swings; reaching 0 sends the claw down without a tap.
    if (slewCount <= 0) return activateClawDownMovement();
    play(moveSoundEvent);
    // The ends change places for the next call: a swing from 0.5 to -0.5 is followed by one from
    // -0.5 to 0.5.
    moveClaw(clawAt(startX), clawAt(endX), easeIn, [this, startX, endX] { slew(endX, startX); });
}

void PrizeController::clickClaw() {
    if (clawAnimator) clawAnimator->showFrame(1);
    play(clickSoundEvent);
    AnimationHelper::playAfterDelay(*this, clickHalf, [this] {
        play(clickSoundEvent);
        if (clawAnimator) clawAnimator->showFrame(0);
    });
}

void PrizeController::activateClawDownMovement() {
    // A tap and the last swing can both arrive here; the later one is ignored.
    if (clawIsActivated) return;
    clawIsActivated = true;
    // Ends the running swing, which would otherwise pull the claw sideways during the descent. It
    // stands before `clickClaw` and `grabPrize` because they start timed steps of their own.
    stopAllRoutines();
    clickClaw();
    setTapsShakeOnly();
    grabPrize();
}

void PrizeController::grabPrize() {
    if (pickedCollider) pickedCollider->setEnabled(true);
    play(moveDownSoundEvent);
    // The claw goes down where it hangs: stopped at x 0.2 it keeps 0.2 and takes only height and
    // depth from `clawMin`.
    const float x = claw->transform().localPosition().x;
    const engine::Vector3 top{x, clawMax.y, clawMax.z};
    const engine::Vector3 bottom{x, clawMin.y, clawMin.z};
    moveClaw(top, bottom, easeInEaseOut, [this, bottom] {
        if (clawAnimator) {
            clawAnimator->stopAnimation();
            clawAnimator->showFrame(0);
        }
        // The box is put in place before it is shown, so it never appears where the last draw left
        // it.
        boxReset();
        boxHolder->setActive(true);
        // The way up ends at `clawMax`, so the claw also moves back to the middle before the box
        // bursts.
        moveClaw(bottom, clawMax, easeInEaseOut, [this] { showMysteryBoxExplode(); });
    });
}

}  // namespace zorbly
