/*
 * Drives two fill bars from notifications. Each banner subscribes in panelWillMoveIn and
 * unsubscribes in panelWillMoveOut, so the notifications reach it only between those two calls.
 * The boss bar takes its new fill from the value the notification carries, while the quest bar
 * treats its notification as a bare signal and reads the amount from the playlist controller. The
 * boss's death sends the banner's own object the message to move its panel out.
 */
#include "ui/hud/ProgressBanners.hpp"

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "tools/DebugSettings.hpp"
#include "ui/hud/Cockpit.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

namespace {

// A bar shows its amount as a fill along its length.
void setFill(engine::ui::Image& bar, float amount) {
    // The type is set along with every amount, so the bar need not have been set up as a filled
    // image beforehand.
    bar.type = engine::ui::ImageType::filled;
    bar.fillAmount = amount;
}

}  // namespace
using Tarnwick::NotificationServer;

ENGINE_REGISTER(BossHealthBanner);
ENGINE_REGISTER(QuestProgressBanner);

void BossHealthBanner::describe(engine::Type<BossHealthBanner>& type) {
    type.field<&BossHealthBanner::thermometer>("thermometer", engine::required)
        .field<&BossHealthBanner::normalColor>("normalColor")
        .field<&BossHealthBanner::healFlashGradient>("healFlashGradient")
        .field<&BossHealthBanner::healFlashTime>("healFlashTime")
        .operation<&BossHealthBanner::panelWillMoveIn>("panelWillMoveIn")
        .operation<&BossHealthBanner::panelWillMoveOut>("panelWillMoveOut")
        .operation<&BossHealthBanner::FlashHealing>("FlashHealing");
}

void BossHealthBanner::panelWillMoveIn() {
    engine::Ref<BossHealthBanner> self = this;
    auto& hub = NotificationServer::instance();
    // The handler holds a Ref and tests it, because the banner may be gone by the time a
    // notification arrives.
    hub.addObserver(objectRef(), "BossHealthDidUpdateNotification", [self](const engine::Value& fraction) {
        if (self) self->updateHealthBar(fraction);
    });
    hub.addObserver(objectRef(), "BossDidDieNotification", [self] {
        if (self) self->hideBanner();
    });
    // A full bar is also the baseline for the healing test: a first report of 0.8 is below 1, so
    // it does not flash.
    if (thermometer) setFill(*thermometer, 1);
}

void BossHealthBanner::panelWillMoveOut() {
    auto& hub = NotificationServer::instance();
    hub.removeObserver(objectRef(), "BossHealthDidUpdateNotification");
    hub.removeObserver(objectRef(), "BossDidDieNotification");
}

void BossHealthBanner::updateHealthBar(const engine::Value& fraction) {
    if (!thermometer) return;
    const float health = fraction.asFloat(thermometer->fillAmount);
    // The comparison has to come before setFill, which overwrites the old amount. Going from 0.4
    // to 0.55 flashes; going from 0.4 to 0.3, or staying at 0.4, does not.
    if (health > thermometer->fillAmount) FlashHealing();
    setFill(*thermometer, health);
}

void BossHealthBanner::FlashHealing() {
    // An earlier flash is stopped first, so that two of them never write the bar's colour in
    // turns.
    if (flash_) stopRoutine(flash_);
    // The bar, gradient and resting colour are copied for the callbacks, so a change to those
    // fields during a flash shows only from the next one.
    engine::Ref<engine::ui::Image> bar = thermometer;
    const engine::Gradient gradient = healFlashGradient;
    const engine::Color rest = normalColor;
    flash_ = AnimationHelper::lerpMe(
        this, healFlashTime, AnimationHelper::Instance()->linear,
        [bar, gradient](float t) {
            if (bar) bar->color = gradient.evaluate(t);
        },
        [bar, rest] {
            // The gradient need not end in the resting colour, so that colour is set explicitly at
            // the end.
            if (bar) bar->color = rest;
        });
}

void BossHealthBanner::hideBanner(const engine::Value&) { sceneObject().sendMessage("movePanelOut"); }

void QuestProgressBanner::describe(engine::Type<QuestProgressBanner>& type) {
    type.field<&QuestProgressBanner::thermometer>("thermometer", engine::required)
        .operation<&QuestProgressBanner::panelWillMoveIn>("panelWillMoveIn")
        .operation<&QuestProgressBanner::panelWillMoveOut>("panelWillMoveOut")
        .operation<&QuestProgressBanner::updateHealthBar>("updateHealthBar");
}

void QuestProgressBanner::panelWillMoveIn() {
    // While the cockpit is visible and the full widescreen setting is off, the move-in is
    // cancelled and the banner returns before it subscribes.
    if (Cockpit::visible() && !DebugSettings::fullWidescreenIsOn()) {
        if (auto* mover = getComponent<PanelMover>()) mover->cancelMoveIn();
        return;
    }
    engine::Ref<QuestProgressBanner> self = this;
    NotificationServer::instance().addObserver(objectRef(), "QuestProgressDidUpdateNotification", [self] {
        if (self) self->updateHealthBar();
    });
    // Emptying the bar first means it shows nothing, and not a leftover amount, when
    // updateHealthBar finds no playlist.
    if (thermometer) setFill(*thermometer, 0);
    updateHealthBar();
}

void QuestProgressBanner::panelWillMoveOut() {
    NotificationServer::instance().removeObserver(objectRef(), "QuestProgressDidUpdateNotification");
}

void QuestProgressBanner::updateHealthBar() {
    // The playlist is looked up at each update and not kept, so the bar follows whichever one the
    // world holds now.
    auto* playlist = engine::World::current().findObjectOfType<PlaylistController>();
    if (thermometer && playlist) setFill(*thermometer, playlist->questProgress);
}

void QuestProgressBanner::hideBanner(const engine::Value&) { sceneObject().sendMessage("movePanelOut"); }

}  // namespace zorbly
