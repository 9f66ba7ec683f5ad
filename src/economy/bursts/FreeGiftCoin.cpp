/*
 * Flies one pooled sprite out to a random spot and, after a pause, on to the target, where it
 * pays, counts and sounds as asked. explode() stores the target and flags and starts flight(),
 * which ends in land(). Landing calls reset(), which leaves the sprite hidden at its origin, ready
 * for the next burst.
 */
#include "economy/bursts/FreeGiftCoin.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"

ENGINE_REGISTER(zorbly::FreeGiftCoin);

namespace zorbly {

namespace {
using Tarnwick::AnimationHelper;

// The curve is passed as a member pointer because the helper may be absent; motion is then linear.
float eased(const engine::AnimationCurve AnimationHelper::*curve, float t) {
    const AnimationHelper* helper = AnimationHelper::Instance().get();
    return helper ? (helper->*curve).evaluate(t) : t;
}
}  // namespace

void FreeGiftCoin::describe(engine::Type<FreeGiftCoin>& type) {
    type.field<&FreeGiftCoin::extents>("extents")
        .field<&FreeGiftCoin::secondaryMovementTarget>("secondaryMovementTarget")
        .field<&FreeGiftCoin::explosionTime>("explosionTime")
        .field<&FreeGiftCoin::returnTime>("returnTime")
        .field<&FreeGiftCoin::randomDurationTweak>("randomDurationTweak")
        .field<&FreeGiftCoin::individualCoinSound>("individualCoinSound")
        .operation<&FreeGiftCoin::reset>("reset");
}

void FreeGiftCoin::reset() {
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalScale({1, 1, 1});
    if (secondaryMovementTarget) secondaryMovementTarget->transform().setLocalPosition({0, 0, 0});
    // Hiding the sprite ends its moves, which are its own routines.
    sceneObject().setActive(false);
}

void FreeGiftCoin::explode(engine::Ref<engine::SceneObject> target, bool shouldIncrimentWallet,
                           bool shouldIncrimentTicketDisplay, int incrementAmount,
                           std::optional<engine::Vector3> startPoint) {
    walletTarget = target;
    shouldWalletBeIncrmentedFromCoin = shouldIncrimentWallet;
    shouldTicketDisplayBeIncrimented = shouldIncrimentTicketDisplay;
    // Shown before the routine starts, because the flight is the sprite's own routine and ends
    // when it is hidden.
    sceneObject().setActive(true);
    engine::Random& random = world().random();
    const float dx = random.range(-extents.x, extents.x);
    const float dy = random.range(-extents.y, extents.y);
    // Up to a tenth either way, so 0.3 s becomes 0.27 to 0.33 s.
    const float scatterTime = explosionTime * (1 + random.range(-0.1f, 0.1f));
    const engine::Vector3 from = startPoint.value_or(engine::Vector3{0, 0, 0});
    startRoutine(flight(incrementAmount, from, from + engine::Vector3{dx, dy, 0}, scatterTime));
}

// Scatter, a pause, then the flight to the target; a sprite hidden meanwhile never lands.
engine::Routine FreeGiftCoin::flight(int incrementAmount, engine::Vector3 from, engine::Vector3 to,
                                     float scatterTime) {
    for (float elapsed = 0; elapsed < scatterTime; elapsed += world().deltaTime()) {
        const float t = eased(&AnimationHelper::easeOut, elapsed / scatterTime);
        transform().setLocalPosition(AnimationHelper::lerpNoClamp(from, to, t));
        co_await engine::nextFrame();
    }
    // The loop stops before t reaches 1, so the exact end is set here. A scatter time of zero
    // skips the loop and its division.
    transform().setLocalPosition(to);
    if (!sceneObject().isActive()) co_return;
    // TimedExplosionController::computeExplosionTime() counts on this 1.5 s limit. Raise both
    // together, or a burst can complete before its last sprites land.
    co_await engine::seconds(world().random().range(0.35f, 1.5f));
    float duration = returnTime;
    if (randomDurationTweak > 0.001f)
        duration += world().random().range(-randomDurationTweak, randomDurationTweak);
    const engine::Vector3 start = transform().position();
    for (float elapsed = 0; elapsed < duration; elapsed += world().deltaTime()) {
        const float t = elapsed / duration;
        // Read every frame to follow a moving target. If the target is gone the sprite stays in
        // place, yet still lands and pays.
        const engine::Vector3 end = walletTarget ? walletTarget->transform().position() : start;
        transform().setPosition(
            AnimationHelper::lerpNoClamp(start, end, eased(&AnimationHelper::easeInEaseOut, t)));
        transform().setLocalScale(engine::Vector3{1, 1, 1} * flightScale(t));
        co_await engine::nextFrame();
    }
    land(incrementAmount);
}

// Scale is 1 at t = 0, 1.5 at 0.3, 1 again at 0.65 and 0.5 at 1. Only the growth is eased.
float FreeGiftCoin::flightScale(float t) {
    // Grows over the first 0.3 of the flight, then shrinks to half size.
    if (t < 0.3f)
        return AnimationHelper::lerpNoClamp(1, 1.5f, eased(&AnimationHelper::easeInEaseOut, t / 0.3f));
    return AnimationHelper::lerpNoClamp(1.5f, 0.5f, (t - 0.3f) / 0.7f);
}

void FreeGiftCoin::land(int incrementAmount) {
    if (shouldWalletBeIncrmentedFromCoin) EconomyController::incrementWallet(incrementAmount);
    if (shouldTicketDisplayBeIncrimented)
        Tarnwick::NotificationServer::instance().postNotification("PlayerGoldenTicketUpdateIncrementally",
                                                                  incrementAmount);
    SoundController::playSoundEvent(individualCoinSound);
    // Comes last because hiding the sprite ends its routines, including the flight that called
    // this.
    reset();
}

}  // namespace zorbly
