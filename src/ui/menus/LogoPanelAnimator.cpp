/*
 * Sets a logo's height as a fraction of the canvas height: at once in panelWillMoveIn, and over
 * lerpTime when a restart notification comes. One flag, switched by two other notifications, picks
 * the height set at once and decides whether the later move happens at all. Both paths set the
 * height through the same helper, so a logo with a RectTransform and one with a plain transform
 * behave alike.
 */
#include "ui/menus/LogoPanelAnimator.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(LogoPanelAnimator);

void LogoPanelAnimator::describe(engine::Type<LogoPanelAnimator>& type) {
    type.field<&LogoPanelAnimator::lerpTime>("lerpTime")
        .field<&LogoPanelAnimator::startFitoutOffset>("startFitoutOffset")
        .field<&LogoPanelAnimator::normalizedFitoutOffset>("normalizedFitoutOffset")
        .field<&LogoPanelAnimator::rootCanvas>("rootCanvas", engine::required)
        .field<&LogoPanelAnimator::logo>("logo", engine::required)
        .field<&LogoPanelAnimator::animateLogo>("animateLogo")
        .operation<&LogoPanelAnimator::panelWillMoveIn>("panelWillMoveIn")
        .operation<&LogoPanelAnimator::moveLogo>("moveLogo");
}

void LogoPanelAnimator::start() {
    auto& hub = Tarnwick::NotificationServer::instance();
    // Each handler holds a Ref and tests it, since a notification may come when the component is
    // gone.
    engine::Ref<LogoPanelAnimator> self = this;
    hub.addObserver(objectRef(), "LogoShouldAnimateNotification", [self] {
        if (self) self->animateLogo = true;
    });
    hub.addObserver(objectRef(), "LogoShouldNotAnimateNotification", [self] {
        if (self) self->animateLogo = false;
    });
    hub.addObserver(objectRef(), "GameShouldRestartNotification", [self] {
        if (self) self->moveLogo();
    });
}

void LogoPanelAnimator::panelWillMoveIn() {
    // On a canvas 1000 high, offsets of -0.2 and 0.1 put a logo that will animate at -200, and one
    // that will not straight at its final 100.
    setLogoY(canvasHeight() * (animateLogo ? startFitoutOffset : normalizedFitoutOffset));
}

void LogoPanelAnimator::moveLogo() {
    if (!animateLogo || !logo) return;
    // Both ends are fixed before the animation starts, so a canvas resized midway does not shift
    // the target.
    const float from = logoY();
    const float to = canvasHeight() * normalizedFitoutOffset;
    engine::Ref<LogoPanelAnimator> self = this;
    AnimationHelper::lerpMe(this, lerpTime, [self, from, to](float p) {
        if (self) self->setLogoY(AnimationHelper::lerpNoClamp(from, to, p));
    });
}

// Without a canvas the height is 0, and either offset then puts the logo at 0.
float LogoPanelAnimator::canvasHeight() const { return rootCanvas ? rootCanvas->rect().height : 0; }

// A logo laid out in the interface keeps its anchors: its height is its anchored position's.
float LogoPanelAnimator::logoY() const {
    if (!logo) return 0;
    if (auto* box = logo->getComponent<engine::ui::RectTransform>()) return box->anchoredPosition().y;
    return logo->transform().localPosition().y;
}

void LogoPanelAnimator::setLogoY(float y) {
    if (!logo) return;
    if (auto* box = logo->getComponent<engine::ui::RectTransform>())
        return box->setAnchoredPosition({box->anchoredPosition().x, y});
    engine::Vector3 at = logo->transform().localPosition();
    at.y = y;
    logo->transform().setLocalPosition(at);
}

}  // namespace zorbly
