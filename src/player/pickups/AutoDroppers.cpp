/*
 * Runs two timed loops that ask for pickups by posting notifications, which PowerupController
 * answers with the actual spawning. startDropping stores the timing and launches drop, which marks
 * the dropper active; restart does nothing until that mark is set. The powerup loop draws its
 * times from a keyed random stream, the collectable loop from the world's random.
 */
#include "player/pickups/AutoDroppers.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/deterministic/PRNG.hpp"
#include "player/PlayerHooks.hpp"
#include "player/pickups/PowerupController.hpp"

namespace zorbly {

ENGINE_REGISTER(PowerupAutoDropper);
ENGINE_REGISTER(CollectableAutoDroppper);

namespace {
bool paused() {
    GameController* game = GameController::instance();
    return game && game->gameIsPaused;
}
}  // namespace

void PowerupAutoDropper::describe(engine::Type<PowerupAutoDropper>& type) {
    type.field<&PowerupAutoDropper::rateMultiplier>("rateMultiplier")
        .operation<&PowerupAutoDropper::restart>("restart")
        .operation<&PowerupAutoDropper::stopDropping>("stopDropping");
}

void PowerupAutoDropper::startDropping(float delay, float randomness) {
    // Stopped first, so that an old loop does not go on posting beside the new one.
    stopAllRoutines();
    powerupDelay = delay;
    // The ability is a percentage off the delay: a delay of 10 with a value of 20 gives 8.
    if (auto m = PlayerHooks::ability(PilotAbilityType::ExtraPowerups)) powerupDelay = delay * (1 - *m / 100);
    powerupRandomness = randomness;
    startRoutine(drop());
}

void PowerupAutoDropper::restart() {
    if (autodropperIsActive) startRoutine(drop());
}

// Without a DeterministicController the lower bound is returned: the first wait is then 0 and
// later ones are powerupDelay - powerupRandomness.
float PowerupAutoDropper::draw(float from, float to) const {
    DeterministicController* streams = DeterministicController::instance();
    return streams ? streams->RandomForKey(POWERUP_AUTO_DROP_RANDOM_KEY).Range(from, to) : from;
}

engine::Routine PowerupAutoDropper::drop() {
    float r = powerupRandomness;
    float first = draw(0, r);
    autodropperIsActive = true;
    co_await engine::seconds(first);
    for (;;) {
        Tarnwick::NotificationServer::instance().postNotification("SpawnPowerupNotification");
        while (paused()) co_await engine::seconds(0.5);
        // A delay of 8, a randomness of 2 and a rateMultiplier of 2 give a wait of 3 to 5 seconds.
        // A multiplier of 0 or less waits 1000 seconds instead of dividing by it.
        float interval = powerupDelay + draw(-r, r);
        co_await engine::seconds(rateMultiplier > 0 ? interval * (1 / rateMultiplier) : 1000.0f);
    }
}

void CollectableAutoDroppper::describe(engine::Type<CollectableAutoDroppper>& type) {
    type.field<&CollectableAutoDroppper::delayRandomnessAmount>("delayRandomnessAmount")
        .field<&CollectableAutoDroppper::useConfigIntervals>("useConfigIntervals")
        .operation<&CollectableAutoDroppper::restart>("restart")
        .operation<&CollectableAutoDroppper::stopDropping>("stopDropping");
}

void CollectableAutoDroppper::startDropping(float delay, float) {
    stopAllRoutines();
    dropDelay = delay;
    if (useConfigIntervals) {
        PowerupController* pickups = PowerupController::instance();
        dropDelay = pickups ? pickups->spawnIntervalForCurrentTerrain() : -1;
    }
    // The configured interval is -1 when no collectable applies; the old loop has been stopped by
    // then and no new one starts.
    if (dropDelay <= 0) return;
    // A delay of 20 with an amount of 0.15 gives a spread of 3, so waits of 17 to 23 seconds.
    delayRandomness = dropDelay * delayRandomnessAmount;
    startRoutine(drop());
}

void CollectableAutoDroppper::restart() {
    if (autodropperIsActive) startRoutine(drop());
}

float CollectableAutoDroppper::spread() { return world().random().range(-delayRandomness, delayRandomness); }

engine::Routine CollectableAutoDroppper::drop() {
    float first = dropDelay + spread();
    autodropperIsActive = true;
    co_await engine::seconds(first);
    Tarnwick::NotificationServer::instance().postNotification("SpawnCollectableNotification");
    for (;;) {
        while (paused()) co_await engine::seconds(0.5);
        co_await engine::seconds(dropDelay + spread());
        // Tested after each wait, so the loop keeps its rhythm during a daily mission and merely
        // skips the post.
        if (!PlayerHooks::dailyMission())
            Tarnwick::NotificationServer::instance().postNotification("SpawnCollectableNotification");
    }
}

}  // namespace zorbly
