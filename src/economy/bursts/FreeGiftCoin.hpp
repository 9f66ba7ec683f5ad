#pragma once
#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "fx/SoundEventType.hpp"

namespace zorbly {

/// One sprite of a reward burst: it scatters from a point, waits, then flies to its target and
/// bumps the wallet or the ticket label as it lands.
class FreeGiftCoin : public engine::Component {
public:
    engine::Vector2 extents{0.3f, 0.3f};  // half-size of the random scatter, local units
    engine::Ref<engine::SceneObject> secondaryMovementTarget;
    float explosionTime = 0.3f;        // s
    float returnTime = 0.7f;           // s
    float randomDurationTweak = 0.1f;  // s, ± spread of the flight
    engine::Ref<engine::SceneObject> walletTarget;
    SoundEventType individualCoinSound = SoundEventType::coinLand;
    bool shouldWalletBeIncrmentedFromCoin = false;
    bool shouldTicketDisplayBeIncrimented = false;

    static void describe(engine::Type<FreeGiftCoin>& type);

    /// Back to idle: at its origin, scale one, hidden.
    void reset();
    void explode(engine::Ref<engine::SceneObject> target, bool shouldIncrimentWallet,
                 bool shouldIncrimentTicketDisplay, int incrementAmount,
                 std::optional<engine::Vector3> startPoint = std::nullopt);

private:
    engine::Routine flight(int incrementAmount, engine::Vector3 from, engine::Vector3 to, float scatterTime);
    static float flightScale(float progress);
    void land(int incrementAmount);
};

}  // namespace zorbly
