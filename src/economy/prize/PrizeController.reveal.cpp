/*
 * Plays the second half of a draw, from the lifted box swelling to the prize's announcement, and
 * pays out when the prize was a duplicate. Control passes along timed steps:
 * showMysteryBoxExplode, unlockStep3, unlockStep4, then payDuplicateConsolation, each started by
 * the one before. The prize itself is chosen by whoever observes the notification that unlockStep4
 * posts, and the result comes back through VendingItemController's duplicate flag. Steps that must
 * outlast the hidden machine are scheduled on the GameController instead. The bursts at the end
 * share one rotating index with the draw.
 */
#include "economy/prize/PrizeController.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "economy/prize/PrizeController.shared.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/PartyParticles.hpp"
#include "game/GameController.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;
using namespace prize_machine;

namespace {

// Seconds of the reveal, the consolation and the announcements.
constexpr float explodeTime = 0.9f;
// Both this and step4After count from unlockStep3, so the burst goes off 0.3 s before the machine
// is hidden.
constexpr float particlesAfter = 0.7f;
constexpr float step4After = 1;
// Counts from the posting of the unlock notification. From the start of the swell that makes 0.9 +
// 1 + 0.5 = 2.4 s.
constexpr float duplicateCheckAfter = 0.5f;
constexpr float ticketBannerTime = 2;
constexpr float saveAfterConsolation = 5;
constexpr float confettiDeactivateDelay = 3.25f;
constexpr float announceDelay = 0.25f;

}  // namespace

// ---- The reveal ----------------------------------------------------------------------------------

void PrizeController::showMysteryBoxExplode() {
    boxesContainer->setActive(false);
    play(boxExpandSoundEvent);
    // The two marker objects define the path: positions are taken in world space, scales are
    // local. They are read once here, so moving a marker during the swell changes nothing.
    const engine::Vector3 fromPosition = boxResetPosition->transform().position();
    const engine::Vector3 toPosition = boxExplosionPosition->transform().position();
    const engine::Vector3 fromScale = boxResetPosition->transform().localScale();
    const engine::Vector3 toScale = boxExplosionPosition->transform().localScale();
    AnimationHelper::lerpMe(
        this, explodeTime, sharedCurve(easeOut),
        [this, fromPosition, toPosition, fromScale, toScale](float p) {
            // lerpNoClamp would carry on past the target, so p is capped at 1 and the box and body
            // finish exactly on their end values. Halfway, with the default scales 1 and 1.15, the
            // body stands at 1.075.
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
    // These two are called by name, so renaming either method means changing its string here too.
    invoke("startExplosionParticles", particlesAfter);
    invoke("unlockStep4", step4After);
}

void PrizeController::unlockStep4() {
    // The box is held by its own reference, so the next-frame call does not go through the
    // machine's field.
    engine::Ref<engine::SceneObject> box = boxHolder;
    AnimationHelper::playOnNextFrame(*this, [box] { setActive(box, false); });
    hidePrizes();
    if (isGoldenTicketMachine)
        NotificationServer::instance().postNotification("GoldCharacterShouldUnlockNotification", true);
    else
        NotificationServer::instance().postNotification("CharacterShouldUnlockNotification");
    // Cleared only after the notification has gone out, so observers that run during the post
    // still see a draw in progress.
    processingPurchase = false;
    GameController* game = GameController::instance();
    if (!game) return;
    engine::Ref<PrizeController> self = this;
    // Runs on the GameController because hidePrizes has already been called on this machine. The
    // wait gives the observers half a second to unlock the prize and set the duplicate flag; the
    // reference is tested because the machine may be gone by then.
    AnimationHelper::playAfterDelay(*game, duplicateCheckAfter, [self] {
        if (self) self->payDuplicateConsolation();
    });
}

// ---- The duplicate's consolation -----------------------------------------------------------------

void PrizeController::payDuplicateConsolation() {
    // The flag describes the latest unlock, so this must run after the observers have handled this
    // draw and before another unlock replaces it.
    if (!VendingItemController::lastUnlockWasDuplicate()) return;
    GameController* game = GameController::instance();
    // Each machine consoles in the other one's currency: a golden duplicate pays coins, a normal
    // one pays tickets.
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
            // The controller is looked up again when the banner's two seconds are over, since the
            // one captured now may not exist then.
            AnimationHelper::playAfterDelay(*game, ticketBannerTime, [] {
                if (GameController* g = GameController::instance()) g->hidePanelWithName("FreeTicketMoney");
            });
            game->startRoutine(explodeTickets(tickets));
        }
    }
    // One delayed save covers both kinds of payout. It captures nothing, so it does not depend on
    // the machine still being there.
    if (game) AnimationHelper::playAfterDelay(*game, saveAfterConsolation, [] { EconomyController::save(); });
}

engine::Routine PrizeController::explodeTickets(int count) {
    const auto& burst = EconomyNeighbours::current().showTicketExplosion;
    if (!burst) co_return;
    // Shared with the callback, which may still be called after this routine has ended and its
    // locals are gone.
    auto done = std::make_shared<bool>(false);
    engine::Ref<engine::ui::RawImage> overlay = coinExplodeOverlay;
    if (overlay) overlay->sceneObject().setActive(true);
    // A false result means that no burst started and done may never be set, so the overlay is
    // taken down at once instead of waiting for it.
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
    // Takes the bursts in turn: with three of them the index runs 0, 1, 2, and the next call finds
    // 3 and starts again at 0. The test comes before the access, so a list that has become shorter
    // is covered too.
    if (partyBombIndex >= static_cast<int>(partyExplosions.size())) partyBombIndex = 0;
    if (const auto& burst = partyExplosions[static_cast<std::size_t>(partyBombIndex)])
        burst->explode(boxEplodeSoundEvent);
    // Advances even when the entry was empty, so one missing burst does not block the others.
    ++partyBombIndex;
}

void PrizeController::startConfettiCloud() {
    if (confettiCloudExplosion) confettiCloudExplosion->explode(boxEplodeSoundEvent, confettiDeactivateDelay);
}

void PrizeController::showSecretUnlock(std::string characterID) {
    startExplosionParticles();
    play(SoundEventType::unlockSecretCharacterEvent);
    // The ID is captured by value because the parameter is gone when the delay of 0.25 s ends.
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

}  // namespace zorbly
