#pragma once
#include <functional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class Camera;
class RenderTarget;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class CoinExplosionController;
class TicketExplosionController;
class CoinShopExplosionController;

/// The scene's reward bursts: coins that pay the wallet, golden tickets and shop coins drawn into
/// a texture for an overlay, and the experience and health bursts that only show. Callers find it
/// by type and skip the burst when there is none.
class BonusCoinExploder : public engine::Component {
public:
    using Completion = std::function<void()>;

    engine::Ref<CoinExplosionController> coinExplosionController;
    engine::Ref<CoinExplosionController> xpExplosionController;
    engine::Ref<CoinExplosionController> healthExplosionController;
    engine::Ref<TicketExplosionController> ticketExplosionController;
    engine::Ref<CoinShopExplosionController> coinShopExplosionController;
    engine::Ref<engine::Camera> particleCam;          // found at start
    engine::Ref<engine::Camera> coinShopParticleCam;  // found at start
    engine::Ref<engine::RenderTarget> displayTexture;
    int textureWidth = 512, textureHeight = 512;
    int lastCoinAmount = 0;
    int lastXPAmount = 0;

    static void describe(engine::Type<BonusCoinExploder>& type);
    /// The scene's exploder, or none.
    static BonusCoinExploder* instance();

    void start() override;

    /// Coins that fly and are paid into the wallet by the stepped award.
    void explodeCoins(int amount);
    /// The same, with the bonus-money banner showing the amount.
    void explodeCoinsWithAmountDisplayAndContinue(int amount);
    /// Tickets already added fly to the ticket label; `onCompletion` may be empty.
    void explodeTickets(int amount, Completion onCompletion);
    /// Coins already paid fly to the wallet label; `onCompletion` may be empty.
    void explodeCoinShop(int amount, Completion onCompletion);
    void explodeXP(int amount);
    void explodeHealth(int amount, engine::Vector2 fromFrustumPosition);
    /// Gives the camera a render target of the interface's size.
    void UpdateRenderTextureSettings(engine::Camera& camera);

private:
    void findParticleCameras();
    void hideAfter(CoinExplosionController& controller, float seconds);
};

/// The label of the experience burst's banner: the last amount shown.
class BonusXPDisplayAmount : public engine::Component {
public:
    engine::Ref<engine::ui::Text> amount;
    engine::Ref<BonusCoinExploder> exploder;

    static void describe(engine::Type<BonusXPDisplayAmount>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
