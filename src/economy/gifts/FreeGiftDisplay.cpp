/*
 * Runs the hangar's free gift from closed box to paid coins, the button that leads to it and the
 * game-over offer that points to it, on top of stage helpers that QuestGiftDisplay shares. Opening
 * is a chain of timed calls: activateFreeGift schedules stageOne, which fixes the sum and counts
 * the gift, stageTwo sets off the prize machine's burst, and stageThree starts the award. The
 * amount field carries the sum from stageOne to stageThree. Button and offer share no state with
 * the display; both ask EconomyController whether a gift is available.
 */
#include "economy/gifts/FreeGiftDisplay.hpp"

#include <vector>

#include "config/EnvironmentController.hpp"
#include "economy/bursts/ExplosionControllers.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "engine/render/Animation.hpp"
#include "engine/render/AnimationClip.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/RemoteSettings.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/menus/MenuController.hpp"

ENGINE_REGISTER(zorbly::GiftStage);
ENGINE_REGISTER(zorbly::FreeGiftDisplay);
ENGINE_REGISTER(zorbly::FreeGiftButtonController);
ENGINE_REGISTER(zorbly::FreeGiftOffer);

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

bool startPrizePartyBurst() {
    // The coin claw machine is the prize machine that is not the golden-ticket one.
    std::vector<PrizeController*> machines;
    engine::World::current().findObjectsOfType(machines, true);
    // The first machine that is not the golden-ticket one takes the burst and ends the search.
    for (PrizeController* machine : machines) {
        if (machine->isGoldenTicketMachine) continue;
        machine->startExplosionParticles();
        return true;
    }
    VDebug::LogError("Prizes can't be found");
    return false;
}

// ---- The shared stage -----------------------------------------------------------------------------

void GiftStage::describe(engine::Type<GiftStage>& type) {
    // The animation player is not registered here: each display registers the inherited field
    // under a name of its own.
    type.field<&GiftStage::theCamera>("theCamera")
        .field<&GiftStage::cameraBackground>("cameraBackground")
        .field<&GiftStage::endpoint>("endpoint")
        .field<&GiftStage::coinExplosionController>("coinExplosionController", engine::required);
}

// Plays a clip from its beginning, and does nothing without a player or a clip, so a stage may
// leave clips unset. The clip's name is the key in the player: a clip is added at its first use
// and found by name after that.
void GiftStage::playClip(const engine::Ref<engine::AnimationClip>& clip) {
    if (!animationPlayer || !clip) return;
    if (!animationPlayer->state(clip->name())) animationPlayer->addClip(*clip, clip->name());
    animationPlayer->rewind(clip->name());
    animationPlayer->play(clip->name());
}

void GiftStage::poseAtStart(const engine::Ref<engine::AnimationClip>& clip) {
    if (!animationPlayer || !clip) return;
    playClip(clip);
    // The pose is taken while the clip plays and only then is the clip stopped, so the model holds
    // the first frame.
    animationPlayer->sample();
    animationPlayer->stop();
}

void GiftStage::placeModel(engine::SceneObject& model, float scale) {
    model.transform().setLocalScale({scale, scale, scale});
    // Without an endpoint the model stays where it is and only its scale changes.
    if (endpoint) model.transform().setPosition(endpoint->transform().position());
}

void GiftStage::showCoinLayer(bool show) {
    if (coinExplosionController) coinExplosionController->enableParent(show);
}

// The two amounts are independent: stageThree asks for 50 sprites whatever the gift is worth.
// Without a burst controller this returns before any payment, which is why
// onlyExplodeCoinsForAdReward tests for one and otherwise pays the wallet itself.
void GiftStage::burstAndAward(int burstAmount, int payAmount, engine::Component& host) {
    if (!coinExplosionController) return;
    coinExplosionController->explodeCoins(burstAmount, false, false);
    // The routine belongs to the host, so stopping the host's routines ends the award, and
    // stopping this stage's does not unless it is the host.
    host.startRoutine(coinExplosionController->awardRemainder(payAmount));
}

namespace {
/// Work that must outlive the display runs on the scene's animation host, whose routines, unlike
/// the run controller's, no death or game over stops; then on the run controller; a bare scene
/// has neither.
engine::Component& runHost(engine::Component& fallback) {
    if (AnimationHelper* helper = AnimationHelper::Instance().get()) return *helper;
    GameController* game = GameController::instance();
    // On the fallback the work shares the display's life after all, and the display's next show
    // stops it.
    return game ? static_cast<engine::Component&>(*game) : fallback;
}

MenuController* menus() { return MenuController::instance(); }
}  // namespace

// ---- The free gift --------------------------------------------------------------------------------

void FreeGiftDisplay::describe(engine::Type<FreeGiftDisplay>& type) {
    // The stages and startExplosionParticles are also named as strings in the invoke calls below,
    // so a rename has to change both places.
    type.field<&FreeGiftDisplay::giftBox>("giftBox", engine::required)
        .field<&FreeGiftDisplay::animationPlayer>("freeGiftAnimation")
        .field<&FreeGiftDisplay::resetScale>("resetScale")
        .field<&FreeGiftDisplay::freeGiftBoxStart>("freeGiftBoxStart")
        .field<&FreeGiftDisplay::freeGiftBoxFinished>("freeGiftBoxFinished")
        .field<&FreeGiftDisplay::chunkedLootTable>("chunkedLootTable")
        .field<&FreeGiftDisplay::freeGiftActivateEvent>("freeGiftActivateEvent")
        .field<&FreeGiftDisplay::freeGiftExpandEvent>("freeGiftExpandEvent")
        .field<&FreeGiftDisplay::freeGiftShakeEvent>("freeGiftShakeEvent")
        .field<&FreeGiftDisplay::freeGiftExplodeEvent>("freeGiftExplodeEvent")
        .operation<&FreeGiftDisplay::show>("show")
        .operation<&FreeGiftDisplay::showWithMenuButtons>("showWithMenuButtons")
        .operation<&FreeGiftDisplay::hide>("hide")
        .operation<&FreeGiftDisplay::activateFreeGift>("activateFreeGift")
        // The menus open the gift by this name.
        .operation<&FreeGiftDisplay::activateFreeGift>("openGift")
        .operation<&FreeGiftDisplay::onlyExplodeCoinsForAdReward>("onlyExplodeCoinsForAdReward")
        .operation<&FreeGiftDisplay::startExplosionParticles>("startExplosionParticles")
        .operation<&FreeGiftDisplay::stageOne>("stageOne")
        .operation<&FreeGiftDisplay::stageTwo>("stageTwo")
        .operation<&FreeGiftDisplay::stageThree>("stageThree");
}

// Looks the display up in the current world at each call and keeps no pointer that a change of
// world could leave stale.
FreeGiftDisplay* FreeGiftDisplay::instance() {
    return engine::World::current().findObjectOfType<FreeGiftDisplay>();
}

void FreeGiftDisplay::start() {
    hide();
    if (coinExplosionController) coinExplosionController->setup();
}

// Both modes turn on the camera and the coin layer. True adds the backdrop, the box and the
// activate button; false switches backdrop and box off and leaves the menu's buttons as they are.
void FreeGiftDisplay::show(bool activateMenuController) {
    // Ends what an earlier showing left running on this display, above all the delayed hide of
    // onlyExplodeCoinsForAdReward, which would otherwise put the new showing away.
    stopAllRoutines();
    if (theCamera) theCamera->sceneObject().setActive(true);
    if (cameraBackground) cameraBackground->setActive(activateMenuController);
    if (giftBox) {
        placeModel(*giftBox, resetScale);
        giftBox->setActive(activateMenuController);
    }
    showCoinLayer(true);
    if (activateMenuController) {
        if (MenuController* menu = menus()) {
            if (menu->giftActivateButton) menu->giftActivateButton->setActive(true);
            if (menu->giftContinueButton) menu->giftContinueButton->setActive(false);
        }
        playClip(freeGiftBoxStart);
    }
    if (coinExplosionController) coinExplosionController->reset();
}

// Changes only what is seen: routines go on, and the box object itself stays active behind the
// switched-off camera.
void FreeGiftDisplay::hide() {
    poseAtStart(freeGiftBoxStart);
    if (theCamera) theCamera->sceneObject().setActive(false);
    if (cameraBackground) cameraBackground->setActive(false);
    showCoinLayer(false);
}

// The gift counts as activated at once, half a second before stageOne draws its amount. Both steps
// come before the menu check, so the gift opens without a menu too.
void FreeGiftDisplay::activateFreeGift() {
    SoundController::playSoundEvent(freeGiftActivateEvent);
    invoke("stageOne", 0.5);
    EconomyController::freeGiftDidActivate();
    MenuController* menu = menus();
    if (!menu) return;
    menu->hidePanelWithName("FreeGiftButtons");
    menu->hidePanelWithName("FreeGiftBackButton");
    if (menu->giftActivateButton) menu->giftActivateButton->setActive(false);
    if (menu->giftContinueButton) menu->giftContinueButton->setActive(false);
}

// The first gift and the PC version get the table's number unchanged; otherwise it is scaled and
// rounded up. Each call draws again and may store a new multiplier, so call it once per gift and
// keep the result, as stageOne does.
int FreeGiftDisplay::giftAmount(int collected) {
    int coins = Tarnwick::MathfExtensions::parseInt(
        LootDropTableController::instance().dropChunkedLoot(chunkedLootTable, collected));
    if (collected == 0 || EnvironmentController::isPCversion()) return coins;
    // The multiplier in use is stored each time, so a gift opened without remote settings falls
    // back on the last known value, and on 0.5 when none was ever stored.
    const float stored = EconomyController::playerFloatForKey("free_gift_multiplier", 0.5f);
    const auto& remote = OutsideServices::current().remoteSettings;
    const float multiplier = remote ? remote->getFloat("free_gift_multiplier", stored) : stored;
    EconomyController::setPlayerFloatForKey("free_gift_multiplier", multiplier);
    // The cast drops the fraction before the rounding. A draw of 250 at 0.5 gives 125, then (125 +
    // 49) / 50 = 3 in whole numbers, so 150; a draw of 100 gives 50 and stays 50.
    coins = static_cast<int>(multiplier * static_cast<float>(coins));
    return (coins + 49) / 50 * 50;  // up to a multiple of 50
}

void FreeGiftDisplay::stageOne() {
    SoundController::playSoundEvent(freeGiftExpandEvent);
    // Read once: the draw uses the count before this gift, and that count plus one is stored
    // below. The first gift draws with 0 and leaves 1.
    const int collected = EconomyController::playerIntForKey("freeGiftsCollected", 0);
    amount = giftAmount(collected);
    // The coming balance has to be worked out now, before the award in stageThree starts to raise
    // the wallet.
    if (EconomyController* model = EconomyController::instance())
        model->soonToBeGiftWalletAmount = EconomyController::playerWallet() + amount;
    EconomyController::setPlayerIntForKey("freeGiftsCollected", collected + 1);
    // Sent after the new count is stored, so a listener that reads it finds this gift included.
    Tarnwick::NotificationServer::instance().postNotification("FreeGiftWasCollectedNotification");
    playClip(freeGiftBoxFinished);
    // The next stage starts a quarter of the way into the clip: a clip of 2 s gives a wait of 0.5
    // s. Without a clip the wait is 0 and the chain still goes on.
    invoke("stageTwo", freeGiftBoxFinished ? freeGiftBoxFinished->length() / 4 : 0);
}

void FreeGiftDisplay::stageTwo() {
    SoundController::playSoundEvent(freeGiftShakeEvent);
    // The prize machine's burst comes first and the award follows 0.2 s later.
    invoke("startExplosionParticles", 0.5);
    invoke("stageThree", 0.7);
    SoundController::playSoundEvent(freeGiftShakeEvent);
}

void FreeGiftDisplay::stageThree() {
    SoundController::playSoundEvent(freeGiftExplodeEvent);
    // The award runs on the run controller, so that showing the display again cannot cut it short.
    burstAndAward(50, amount, runHost(*this));
    MenuController* menu = menus();
    if (menu) menu->showFreeGiftMoneyBanner(amount);
    // The callback gets its own copy of the reference instead of this, because it runs on another
    // host and may fire when the display is gone.
    const engine::Ref<engine::SceneObject> box = giftBox;
    AnimationHelper::playOnNextFrame(runHost(*this), [box] {
        if (box) box->setActive(false);
    });
    // The award and the hiding of the box are already under way, so without a menu only the banner
    // and the buttons are missing.
    if (!menu) return;
    if (menu->giftContinueButton) menu->giftContinueButton->setActive(true);
    menu->showPanelWithName("FreeGiftButtons", 1.5f);
}

void FreeGiftDisplay::startExplosionParticles() { startPrizePartyBurst(); }

// Pays outside the staged opening: the sum is taken as given, with no table or multiplier, and no
// gift is counted as collected.
void FreeGiftDisplay::onlyExplodeCoinsForAdReward(int valueToGive) {
    amount = valueToGive;
    SoundController::playSoundEvent(freeGiftExplodeEvent);
    if (MenuController* menu = menus()) menu->showFreeGiftMoneyBanner(valueToGive);
    // The menu is looked up again when the delay ends, since the one present now may be gone by
    // then.
    AnimationHelper::playAfterDelay(runHost(*this), 2, [] {
        if (MenuController* m = menus()) m->hidePanelWithName("FreeGiftMoney");
    });
    // Without a burst to carry them the coins are paid at once rather than lost.
    if (coinExplosionController)
        burstAndAward(50, valueToGive, runHost(*this));
    else
        EconomyController::incrementWallet(valueToGive);
    // Hosted by the display itself, unlike the payment, so that the next show cancels it.
    AnimationHelper::playAfterDelay(*this, 4, [this] { hide(); });
}

// ---- The hangar's gift button ---------------------------------------------------------------------

void FreeGiftButtonController::describe(engine::Type<FreeGiftButtonController>& type) {
    type.field<&FreeGiftButtonController::collectButton>("collectButton")
        .field<&FreeGiftButtonController::timeToGiftLabel>("timeToGiftLabel")
        .field<&FreeGiftButtonController::bonusRoundLabel>("bonusRoundLabel")
        .field<&FreeGiftButtonController::templateKey>("templateKey")
        .field<&FreeGiftButtonController::freeGiftBannerSound>("freeGiftBannerSound")
        .operation<&FreeGiftButtonController::panelWillMoveIn>("panelWillMoveIn")
        .operation<&FreeGiftButtonController::panelDidMoveIn>("panelDidMoveIn")
        .operation<&FreeGiftButtonController::panelWillMoveOut>("panelWillMoveOut");
}

// Swaps the countdown for the collect button, so that one of them shows at a time. The countdown's
// text is written only here and gives the time left as of the last refresh.
void FreeGiftButtonController::refresh() {
    const bool available = EconomyController::freeGiftAvailable();
    if (timeToGiftLabel) timeToGiftLabel->sceneObject().setActive(!available);
    if (collectButton) collectButton->setActive(available);
    if (bonusRoundLabel) bonusRoundLabel->sceneObject().setActive(available);
    if (!available && timeToGiftLabel)
        timeToGiftLabel->setText(
            TextFormat::withNumber(TextFormat::localized(templateKey),
                                   EconomyController::timeToString(EconomyController::timeToNextFreeGift())));
}

void FreeGiftButtonController::panelWillMoveIn() {
    refresh();
    // Drops a banner sound still waiting from an earlier move-in.
    stopAllRoutines();
}

void FreeGiftButtonController::panelDidMoveIn() {
    if (!EconomyController::freeGiftAvailable()) return;
    const SoundEventType sound = freeGiftBannerSound;
    AnimationHelper::playOnNextFrame(*this, [sound] { SoundController::playSoundEvent(sound); });
}

void FreeGiftButtonController::onApplicationPause(bool paused) {
    // The wait may have run out while the game was paused, so availability is checked again on
    // return.
    if (!paused) refresh();
}

// ---- The game-over offer --------------------------------------------------------------------------

void FreeGiftOffer::describe(engine::Type<FreeGiftOffer>&) {}

// With a gift ready the offer insists on being shown while showCount is 0, 1 or 2; after three
// showings without a press it is merely allowed. A press sets the count back to 0.
void FreeGiftOffer::reset() {
    if (EconomyController::freeGiftAvailable()) {
        currentState = showCount > 2 ? OfferPanelShowState::canShow : OfferPanelShowState::needsToShow;
        return;
    }
    // With no gift ready the bag and a random number must both agree. Each such reset takes one
    // draw from the bag, but the random number is drawn only after the bag said yes.
    const bool mayShow = Tarnwick::MathfExtensions::parseBool(
        LootDropTableController::instance().dropLootFromBag("gameover_offers_show_free_gift_time"));
    currentState = mayShow && world().random().value() > 0.5f ? OfferPanelShowState::canShow
                                                              : OfferPanelShowState::doNotShow;
}

}  // namespace zorbly
