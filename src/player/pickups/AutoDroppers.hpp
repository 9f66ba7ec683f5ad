#pragma once
#include <string_view>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// Posts a powerup-container request at random intervals drawn from a deterministic stream.
class PowerupAutoDropper : public engine::Component {
public:
    static constexpr std::string_view POWERUP_AUTO_DROP_RANDOM_KEY = "PowerupAutoDrops";

    float powerupDelay = 0;       // seconds
    float powerupRandomness = 0;  // seconds
    bool autodropperIsActive = false;
    float rateMultiplier = 1;

    static void describe(engine::Type<PowerupAutoDropper>& type);
    void startDropping(float delay, float randomness);
    void restart();
    void stopDropping() { stopAllRoutines(); }

private:
    engine::Routine drop();
    float draw(float from, float to) const;
};

/// Posts a collectable-carrier request at intervals that the current pilot's or terrain's
/// collectable gives.
class CollectableAutoDroppper : public engine::Component {
public:
    float dropDelay = 0;
    float delayRandomnessAmount = 0.15f;
    bool autodropperIsActive = false;
    bool useConfigIntervals = true;
    float delayRandomness = 0.1f;

    static void describe(engine::Type<CollectableAutoDroppper>& type);
    void startDropping(float delay, float randomness);
    void restart();
    void stopDropping() { stopAllRoutines(); }

private:
    engine::Routine drop();
    float spread();
};

}  // namespace zorbly
