#include "economy/prize/PrizeController.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "economy/prize/PrizeMachineChoice.hpp"
#include "economy/prize/PrizeMachineParts.hpp"
#include "economy/shop/EconomyWidgets.hpp"
#include "economy/shop/NotEnoughCurrencyPanel.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/PartyParticles.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "services/time/CloudTime.hpp"
#include "ui/GameLink.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

ENGINE_REGISTER(zorbly::PrizeController);

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {

struct Machines {
    engine::Ref<PrizeController> coin, golden;
    bool visitedFromCarousel = false;
};
const engine::PerWorld<Machines> machines;

// Seconds of the claw's moves and pauses.
constexpr float sweepStartDelay = 0.5f;
constexpr float moveTime = 1;
constexpr float pauseTime = 0.25f;
constexpr float clickHalf = 0.4f;
constexpr float explodeTime = 0.9f;
constexpr float particlesAfter = 0.7f;
constexpr float step4After = 1;
constexpr float duplicateCheckAfter = 0.5f;
constexpr float ticketBannerTime = 2;
constexpr float saveAfterConsolation = 5;
constexpr float confettiDeactivateDelay = 3.25f;
constexpr float announceDelay = 0.25f;
constexpr float panelDelay = 0.1f;
constexpr int sweeps = 3;

enum Curve { easeIn, easeOut, easeInEaseOut };

const engine::AnimationCurve& sharedCurve(int curve) {
    static const engine::AnimationCurve linearFallback = engine::AnimationCurve::linear(0, 0, 1, 1);
    const engine::Ref<AnimationHelper> helper = AnimationHelper::instance();
    if (!helper) return linearFallback;
    switch (curve) {
        case easeIn:
            return helper->easeIn;
        case easeOut:
            return helper->easeOut;
        default:
            return helper->easeInEaseOut;
    }
}

const char* const drawPanels[] = {"PrizeButtons", "GoldPrizeButtons", "PrizeBackButton",
                                  "WinAPrizeBackButton", "WinAPrizeBackButtonToFitout"};

void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

void logEvent(std::string_view name) {
    if (ZorblyAnalyticsController* analytics = ZorblyAnalyticsController::instance())
        analytics->logEventTebu3(name);
}

void play(SoundEventType sound) { SoundController::playSoundEvent(sound); }

MenuController* menu() { return MenuController::instance(); }

void moveOutAllPanels() {
    if (GameController* game = GameController::instance()) game->moveOutAllPanels();
}

}  // namespace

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

PrizeController* PrizeController::coinMachine() { return machines->coin.get(); }
PrizeController* PrizeController::goldenTicketMachine() { return machines->golden.get(); }
bool& PrizeController::visitedPrizesFromCarousel() { return machines->visitedFromCarousel; }

// ---- Life ----------------------------------------------------------------------------------------

void PrizeController::awake() {
    (isGoldenTicketMachine ? machines->golden : machines->coin) = this;
    displayPosition = transform().position();
    choicePosition = machineChoicePosition ? machineChoicePosition->transform().position() : displayPosition;
}

void PrizeController::start() {
    prizeCamera->setEnabled(false);
    boxesContainer->setActive(false);
    prizeContainer->setActive(false);
    setActive(background, false);
    if (tapControl) tapControl->sceneObject().setActive(false);
}

void PrizeController::onDestroy() {
    engine::Ref<PrizeController>& slot = isGoldenTicketMachine ? machines->golden : machines->coin;
    if (slot.get() == this) slot = nullptr;
}

// ---- Opening -------------------------------------------------------------------------------------

void PrizeController::showPanelsAfter(std::initializer_list<const char*> names, float delay) {
    GameController* game = GameController::instance();
    if (!game) return;
    for (const char* name : names) game->showPanelWithName(name, delay);
}

void PrizeController::winAPrizeWasPressed() {
    showWithPanels();
    showPanelsAfter({"WinAPrizeBackButton"}, panelDelay);
}

void PrizeController::winAPrizeWasPressedFromFitout() {
    showWithPanels();
    showPanelsAfter({"WinAPrizeBackButtonToFitout"}, panelDelay);
}

void PrizeController::showForPurchaseFromVendingList() {
    visitedPrizesFromCarousel() = true;
    showWithPanels();
    showPanelsAfter({"PrizeBackButton"}, panelDelay);
}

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
    clawIsActivated = false;
    setTapAction([this] { purchaseMysteryBoxPressed(); });
    showStage(false);
    reset();
    boxHolder->setActive(false);
}

void PrizeController::resetCoinReturn() {
    if (!coinReturn) return;
    if (auto* button = coinReturn->getComponent<CoinReturnTapController>()) button->reset();
}

// The stage as it stands before a draw: boxes in their pile, the claw at rest and open.
void PrizeController::showStage(bool withCollider) {
    boxHolder->setActive(false);
    if (pickedCollider) pickedCollider->setEnabled(withCollider);
    prizeContainer->setActive(true);
    prizeCamera->setEnabled(true);
    boxesContainer->setActive(true);
    boxesContainer->broadcastMessage("resetTransform");
    setActive(background, true);
    if (background) background->broadcastMessage("fitToCamera");
    if (tapControl) tapControl->sceneObject().setActive(true);
    putClawAtRest();
}

void PrizeController::putClawAtRest() {
    claw->transform().setLocalPosition(clawMax);
    if (clawAnimator) clawAnimator->startAnimation();
    if (buttonAnimator) {
        buttonAnimator->stopAnimation();
        buttonAnimator->showFrame(0);
    }
}

void PrizeController::UpdatePriceLabels() {
    const std::string price = std::to_string(EnvironmentController::intForKey(
        isGoldenTicketMachine ? "gold mystery box cost" : "mystery box cost"));
    if (mysteryBoxPurchasePrice) mysteryBoxPurchasePrice->setText(price);
    if (choicePurchasePrice) choicePurchasePrice->setText(price);
}

void PrizeController::reset() {
    machineReset();
    boxReset();
}

void PrizeController::machineReset() {
    machineScaler->transform().setLocalScale(engine::Vector3{1, 1, 1} * machineResetScale);
    machineScaler->transform().setPosition(displayPosition);
}

void PrizeController::boxReset() {
    boxHolder->transform().setPosition(boxResetPosition->transform().position());
    boxHolder->transform().setLocalScale(boxResetPosition->transform().localScale());
}

void PrizeController::hidePrizes() {
    VDebug::Log("[PRIZES] Hiding... (" + sceneObject().name() + ")");
    setTapsShakeOnly();
    prizeCamera->setEnabled(false);
    boxesContainer->setActive(false);
    prizeContainer->setActive(false);
    setActive(background, false);
    // The touch area lies over the menus: away with the machine, so that it takes no taps meant
    // for the screens behind.
    if (tapControl) tapControl->sceneObject().setActive(false);
    if (GameController* game = GameController::instance()) game->hidePanelWithName("PrizeChoiceButtons");
}

void PrizeController::prizeBackButtonPressed() {
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
}

// ---- Taps ----------------------------------------------------------------------------------------

void PrizeController::setTapAction(std::function<void()> action) {
    if (!tapControl) return;
    tapControl->tapAction = std::move(action);
    tapControl->shakeOnTap = false;
}

void PrizeController::setTapsShakeOnly() {
    if (!tapControl) return;
    tapControl->tapAction = nullptr;
    tapControl->shakeOnTap = true;
}

// ---- Purchase ------------------------------------------------------------------------------------

void PrizeController::purchaseMysteryBoxPressed() {
    VDebug::Log("purchaseMysteryBoxPressed");
    if (processingPurchase) return setTapsShakeOnly();
    if (refuseForLackOfCurrency()) return;
    processingPurchase = true;
    setTapsShakeOnly();
    takePrice();
    hideDrawPanels();
    pickAndUnlock();
}

// The price of this draw: the menu's flags pick the unique or the random variant.
static int drawPrice(bool golden) {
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
        if (hub) hub->nextGoldPilotUnlockMustBeRandom = false;
        return true;
    }
    const int wallet = EconomyController::playerWallet();
    if (wallet >= price) return false;
    AdNetworkController& ads = AdNetworkController::instance();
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
    logEvent(isGoldenTicketMachine ? "TEBU3_TICKET_PRIZE_SUCCESSED " : "TEBU3_COIN_PRIZE_SUCCESSED ");
    if (hub && !hub->nextGoldPilotUnlockMustBeRandom)
        logEvent("TEBU3_TICKET_PRIZE_NONREPETITIVE ");
    else if (hub && hub->nextNormalPilotUnlockMustBeUnique)
        logEvent("TEBU3_COIN_PRIZE_NONREPETITIVE ");
}

void PrizeController::hideDrawPanels() {
    GameController* game = GameController::instance();
    if (!game) return;
    for (const char* name : drawPanels) game->hidePanelWithName(name);
}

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
    clawIsActivated = false;
    setTapAction([this] { activateClawDownMovement(); });
    if (buttonAnimator) buttonAnimator->startAnimation();
    invoke("moveLeftAndRight", sweepStartDelay);
}

void PrizeController::moveLeftAndRight() {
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
    if (slewCount <= 0) return activateClawDownMovement();
    play(moveSoundEvent);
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
    if (clawIsActivated) return;
    clawIsActivated = true;
    stopAllRoutines();
    clickClaw();
    setTapsShakeOnly();
    grabPrize();
}

void PrizeController::grabPrize() {
    if (pickedCollider) pickedCollider->setEnabled(true);
    play(moveDownSoundEvent);
    const float x = claw->transform().localPosition().x;
    const engine::Vector3 top{x, clawMax.y, clawMax.z};
    const engine::Vector3 bottom{x, clawMin.y, clawMin.z};
    moveClaw(top, bottom, easeInEaseOut, [this, bottom] {
        if (clawAnimator) {
            clawAnimator->stopAnimation();
            clawAnimator->showFrame(0);
        }
        boxReset();
        boxHolder->setActive(true);
        moveClaw(bottom, clawMax, easeInEaseOut, [this] { showMysteryBoxExplode(); });
    });
}

void PrizeController::showMysteryBoxExplode() {
    boxesContainer->setActive(false);
    play(boxExpandSoundEvent);
    const engine::Vector3 fromPosition = boxResetPosition->transform().position();
    const engine::Vector3 toPosition = boxExplosionPosition->transform().position();
    const engine::Vector3 fromScale = boxResetPosition->transform().localScale();
    const engine::Vector3 toScale = boxExplosionPosition->transform().localScale();
    AnimationHelper::lerpMe(
        this, explodeTime, sharedCurve(easeOut),
        [this, fromPosition, toPosition, fromScale, toScale](float p) {
            const float t = std::min(p, 1.f);
            boxHolder->transform().setPosition(AnimationHelper::lerpNoClamp(fromPosition, toPosition, t));
            boxHolder->transform().setLocalScale(AnimationHelper::lerpNoClamp(fromScale, toScale, t));
            const float scale = AnimationHelper::lerpNoClamp(machineResetScale, machineExplosionScale, t);
            machineScaler->transform().setLocalScale(engine::Vector3{1, 1, 1} * scale);
        },
        [this] { unlockStep3(); });
}

void PrizeController::unlockStep3() {
    boxHolder->sendMessage("shake");
    invoke("startExplosionParticles", particlesAfter);
    invoke("unlockStep4", step4After);
}

void PrizeController::unlockStep4() {
    engine::Ref<engine::SceneObject> box = boxHolder;
    AnimationHelper::playOnNextFrame(*this, [box] { setActive(box, false); });
    hidePrizes();
    if (isGoldenTicketMachine)
        NotificationServer::instance().postNotification("GoldCharacterShouldUnlockNotification", true);
    else
        NotificationServer::instance().postNotification("CharacterShouldUnlockNotification");
    processingPurchase = false;
    GameController* game = GameController::instance();
    if (!game) return;
    engine::Ref<PrizeController> self = this;
    AnimationHelper::playAfterDelay(*game, duplicateCheckAfter, [self] {
        if (self) self->payDuplicateConsolation();
    });
}

// ---- The duplicate's consolation -----------------------------------------------------------------

void PrizeController::payDuplicateConsolation() {
    if (!VendingItemController::lastUnlockWasDuplicate()) return;
    GameController* game = GameController::instance();
    if (isGoldenTicketMachine) {
        const int coins = EnvironmentController::intForKey("coin reward for gold duplicate");
        // Without the gift's burst the coins are paid at once, so that none are lost.
        if (FreeGiftDisplay* gift = world().findObjectOfType<FreeGiftDisplay>()) {
            gift->show(false);
            gift->onlyExplodeCoinsForAdReward(coins);
        } else {
            EconomyController::incrementWallet(coins);
        }
    } else {
        const int tickets = EnvironmentController::intForKey("ticket reward for normal duplicate");
        EconomyController::incrementGoldenTickets(tickets, "dupePilotReward", false);
        if (MenuController* hub = menu()) hub->showFreeTicketMoneyBanner(tickets);
        if (game) {
            AnimationHelper::playAfterDelay(*game, ticketBannerTime, [] {
                if (GameController* g = GameController::instance()) g->hidePanelWithName("FreeTicketMoney");
            });
            game->startRoutine(explodeTickets(tickets));
        }
    }
    if (game) AnimationHelper::playAfterDelay(*game, saveAfterConsolation, [] { EconomyController::save(); });
}

engine::Routine PrizeController::explodeTickets(int count) {
    const auto& burst = EconomyNeighbours::current().showTicketExplosion;
    if (!burst) co_return;
    auto done = std::make_shared<bool>(false);
    engine::Ref<engine::ui::RawImage> overlay = coinExplodeOverlay;
    if (overlay) overlay->sceneObject().setActive(true);
    if (!burst(count, [done] { *done = true; })) {
        if (overlay) overlay->sceneObject().setActive(false);
        co_return;
    }
    if (const BonusCoinExploder* exploder = world().findObjectOfType<BonusCoinExploder>();
        overlay && exploder)
        overlay->texture = exploder->displayTexture.get();
    while (!*done) co_await engine::nextFrame();
    if (overlay) overlay->sceneObject().setActive(false);
}

// ---- Bursts and announcements --------------------------------------------------------------------

void PrizeController::startExplosionParticles() {
    if (partyExplosions.empty()) return;
    if (partyBombIndex >= static_cast<int>(partyExplosions.size())) partyBombIndex = 0;
    if (const auto& burst = partyExplosions[static_cast<std::size_t>(partyBombIndex)])
        burst->explode(boxEplodeSoundEvent);
    ++partyBombIndex;
}

void PrizeController::startConfettiCloud() {
    if (confettiCloudExplosion) confettiCloudExplosion->explode(boxEplodeSoundEvent, confettiDeactivateDelay);
}

void PrizeController::showSecretUnlock(std::string characterID) {
    startExplosionParticles();
    play(SoundEventType::unlockSecretCharacterEvent);
    AnimationHelper::playAfterDelay(*this, announceDelay, [characterID] {
        NotificationServer::instance().postNotification("SecretCharacterShouldUnlockNotification",
                                                        characterID);
    });
}

void PrizeController::showNewUnlock() {
    startExplosionParticles();
    AnimationHelper::playAfterDelay(*this, announceDelay, [] {
        NotificationServer::instance().postNotification("NewCharacterShouldUnlockNotification");
    });
}

// ---- The choice screen ---------------------------------------------------------------------------

void PrizeController::WaitForChoice() {
    VDebug::Log("[PRIZES] Waiting for choice... (" + sceneObject().name() + ")");
    boxReset();
    machineReset();
    if (choiceMoveTransform) choiceMoveTransform->transform().setPosition(choicePosition);
    prizeContainer->setActive(true);
    VDebug::Log(sceneObject().name() + " setting tap action to ChooseMachine()");
    if (tapControl) tapControl->sceneObject().setActive(true);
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
    if (tapControl) tapControl->tapAction = nullptr;
}

void PrizeController::MoveToNormalPosition(std::function<void()> completionAction) {
    VDebug::Log("[PRIZES] Moving to normal position... (" + sceneObject().name() + ")");
    engine::Ref<engine::SceneObject> mover = choiceMoveTransform;
    const engine::Vector3 from = choicePosition, to = displayPosition;
    AnimationHelper::lerpMe(
        this, choiceMovementDuration, sharedCurve(easeOut),
        [mover, from, to](float p) {
            if (mover)
                mover->transform().setPosition(AnimationHelper::lerpNoClamp(from, to, std::min(p, 1.f)));
        },
        std::move(completionAction));
}

void PrizeController::showPrizesForAutoPick() {
    resetCoinReturn();
    clawIsActivated = false;
    setTapsShakeOnly();
    showStage(false);
}

void PrizeController::AutoPick() {
    visitedPrizesFromCarousel() = true;
    showPrizesForAutoPick();
    purchaseMysteryBoxPressed();
}

// ---- Authoring previews --------------------------------------------------------------------------

void PrizeController::showInEditor() {
    showMysteryBoxInEditor();
    if (clawAnimator) clawAnimator->showFrame(0);
}

void PrizeController::showMysteryBoxInEditor() {
    prizeContainer->setActive(true);
    boxesContainer->setActive(true);
    prizeCamera->setEnabled(true);
    setActive(background, true);
    if (background) background->broadcastMessage("fitToCamera");
    reset();
}

void PrizeController::hideInEditor() {
    prizeCamera->setEnabled(false);
    prizeContainer->setActive(false);
    boxesContainer->setActive(false);
    setActive(background, false);
}

void PrizeController::moveToLeftSide() { claw->transform().setLocalPosition(clawAt(-clawXOffset)); }
void PrizeController::moveToCenter() { claw->transform().setLocalPosition(clawMax); }
void PrizeController::moveToRightSide() { claw->transform().setLocalPosition(clawAt(clawXOffset)); }
void PrizeController::moveToDownCenter() { claw->transform().setLocalPosition(clawMin); }

void PrizeController::machineToEnd() {
    machineScaler->transform().setLocalScale(engine::Vector3{1, 1, 1} * machineExplosionScale);
}

void PrizeController::boxToEnd() {
    boxHolder->transform().setPosition(boxExplosionPosition->transform().position());
    boxHolder->transform().setLocalScale(boxResetPosition->transform().localScale());
}

}  // namespace zorbly
