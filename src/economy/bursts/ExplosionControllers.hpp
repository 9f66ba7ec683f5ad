#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class Camera;
}

namespace zorbly {

class FreeGiftCoin;

/// What runs once when a burst or an award ends; appended to or replaced, then cleared.
using BurstCompletion = std::vector<std::function<void()>>;

/// The shared shape of the three burst controllers: a fixed pool of sprites under one parent,
/// all flying to one target.
class ExplosionControllerBase : public engine::Component {
public:
    engine::Ref<engine::SceneObject> walletTarget;
    BurstCompletion explodeComplete;

    static void describe(engine::Type<ExplosionControllerBase>& type);
    /// Makes the pool; called once by the owner at its start-up.
    virtual void setup();
    void enableParent(bool enable);
    /// Every sprite back to idle.
    void reset();
    const std::vector<engine::Ref<FreeGiftCoin>>& sprites() const { return pool_; }
    /// Sprites shown for a burst of `amount`: 1..250 onto 5..pool size.
    int spriteCount(int amount) const;
    /// Runs and clears the completion; false when there was none.
    bool complete();

protected:
    virtual engine::Ref<engine::SceneObject>& parent() = 0;
    virtual engine::Ref<engine::SceneObject>& spriteTemplate() = 0;
    virtual int poolSize() const = 0;
    virtual const char* logName() const { return nullptr; }
    /// How one burst's sprites fly.
    struct Launch {
        int count = 0, increment = 1;
        bool payWallet = false, countTickets = false;
        std::optional<engine::Vector3> startPoint;
    };
    /// Sprites [first, last) of the launch take off.
    void launchSprites(const Launch& launch, int first, int last);
    /// Half the sprites now, the rest on the next frame.
    engine::Routine launchOverTwoFrames(Launch launch);
    std::vector<engine::Ref<FreeGiftCoin>> pool_;
};

/// Coin bursts that may pay the wallet, and the stepped coin award that runs beside them.
class CoinExplosionController : public ExplosionControllerBase {
public:
    engine::Ref<engine::SceneObject> coinParent;
    engine::Ref<engine::SceneObject> giftCoinTemplate;
    int coinCount = 50;
    engine::Ref<engine::Camera> theCamera;  // turns a viewport point into a start point

    static void describe(engine::Type<CoinExplosionController>& type);

    void explodeCoins(int amount, bool shouldIncrementWallet, bool shouldIncrimentTicketDisplay,
                      std::optional<engine::Vector2> viewportPoint = std::nullopt);
    /// Pays `remainder` coins in twelve steps after 1.4 s; started by the caller on a host of its
    /// choice, then runs the completion.
    engine::Routine awardRemainder(int remainder);

protected:
    engine::Ref<engine::SceneObject>& parent() override { return coinParent; }
    engine::Ref<engine::SceneObject>& spriteTemplate() override { return giftCoinTemplate; }
    int poolSize() const override { return coinCount; }
};

/// The two bursts that only make a label count up and end after a fixed wait.
class TimedExplosionController : public ExplosionControllerBase {
public:
    float explosionTime = 0;  // computed at set-up from the template sprite

    void setup() override;
    void computeExplosionTime();
    /// The burst routine: launch, wait, complete and post.
    engine::Routine burst(int amount);

protected:
    virtual bool countsTickets() const = 0;
    virtual const char* countLog() const = 0;
    virtual const char* changeNotification() const = 0;
};

/// Golden-ticket bursts: the ticket label counts up as sprites land.
class TicketExplosionController : public TimedExplosionController {
public:
    engine::Ref<engine::SceneObject> ticketParent;
    engine::Ref<engine::SceneObject> giftTicketTemplate;
    int ticketCount = 50;

    static void describe(engine::Type<TicketExplosionController>& type);
    engine::Routine explodeTickets(int amount) { return burst(amount); }

protected:
    engine::Ref<engine::SceneObject>& parent() override { return ticketParent; }
    engine::Ref<engine::SceneObject>& spriteTemplate() override { return giftTicketTemplate; }
    int poolSize() const override { return ticketCount; }
    const char* logName() const override { return "TicketExplosionController"; }
    bool countsTickets() const override { return true; }
    const char* countLog() const override { return "Explode tickets total count: "; }
    const char* changeNotification() const override { return "PlayerGoldenTicketsDidChange"; }
};

/// Coin-shop bursts: coins already paid fly to the wallet label.
class CoinShopExplosionController : public TimedExplosionController {
public:
    engine::Ref<engine::SceneObject> coinParent;
    engine::Ref<engine::SceneObject> coinTemplate;
    int coinCount = 50;

    static void describe(engine::Type<CoinShopExplosionController>& type);
    engine::Routine explodeCoins(int amount) { return burst(amount); }

protected:
    engine::Ref<engine::SceneObject>& parent() override { return coinParent; }
    engine::Ref<engine::SceneObject>& spriteTemplate() override { return coinTemplate; }
    int poolSize() const override { return coinCount; }
    const char* logName() const override { return "CoinShopExplosionController"; }
    bool countsTickets() const override { return false; }
    const char* countLog() const override { return "Explode coins total count: "; }
    const char* changeNotification() const override { return "PlayerWalletDidChange"; }
};

}  // namespace zorbly
