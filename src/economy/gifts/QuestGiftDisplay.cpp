/*
 * Opens the quest safe and pays its reward, either coins or a boost. showAndUnlockSafe starts one
 * routine that plays the two clips, waits, calls processReward and hides the stage once the prize
 * machine's burst is fired. The draws for one reward share the same questGiftsCollected count,
 * which goes up by one at the end whichever way was taken. A boost that cannot be given turns into
 * coins, so both ways can end in payCoins.
 */
#include <string>

#include "economy/bursts/ExplosionControllers.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Animation.hpp"
#include "engine/render/AnimationClip.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "ui/menus/MenuController.hpp"

ENGINE_REGISTER(zorbly::QuestGiftDisplay);

namespace zorbly {

using Tarnwick::VDebug;

namespace {
// Makes an owned string of the drawn key, so that callers can keep it through later draws.
std::string drawn(const std::string& table, int collected) {
    return std::string(LootDropTableController::instance().dropChunkedLoot(table, collected));
}
}  // namespace

void QuestGiftDisplay::describe(engine::Type<QuestGiftDisplay>& type) {
    // The inherited animation player is registered here as safeAnimaton, in exactly that spelling.
    type.field<&QuestGiftDisplay::safeModel>("safeModel", engine::required)
        .field<&QuestGiftDisplay::animationPlayer>("safeAnimaton")
        .field<&QuestGiftDisplay::safeStartAnimation>("safeStartAnimation")
        .field<&QuestGiftDisplay::safeEndAnimation>("safeEndAnimation")
        .field<&QuestGiftDisplay::chunkedLootTable>("chunkedLootTable")
        .field<&QuestGiftDisplay::chunkedLootTableCoinItem>("chunkedLootTableCoinItem")
        .field<&QuestGiftDisplay::chunkedLootTableBoostItem>("chunkedLootTableBoostItem")
        .field<&QuestGiftDisplay::timeTillFinalStageLaunch>("timeTillFinalStageLaunch")
        .field<&QuestGiftDisplay::freeGiftActivateEvent>("freeGiftActivateEvent")
        .field<&QuestGiftDisplay::freeGiftExplodeEvent>("freeGiftExplodeEvent")
        .operation<&QuestGiftDisplay::showAndUnlockSafe>("showAndUnlockSafe")
        .operation<&QuestGiftDisplay::hide>("hide");
}

QuestGiftDisplay* QuestGiftDisplay::instance() {
    return engine::World::current().findObjectOfType<QuestGiftDisplay>();
}

void QuestGiftDisplay::start() {
    if (coinExplosionController) coinExplosionController->setup();
    hide();
}

// Leaves the coin layer alone; payCoins turns it on once there are coins to burst.
void QuestGiftDisplay::show() {
    if (safeModel) placeModel(*safeModel, 1);
    poseAtStart(safeStartAnimation);
    if (theCamera) theCamera->sceneObject().setActive(true);
    if (cameraBackground) cameraBackground->setActive(true);
}

// Stops no routine, so an award hosted by this display goes on after the safe is hidden.
void QuestGiftDisplay::hide() {
    poseAtStart(safeStartAnimation);
    if (theCamera) theCamera->sceneObject().setActive(false);
    if (cameraBackground) cameraBackground->setActive(false);
}

void QuestGiftDisplay::showAndUnlockSafe() { startRoutine(unlockSequence()); }

engine::Routine QuestGiftDisplay::unlockSequence() {
    show();
    SoundController::playSoundEvent(freeGiftActivateEvent);
    playClip(safeStartAnimation);
    // With a start clip of 1 s and the default 2.5 s below, the end clip starts at 1 s and the
    // reward comes at 3.5 s. A missing start clip makes this wait 0.
    co_await engine::seconds(safeStartAnimation ? safeStartAnimation->length() : 0);
    SoundController::playSoundEvent(freeGiftExplodeEvent);
    playClip(safeEndAnimation);
    co_await engine::seconds(timeTillFinalStageLaunch);
    // The reward is settled before the burst is tried, so it does not depend on the claw machine
    // being there.
    processReward();
    // Without the claw machine the safe stays up until its next hiding.
    if (startPrizePartyBurst()) hide();
}

void QuestGiftDisplay::processReward() {
    // Read once and handed to each draw, so the reward's type and its size come from the same step
    // of the tables.
    const int collected = EconomyController::playerIntForKey("questGiftsCollected", 0);
    VDebug::Log("PROCESSQUESTGIFT collectionAmount = " + std::to_string(collected));
    const std::string rewardType = drawn(chunkedLootTable, collected);
    VDebug::Log("PROCESSQUESTGIFT questRewardType = " + rewardType);
    if (rewardType == "boost") {
        giveBoost(collected);
    } else {
        // An unknown type is logged and still pays coins, so a bad table row does not leave the
        // player with nothing.
        if (rewardType != "coins")
            VDebug::LogError("PROCESSQUESTGIFT Failed to get a valid reward type from loot table '" +
                             chunkedLootTable + "'");
        if (MenuController* menu = MenuController::instance()) menu->showPanelWithName("CoinsPanel", 0);
        payCoins(collected);
    }
    // Raised only after the reward is drawn, and stored before the notification, so listeners read
    // the new count.
    EconomyController::setPlayerIntForKey("questGiftsCollected", collected + 1);
    Tarnwick::NotificationServer::instance().postNotification("QuestGiftWasCollectedNotification");
    VDebug::Log("PROCESSQUESTGIFT collectionAmount = " + std::to_string(collected + 1));
}

void QuestGiftDisplay::payCoins(int collected) {
    const int coins = Tarnwick::MathfExtensions::parseInt(drawn(chunkedLootTableCoinItem, collected));
    VDebug::Log("PROCESSQUESTGIFT amount = " + std::to_string(coins));
    if (GameController* game = GameController::instance()) game->questGiftHasEarntCoins(coins);
    if (MenuController* menu = MenuController::instance()) menu->showFreeGiftMoneyBanner(coins);
    // The burst needs its layer on first, and show does not do that.
    showCoinLayer(true);
    onlyExplodeCoinsForAdReward(coins);
}

// Falls back to payCoins, with the same count, in four cases: an empty draw, the key "none", a
// boost already unlocked, or no game to give it to. Only the first two are logged as errors.
void QuestGiftDisplay::giveBoost(int collected) {
    const std::string boost = drawn(chunkedLootTableBoostItem, collected);
    if (boost.empty() || boost == "none") {
        VDebug::LogError("PROCESSQUESTGIFT Failed to get a boost reward from loot table '" +
                         chunkedLootTableBoostItem + "'");
        return payCoins(collected);
    }
    VDebug::Log("PROCESSQUESTGIFT boostReward = " + boost);
    GameController* game = GameController::instance();
    if (EconomyController::itemIsUnlocked(boost) || !game) return payCoins(collected);
    game->questGiftHasUnlockedBoost(boost);
}

// Asks for as many sprites as coins, so 200 coins ask for 200, where the free gift asks for 50.
// Award and delayed hide are both hosted by this display. The hide may follow the one in
// unlockSequence and then just sets the same state again.
void QuestGiftDisplay::onlyExplodeCoinsForAdReward(int valueToGive) {
    SoundController::playSoundEvent(freeGiftExplodeEvent);
    burstAndAward(valueToGive, valueToGive, *this);
    Tarnwick::AnimationHelper::playAfterDelay(*this, 4, [this] { hide(); });
}

}  // namespace zorbly
