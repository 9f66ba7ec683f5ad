/*
 * Starts the reward bursts on five controllers and hides each burst's parent object when the burst
 * is over. Every burst enables the parent, resets the pooled sprites and then launches them, in
 * that order, because reset() hides the sprites. Coin, ticket and shop bursts hide the parent
 * through explodeComplete, while experience and health bursts use a fixed delay. Ticket and shop
 * bursts also fit their camera's render target to the interface beforehand.
 */
#include "economy/bursts/BonusCoinExploder.hpp"

#include <memory>
#include <string>
#include <vector>

#include "economy/bursts/ExplosionControllers.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "ui/hud/ScreenSafe.hpp"
#include "ui/menus/MenuController.hpp"
#include "world/followers/FrustrumFollower.hpp"

ENGINE_REGISTER(zorbly::BonusCoinExploder);
ENGINE_REGISTER(zorbly::BonusXPDisplayAmount);

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

void BonusCoinExploder::describe(engine::Type<BonusCoinExploder>& type) {
    // The controllers are marked required, and the burst methods use them without a null check.
    // The texture is not, because UpdateRenderTextureSettings() fills it in.
    type.field<&BonusCoinExploder::coinExplosionController>("coinExplosionController", engine::required)
        .field<&BonusCoinExploder::xpExplosionController>("xpExplosionController", engine::required)
        .field<&BonusCoinExploder::healthExplosionController>("healthExplosionController", engine::required)
        .field<&BonusCoinExploder::ticketExplosionController>("ticketExplosionController", engine::required)
        .field<&BonusCoinExploder::coinShopExplosionController>("coinShopExplosionController",
                                                                engine::required)
        .field<&BonusCoinExploder::displayTexture>("displayTexture")
        .operation<&BonusCoinExploder::explodeCoins>("explodeCoins")
        .operation<&BonusCoinExploder::explodeCoinsWithAmountDisplayAndContinue>(
            "explodeCoinsWithAmountDisplayAndContinue")
        // The menus pay a day's reward coins by this name.
        .operation<&BonusCoinExploder::explodeCoinsWithAmountDisplayAndContinue>("explodeWithBanner")
        .operation<&BonusCoinExploder::explodeXP>("explodeXP");
}

BonusCoinExploder* BonusCoinExploder::instance() {
    // Searched anew at each call, with nothing cached, so the result belongs to the current world
    // and must be tested for null.
    return engine::World::current().findObjectOfType<BonusCoinExploder>();
}

void BonusCoinExploder::start() {
    // Held as base pointers so that the virtual setup() also computes the wait time of the ticket
    // and shop controllers.
    for (ExplosionControllerBase* controller : std::initializer_list<ExplosionControllerBase*>{
             coinExplosionController.get(), xpExplosionController.get(), healthExplosionController.get(),
             ticketExplosionController.get(), coinShopExplosionController.get()})
        if (controller) controller->setup();
    findParticleCameras();
}

void BonusCoinExploder::findParticleCameras() {
    // The camera is reached through the follower on the controller's wallet target. If any link is
    // absent the result is null, and the burst later goes ahead without the texture update.
    auto cameraOf = [](ExplosionControllerBase* controller) -> engine::Camera* {
        if (!controller || !controller->walletTarget) return nullptr;
        auto* follower = controller->walletTarget->getComponent<FrustrumFollowerAtADistance>();
        return follower ? follower->theCamera.get() : nullptr;
    };
    particleCam = cameraOf(ticketExplosionController.get());
    coinShopParticleCam = cameraOf(coinShopExplosionController.get());
}

void BonusCoinExploder::explodeCoins(int amount) {
    lastCoinAmount = amount;
    CoinExplosionController& coins = *coinExplosionController;
    coins.enableParent(true);
    coins.reset();
    // Both flags are false, so landing sprites pay nothing. The wallet is paid by awardRemainder()
    // alone; passing true here would add coins on top of the award.
    coins.explodeCoins(amount, false, false);
    const engine::Ref<CoinExplosionController> hideLater(&coins);
    // Assigned, not appended, so it replaces whatever completion was still waiting on this
    // controller.
    coins.explodeComplete = {[hideLater] {
        if (hideLater) hideLater->enableParent(false);
    }};
    startRoutine(coins.awardRemainder(amount));
}

void BonusCoinExploder::explodeCoinsWithAmountDisplayAndContinue(int amount) {
    // The award is already under way when the menu is looked up, so without a menu only the banner
    // is skipped.
    explodeCoins(amount);
    if (MenuController* menu = MenuController::instance()) menu->showBonusMoneyBanner(amount);
}

void BonusCoinExploder::explodeTickets(int amount, Completion onCompletion) {
    VDebug::Log("BonusCoinExploder explodeTickets() amount: " + std::to_string(amount));
    // Done before each burst, so a change of interface size since the last one is picked up.
    if (particleCam) UpdateRenderTextureSettings(*particleCam);
    TicketExplosionController& tickets = *ticketExplosionController;
    tickets.enableParent(true);
    tickets.reset();
    const engine::Ref<TicketExplosionController> hideLater(&tickets);
    // Appended, so a burst started while another still waits does not drop the earlier caller's
    // completion. The parent is hidden first, so onCompletion runs with it already disabled.
    tickets.explodeComplete.push_back([hideLater, onCompletion] {
        if (hideLater) hideLater->enableParent(false);
        if (onCompletion) onCompletion();
    });
    startRoutine(tickets.explodeTickets(amount));
}

void BonusCoinExploder::explodeCoinShop(int amount, Completion onCompletion) {
    VDebug::Log("BonusCoinExploder explodeCoinShop() amount: " + std::to_string(amount));
    if (coinShopParticleCam) UpdateRenderTextureSettings(*coinShopParticleCam);
    CoinShopExplosionController& coins = *coinShopExplosionController;
    coins.enableParent(true);
    coins.reset();
    const engine::Ref<CoinShopExplosionController> hideLater(&coins);
    coins.explodeComplete.push_back([hideLater, onCompletion] {
        if (hideLater) hideLater->enableParent(false);
        if (onCompletion) onCompletion();
    });
    // The amount only decides how many sprites fly; this burst neither pays the wallet nor counts
    // tickets.
    startRoutine(coins.explodeCoins(amount));
}

void BonusCoinExploder::explodeXP(int amount) {
    // Stored before the panel is asked for, because BonusXPDisplayAmount reads it when its panel
    // moves in.
    lastXPAmount = amount;
    CoinExplosionController& xp = *xpExplosionController;
    xp.enableParent(true);
    xp.reset();
    if (MenuController* menu = MenuController::instance())
        menu->showPanelWithName("BonusXPDisplayAmount", 0.25f);
    xp.explodeCoins(amount, false, false);
    // No award runs for this burst, so nothing would call complete(); the delay hides the parent
    // instead.
    hideAfter(xp, 2.5f);
}

void BonusCoinExploder::explodeHealth(int amount, engine::Vector2 fromFrustumPosition) {
    CoinExplosionController& health = *healthExplosionController;
    health.enableParent(true);
    health.reset();
    // The point is in viewport coordinates. It takes effect only if the controller has a camera
    // and a coinParent; otherwise the sprites start from the parent's origin.
    health.explodeCoins(amount, false, false, fromFrustumPosition);
    hideAfter(health, 2.5f);
}

void BonusCoinExploder::hideAfter(CoinExplosionController& controller, float seconds) {
    const engine::Ref<CoinExplosionController> later(&controller);
    AnimationHelper::playAfterDelay(*this, seconds, [later] {
        if (later) later->enableParent(false);
    });
}

void BonusCoinExploder::UpdateRenderTextureSettings(engine::Camera& camera) {
    const engine::Vector2 size = WidescreenUIMask::uiPixelSize();
    // At least 1 by 1, which also keeps the aspect division below from dividing by zero.
    textureWidth = std::max(1, static_cast<int>(size.x));
    textureHeight = std::max(1, static_cast<int>(size.y));
    engine::RenderTarget* target = camera.targetTexture.get();
    if (target) {
        target->release();
        target->resize(textureWidth, textureHeight, 0);
    } else {
        // The world's content takes ownership, and the camera and displayTexture only refer to the
        // target. The raw pointer is taken first because `made` is empty after the move.
        auto made = std::make_unique<engine::RenderTarget>(textureWidth, textureHeight);
        target = made.get();
        world().content().add("economy/burst-" + camera.sceneObject().name(), std::move(made));
        camera.targetTexture = target;
    }
    // 1920 by 1080 gives size 2 and aspect 1.78; 1080 by 1920 gives size 4 and aspect 0.56. A
    // square target counts as upright and gets 4.
    camera.orthographicSize = textureHeight < textureWidth ? 2.0f : 4.0f;
    camera.setAspect(static_cast<float>(textureWidth) / static_cast<float>(textureHeight));
    // One field serves both cameras, so it refers to the target of whichever was updated last.
    displayTexture = target;
    // The followers are placed last, once the camera has its final target, size and aspect.
    std::vector<FrustrumFollowerAtADistance*> followers;
    sceneObject().getComponentsInChildren(followers, true);
    for (FrustrumFollowerAtADistance* follower : followers) follower->setFrustrumPosition();
}

void BonusXPDisplayAmount::describe(engine::Type<BonusXPDisplayAmount>& type) {
    type.field<&BonusXPDisplayAmount::amount>("amount").operation<&BonusXPDisplayAmount::panelWillMoveIn>(
        "panelWillMoveIn");
}

void BonusXPDisplayAmount::panelWillMoveIn() {
    // Looked up once and then kept. With no exploder or no label the old text stays.
    if (!exploder) exploder = BonusCoinExploder::instance();
    if (amount && exploder) amount->setText(std::to_string(exploder->lastXPAmount));
}

}  // namespace zorbly
