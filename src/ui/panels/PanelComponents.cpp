/*
 * Lets a panel's own object react to the panel's moves: fading a picture, passing the messages on,
 * leading a second panel, limiting the width on wide screens, or logging. Each component registers
 * its reactions in describe under the names of the panel messages, and the work starts when one of
 * those messages comes. The two faders share the helpers at the top, which run the fade as a
 * routine on the fader itself. The aspect limiter can also act when it is enabled, for objects
 * that stand outside any panel.
 */
#include "ui/panels/PanelComponents.hpp"

#include <algorithm>

#include "engine/scene/Type.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "ui/panels/EditionSwitches.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

ENGINE_REGISTER(PanelImageFader);
ENGINE_REGISTER(PanelRawImageFader);
ENGINE_REGISTER(PanelMessageDelegate);
ENGINE_REGISTER(PanelNotificationDelegate);
ENGINE_REGISTER(PanelMoverFollower);
ENGINE_REGISTER(PanelAspectLimiter);
ENGINE_REGISTER(WhatMovedMeInOrOut);
ENGINE_REGISTER(PanelDebugger);

// ---- Faders ------------------------------------------------------------------------------------

namespace {

// Both directions take the panel's entry time.
float fadeTime(const engine::Component& fader) {
    // The mover is looked for on the fader's own object. Without one the fade takes 0.35.
    const auto* mover = fader.getComponent<PanelMover>();
    return mover ? mover->easeIn : 0.35f;
}

// Takes the common Graphic type, so that images and raw images can share one fade.
void fadeGraphic(engine::Component& host, engine::ui::Graphic& picture, engine::Color from,
                 engine::Color to) {
    // Ends a fade still running on this fader. Otherwise a panel sent out while it is coming in
    // would have two fades writing the same colour. This stops every routine of the host, so a
    // fader can't keep another one running across a fade.
    host.stopAllRoutines();
    // Both callbacks keep this reference and test it at each use, because the fade outlives this
    // call and the picture may be gone before it ends.
    engine::Ref<engine::ui::Graphic> target = &picture;
    AnimationHelper::lerpMe(
        &host, fadeTime(host),
        [target, from, to](float c) {
            if (target) target->color = engine::Color::lerp(from, to, c);
        },
        [target, to] {
            // Sets the exact end colour, whatever the last step came to.
            if (target) target->color = to;
        });
}

// Starts from alpha 0 each time, even when a fade-out was only half done. With maxAlpha 0.6 the
// alpha is 0.3 when c is 0.5. A missing picture is skipped.
void fadeIn(engine::Component& host, engine::ui::Graphic* picture, float maxAlpha) {
    if (!picture) return;
    engine::Color clear = picture->color;
    clear.a = 0;
    // Written at once, so that the picture does not show its old alpha until the first step of the
    // fade.
    picture->color = clear;
    engine::Color shown = clear;
    shown.a = maxAlpha;
    fadeGraphic(host, *picture, clear, shown);
}

// Starts from the alpha the picture has now, so a fade-in cut short at 0.3 goes from 0.3 down to 0
// without a jump.
void fadeOut(engine::Component& host, engine::ui::Graphic* picture) {
    if (!picture) return;
    engine::Color clear = picture->color;
    clear.a = 0;
    fadeGraphic(host, *picture, picture->color, clear);
}

}  // namespace

void PanelImageFader::describe(engine::Type<PanelImageFader>& type) {
    type.field<&PanelImageFader::theImage>("theImage")
        .field<&PanelImageFader::maxAlpha>("maxAlpha")
        .operation<&PanelImageFader::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PanelImageFader::panelWillMoveOut>("panelWillMoveOut");
}

void PanelImageFader::panelWillMoveIn() { fadeIn(*this, theImage.get(), maxAlpha); }
void PanelImageFader::panelWillMoveOut() { fadeOut(*this, theImage.get()); }

void PanelRawImageFader::describe(engine::Type<PanelRawImageFader>& type) {
    type.field<&PanelRawImageFader::theImage>("theImage")
        .field<&PanelRawImageFader::maxAlpha>("maxAlpha")
        .operation<&PanelRawImageFader::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PanelRawImageFader::panelWillMoveOut>("panelWillMoveOut");
}

void PanelRawImageFader::panelWillMoveIn() { fadeIn(*this, theImage.get(), maxAlpha); }
void PanelRawImageFader::panelWillMoveOut() { fadeOut(*this, theImage.get()); }

// ---- Forwarders --------------------------------------------------------------------------------

void PanelMessageDelegate::describe(engine::Type<PanelMessageDelegate>& type) {
    type.field<&PanelMessageDelegate::willMoveInTarget>("willMoveInTarget")
        .field<&PanelMessageDelegate::willMoveInMessage>("willMoveInMessage")
        .field<&PanelMessageDelegate::didMoveInTarget>("didMoveInTarget")
        .field<&PanelMessageDelegate::didMoveInMessage>("didMoveInMessage")
        .field<&PanelMessageDelegate::willMoveOutTarget>("willMoveOutTarget")
        .field<&PanelMessageDelegate::willMoveOutMessage>("willMoveOutMessage")
        .field<&PanelMessageDelegate::didMoveOutTarget>("didMoveOutTarget")
        .field<&PanelMessageDelegate::didMoveOutMessage>("didMoveOutMessage")
        .operation<&PanelMessageDelegate::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PanelMessageDelegate::panelDidMoveIn>("panelDidMoveIn")
        .operation<&PanelMessageDelegate::panelWillMoveOut>("panelWillMoveOut")
        .operation<&PanelMessageDelegate::panelDidMoveOut>("panelDidMoveOut");
}

// Needs both a target and a message, so any of the four pairs can be left blank by the author.
void PanelMessageDelegate::forward(const engine::Ref<engine::SceneObject>& target,
                                   const std::string& message) {
    if (target && !message.empty()) target->sendMessage(message);
}

void PanelNotificationDelegate::describe(engine::Type<PanelNotificationDelegate>& type) {
    type.field<&PanelNotificationDelegate::willMoveInNotification>("willMoveInNotification")
        .field<&PanelNotificationDelegate::didMoveInNotification>("didMoveInNotification")
        .field<&PanelNotificationDelegate::willMoveOutNotification>("willMoveOutNotification")
        .field<&PanelNotificationDelegate::didMoveOutNotification>("didMoveOutNotification")
        .operation<&PanelNotificationDelegate::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PanelNotificationDelegate::panelDidMoveIn>("panelDidMoveIn")
        .operation<&PanelNotificationDelegate::panelWillMoveOut>("panelWillMoveOut")
        .operation<&PanelNotificationDelegate::panelDidMoveOut>("panelDidMoveOut");
}

// An empty name means that this step of the move posts nothing.
void PanelNotificationDelegate::post(const std::string& name) {
    if (!name.empty()) Tarnwick::NotificationServer::instance().postNotification(name, objectRef());
}

// ---- Follower ----------------------------------------------------------------------------------

void PanelMoverFollower::describe(engine::Type<PanelMoverFollower>& type) {
    type.field<&PanelMoverFollower::panelToLead>("panelToLead")
        .field<&PanelMoverFollower::leadDelay>("leadDelay")
        .operation<&PanelMoverFollower::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PanelMoverFollower::panelWillMoveOut>("panelWillMoveOut");
}

void PanelMoverFollower::panelWillMoveIn() {
    const auto* edition = getComponent<ActivateOnMarketplaces>();
    // An edition switch on the same object also decides for the led panel: where it says no, that
    // panel is not called in. Without a switch the led panel follows every time.
    if (edition && !edition->shouldBeActive()) return;
    if (panelToLead) panelToLead->movePanelInAfterDelay(leadDelay);
}

// The delay counts for the entry only; on the way out the led panel is told to go at once.
void PanelMoverFollower::panelWillMoveOut() {
    if (panelToLead) panelToLead->movePanelOut();
}

// ---- Aspect limiter ----------------------------------------------------------------------------

void PanelAspectLimiter::describe(engine::Type<PanelAspectLimiter>& type) {
    type.field<&PanelAspectLimiter::maxAspect>("maxAspect")
        .field<&PanelAspectLimiter::horizontalPosition>("horizontalPosition")
        .operation<&PanelAspectLimiter::panelWillMoveIn>("panelWillMoveIn");
}

PanelAspectLimiter::Fit PanelAspectLimiter::fit() const {
    const engine::Transform* parent = transform().parent();
    const auto* parentRect =
        parent ? parent->sceneObject().getComponent<engine::ui::RectTransform>() : nullptr;
    // Without a parent rect the fit is all zeros: nothing is cut off and nothing is shifted.
    if (!parentRect) return {};
    const engine::Rect area = parentRect->rect();
    // The min keeps the excess from going below zero. A parent of 600 by 1000 is narrower than the
    // allowed 750, so it keeps its full width.
    const float excess = area.width - std::min(area.width, area.height * maxAspect);
    return {excess, excess * (horizontalPosition - 0.5f)};
}

void PanelAspectLimiter::applyToRect(const Fit& fit, bool placeToo) {
    auto* rect = getComponent<engine::ui::RectTransform>();
    if (!rect) return;
    // Only x is replaced; the height at which the rect stands is kept.
    if (placeToo) rect->setAnchoredPosition({fit.x, rect->anchoredPosition().y});
    rect->sizeDelta = {-fit.excess, 0};
}

void PanelAspectLimiter::panelWillMoveIn() {
    if (!enabled()) return;
    if (!panel) panel = getComponent<PanelMover>();
    const Fit f = fit();
    // With a mover the x goes into its show position, the place it brings the panel to, and
    // applyToRect then changes the size only. Without one the rect is placed directly.
    if (panel) panel->showPosition.x = f.x;
    applyToRect(f, !panel);
}

void PanelAspectLimiter::onEnable() {
    // An empty optional means not searched yet. A search that found no panel is kept as false, so
    // it is not repeated at the next enabling.
    if (!hasParentPanel) hasParentPanel = getComponentInParent<PanelMover>() != nullptr;
    // Outside a panel no move message would start the fit, so it is done here. Inside one it is
    // left to panelWillMoveIn.
    if (!*hasParentPanel) applyToRect(fit(), true);
}

// ---- Diagnostics -------------------------------------------------------------------------------

void WhatMovedMeInOrOut::describe(engine::Type<WhatMovedMeInOrOut>& type) {
    type.operation<&WhatMovedMeInOrOut::panelWillMoveIn>("panelWillMoveIn")
        .operation<&WhatMovedMeInOrOut::panelWillMoveOut>("panelWillMoveOut");
}

// Switching the component off silences both of its lines.
void WhatMovedMeInOrOut::panelWillMoveIn() {
    if (enabled())
        VDebug::LogSalmon("Panel " + sceneObject().name() + " moving in... (see stack trace for blame)");
}

void WhatMovedMeInOrOut::panelWillMoveOut() {
    if (enabled())
        VDebug::LogSalmon("Panel " + sceneObject().name() + " moving out... (see stack trace for blame)");
}

void PanelDebugger::describe(engine::Type<PanelDebugger>& type) {
    type.operation<&PanelDebugger::panelWillMoveIn>("panelWillMoveIn")
        .operation<&PanelDebugger::panelWillMoveOut>("panelWillMoveOut");
}

// Logs whether or not the component is enabled, at the announcement of the move and not at its
// end.
void PanelDebugger::panelWillMoveIn() {
    VDebug::LogWhite("[PanelDebugger] " + sceneObject().name() + " panel moved in");
}

void PanelDebugger::panelWillMoveOut() {
    VDebug::LogOrange("[PanelDebugger] " + sceneObject().name() + " panel moved out");
}

}  // namespace zorbly
