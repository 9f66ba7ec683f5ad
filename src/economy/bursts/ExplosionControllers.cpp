/*
 * Builds a pool of sprites for each controller and launches part of it per burst, half at once and
 * half on the next frame. setup() has to come first, since a burst can use only sprites already in
 * the pool. A coin burst merely launches; its completion belongs to awardRemainder(), a separate
 * routine that pays the wallet. A timed burst launches, waits, completes and notifies in one
 * routine.
 */
#include "economy/bursts/ExplosionControllers.hpp"

#include <algorithm>
#include <string>

#include "economy/bursts/FreeGiftCoin.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"

ENGINE_REGISTER(zorbly::ExplosionControllerBase);
ENGINE_REGISTER(zorbly::CoinExplosionController);
ENGINE_REGISTER(zorbly::TimedExplosionController);
ENGINE_REGISTER(zorbly::TicketExplosionController);
ENGINE_REGISTER(zorbly::CoinShopExplosionController);

namespace zorbly {

using Tarnwick::VDebug;

// ---- The pool ------------------------------------------------------------------------------------

void ExplosionControllerBase::describe(engine::Type<ExplosionControllerBase>& type) {
    type.field<&ExplosionControllerBase::walletTarget>("walletTarget")
        .operation<&ExplosionControllerBase::reset>("reset");
}

void ExplosionControllerBase::setup() {
    engine::Ref<engine::SceneObject>& holder = parent();
    const engine::Ref<engine::SceneObject>& sprite = spriteTemplate();
    if (!holder || !sprite) return;
    pool_.clear();
    for (int i = 0; i < poolSize(); ++i) {
        engine::SceneObject& copy = world().instantiate(*sprite, &holder->transform());
        copy.transform().setLocalPosition({0, 0, 0});
        // Copies without a FreeGiftCoin are left out, so the pool can be smaller than poolSize().
        // That is why spriteCount() and launchSprites() clamp to the real size.
        if (auto* coin = copy.getComponent<FreeGiftCoin>()) pool_.emplace_back(coin);
    }
    holder->setActive(false);
}

void ExplosionControllerBase::enableParent(bool enable) {
    if (const char* name = logName())
        VDebug::Log(std::string(name) + " enableParent(): " + (enable ? "True" : "False"));
    if (engine::Ref<engine::SceneObject>& holder = parent()) holder->setActive(enable);
}

void ExplosionControllerBase::reset() {
    for (const engine::Ref<FreeGiftCoin>& coin : pool_)
        if (coin) coin->reset();
}

int ExplosionControllerBase::spriteCount(int amount) const {
    // With a pool of 50, an amount of 1 gives 5 sprites and 250 or more gives 50; fractions are
    // cut off. A pool of 3 never gives more than 3.
    const float count = Tarnwick::MathfExtensions::MapClamped(static_cast<float>(amount), 1, 250, 5,
                                                              static_cast<float>(poolSize()));
    return std::min(static_cast<int>(count), static_cast<int>(pool_.size()));
}

bool ExplosionControllerBase::complete() {
    // The list is taken out before it runs, so a callback that adds to explodeComplete neither
    // disturbs this loop nor has its addition run in this pass.
    BurstCompletion actions = std::exchange(explodeComplete, {});
    for (const auto& action : actions)
        if (action) action();
    return !actions.empty();
}

void ExplosionControllerBase::launchSprites(const Launch& launch, int first, int last) {
    // A timed burst of up to 4 takes its count straight from the amount, which may exceed the
    // pool.
    last = std::min(last, static_cast<int>(pool_.size()));
    for (int i = first; i < last; ++i)
        if (pool_[i])
            pool_[i]->explode(walletTarget, launch.payWallet, launch.countTickets, launch.increment,
                              launch.startPoint);
}

// The launch is taken by value because the routine outlives the caller's copy. A count of 5 sends
// sprites 0 and 1 now and 2 to 4 on the next frame.
engine::Routine ExplosionControllerBase::launchOverTwoFrames(Launch launch) {
    launchSprites(launch, 0, launch.count / 2);
    co_await engine::nextFrame();
    launchSprites(launch, launch.count / 2, launch.count);
}

// ---- Coin bursts and the stepped award --------------------------------------------------------------

void CoinExplosionController::describe(engine::Type<CoinExplosionController>& type) {
    type.field<&CoinExplosionController::coinParent>("coinParent")
        .field<&CoinExplosionController::giftCoinTemplate>("giftCoinTemplate")
        .field<&CoinExplosionController::coinCount>("coinCount")
        .field<&CoinExplosionController::theCamera>("theCamera");
}

void CoinExplosionController::explodeCoins(int amount, bool shouldIncrementWallet,
                                           bool shouldIncrimentTicketDisplay,
                                           std::optional<engine::Vector2> viewportPoint) {
    Launch launch{spriteCount(amount), 1, shouldIncrementWallet, shouldIncrimentTicketDisplay, std::nullopt};
    if (theCamera && viewportPoint && coinParent) {
        const engine::Transform& eye = theCamera->transform();
        // Distance from the camera to local z = 0, in units of its z scale: z of -10 with scale 2
        // gives 5.
        const float depth = -(eye.localPosition().z / eye.localScale().z);
        const engine::Vector3 world =
            theCamera->viewportToWorldPoint({viewportPoint->x, viewportPoint->y, depth});
        // Sprites scatter in the parent's local space, so the world point has to be converted.
        launch.startPoint = coinParent->transform().inverseTransformPoint(world);
    }
    if (coinParent) coinParent->setActive(true);
    startRoutine(launchOverTwoFrames(launch));
}

engine::Routine CoinExplosionController::awardRemainder(int remainder) {
    co_await engine::seconds(1.4);
    // Whole twelfths, with the rest paid last: 100 pays 8 twelve times and then 4, and 120 pays 10
    // twelve times. Below 12 the step is 0 and everything is paid at once.
    const int step = remainder / 12;
    for (int left = remainder;;) {
        // An amount of zero or less pays nothing but still runs the completion, so the parent gets
        // hidden.
        if (left <= 0) {
            complete();
            co_return;
        }
        const int paid = step > 0 && step < left ? step : left;
        EconomyController::incrementWallet(paid);
        left -= paid;
        co_await engine::seconds(0.1);
    }
}

// ---- Ticket and coin-shop bursts ------------------------------------------------------------------

void TimedExplosionController::setup() {
    ExplosionControllerBase::setup();
    computeExplosionTime();
}

void TimedExplosionController::computeExplosionTime() {
    // Read from the template at set-up; if its times change later, this has to be called again.
    const engine::Ref<engine::SceneObject>& sprite = spriteTemplate();
    const FreeGiftCoin* coin = sprite ? sprite->getComponent<FreeGiftCoin>() : nullptr;
    // Without a sprite component the total is 0.33 + 0.25 + 1.5 + 0.8 = 2.88 s.
    const float scatter = coin ? coin->explosionTime : 0.3f;
    const float flight = coin ? coin->returnTime + coin->randomDurationTweak : 0.8f;
    // The longest scatter, the longest wait before the flight and the longest flight, and a margin.
    explosionTime = scatter * 1.1f + 0.25f + 1.5f + flight;
}

engine::Routine TimedExplosionController::burst(int amount) {
    if (engine::Ref<engine::SceneObject>& holder = parent()) holder->setActive(true);
    Launch launch;
    launch.count = amount <= 4 ? amount : spriteCount(amount);
    // Each ticket sprite stands for several tickets: 260 on 50 sprites count 5 each, 250 in all,
    // since the division drops the remainder. The count test avoids dividing by zero when the pool
    // is empty.
    launch.increment = countsTickets() && amount > 4 && launch.count > 0 ? amount / launch.count : 1;
    launch.countTickets = countsTickets();
    VDebug::Log(std::string(countLog()) + std::to_string(launch.count) +
                "; amount: " + std::to_string(amount));
    launchSprites(launch, 0, launch.count / 2);
    co_await engine::nextFrame();
    launchSprites(launch, launch.count / 2, launch.count);
    // Counted from the launch of the second half, so that those sprites have time to land too.
    co_await engine::seconds(explosionTime);
    // The notification goes out only if a completion was waiting, and after its callbacks have
    // run.
    if (!explodeComplete.empty()) {
        VDebug::Log("Explode complete");
        complete();
        Tarnwick::NotificationServer::instance().postNotification(changeNotification());
    }
    explodeComplete.clear();
}

void TicketExplosionController::describe(engine::Type<TicketExplosionController>& type) {
    type.field<&TicketExplosionController::ticketParent>("ticketParent")
        .field<&TicketExplosionController::giftTicketTemplate>("giftTicketTemplate")
        .field<&TicketExplosionController::ticketCount>("ticketCount");
}

void CoinShopExplosionController::describe(engine::Type<CoinShopExplosionController>& type) {
    type.field<&CoinShopExplosionController::coinParent>("coinParent")
        .field<&CoinShopExplosionController::coinTemplate>("coinTemplate")
        .field<&CoinShopExplosionController::coinCount>("coinCount");
}

}  // namespace zorbly
