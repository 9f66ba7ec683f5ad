/*
 * Moves the logo in two layers: the root is placed at viewport points turned into world positions
 * through myCamera, while the geometry object is slid by a local offset, so each can change
 * without the other. Immediate placements and timed slides share the same helpers and one easing
 * curve. updateTopPosition refreshes activeTopPosition from the screen's ratio and has to run
 * before a move that needs it current. isAtTop records whether the logo belongs at the top and
 * should follow a change there.
 */
#include "game/boot/LogoMover.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "config/Language.hpp"
#include "config/LocalizationController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"
#include "engine/values/Quaternion.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/StringExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "ui/hud/ScreenSafe.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(LogoMover);

namespace {
constexpr float slideSeconds = 0.35f;

// The fallback is static so that the returned reference outlives the call; the other result refers
// into the helper and lasts as long as it does.
const engine::AnimationCurve& easeInEaseOut() {
    static const engine::AnimationCurve linear;
    const engine::Ref<AnimationHelper> helper = AnimationHelper::instance();
    return helper ? helper->easeInEaseOut : linear;
}

void post(std::string_view name) { Tarnwick::NotificationServer::instance().postNotification(name); }
}  // namespace

void LogoMover::describe(engine::Type<LogoMover>& type) {
    type.field<&LogoMover::geometry>("geometry")
        .field<&LogoMover::backdrop>("backdrop")
        .field<&LogoMover::moveInOffset>("moveInOffset")
        .field<&LogoMover::moveOutOffset>("moveOutOffset")
        .field<&LogoMover::homeScreenPosition>("homeScreenPosition")
        .field<&LogoMover::homeScreenTopPosition>("homeScreenTopPosition")
        .field<&LogoMover::homeScreenRotation>("homeScreenRotation")
        .field<&LogoMover::homeScreenTopRotation>("homeScreenTopRotation")
        .field<&LogoMover::homeScreenScale>("homeScreenScale")
        .field<&LogoMover::myCamera>("myCamera")
        .field<&LogoMover::logo_EN>("logo_EN")
        .field<&LogoMover::logo_CN>("logo_CN")
        .field<&LogoMover::logo_HK>("logo_HK")
        .operation<&LogoMover::goToOffscreenStart>("goToOffscreenStart")
        .operation<&LogoMover::goToOffscreenEnd>("goToOffscreenEnd")
        .operation<&LogoMover::goToScreenCenter>("goToScreenCenter")
        .operation<&LogoMover::goToScreenTop>("goToScreenTop")
        .operation<&LogoMover::showBackdrop>("showBackdrop")
        .operation<&LogoMover::hideBackdrop>("hideBackdrop")
        .operation<&LogoMover::fadeInBackdrop>("fadeInBackdrop")
        .operation<&LogoMover::fadeOutBackdrop>("fadeOutBackdrop")
        .operation<&LogoMover::moveIn>("moveIn")
        .operation<&LogoMover::moveToTopScreen>("moveToTopScreen")
        .operation<&LogoMover::moveOut>("moveOut")
        .operation<&LogoMover::moveInAtTop>("moveInAtTop");
}

// Without a localisation controller: the player's stored choice, else the device's language.
Language LogoMover::startLanguage() const {
    if (const LocalizationController* localization = LocalizationController::instance())
        return localization->currentLanguage;
    const std::string stored = world().platform().settings->getString("VANTOR_PLAYER_LANGUAGE");
    const std::string& name = stored.empty() ? world().platform().device.language : stored;
    const Language language =
        LocalizationController::systemLanguageFromString(name).value_or(Language::Unknown);
    return language == Language::Chinese ? Language::ChineseSimplified : language;
}

void LogoMover::start() {
    ShowTargetLogo(static_cast<int>(startLanguage()));
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "UpdateTicketsVisibilityNotification",
                                                         [this] {
                                                             // A logo at the top gets a freshly worked out
                                                             // position; anywhere else the notification must not
                                                             // move it.
                                                             if (isAtTop) goToScreenTop();
                                                         });
}

void LogoMover::goToOffscreenStart() {
    placeRoot(homeScreenPosition, homeScreenRotation);
    // The root already stands at the home position; with the default offset the geometry waits 10
    // units below, ready to slide up.
    setGeometryOffset(moveInOffset);
    isAtTop = false;
}

void LogoMover::goToOffscreenEnd() {
    if (myCamera) transform().setPosition(worldPoint(activeTopPosition));
    setGeometryOffset(moveOutOffset);
    isAtTop = false;
}

void LogoMover::goToScreenCenter(bool updateForending) {
    // Has no effect on where the logo lands now, only on activeTopPosition for a later move.
    if (updateForending) updateTopPosition();
    setCamera(true);
    placeRoot(homeScreenPosition, homeScreenRotation);
    setGeometryOffset({});
    isAtTop = false;
}

void LogoMover::goToScreenTop() {
    updateTopPosition();
    setCamera(true);
    placeRoot(activeTopPosition, homeScreenTopRotation);
    transform().setLocalScale(homeScreenScale);
    setGeometryOffset({});
    isAtTop = true;
}

void LogoMover::jumpToTop() {
    setCamera(true);
    // Takes the authored point, with no adjustment for ratio or mask, and isAtTop stays false, so
    // the ticket notification leaves the logo here.
    placeRoot(homeScreenTopPosition, homeScreenTopRotation);
    transform().setLocalScale(homeScreenScale);
    setGeometryOffset({});
    isAtTop = false;
}

void LogoMover::showBackdrop() {
    if (!backdrop) return;
    backdrop->sceneObject().setActive(true);
    setBackdropAlpha(1);
}

void LogoMover::hideBackdrop() {
    if (!backdrop) return;
    // Zero alpha is left behind so that fadeInBackdrop, which switches the object on before its
    // first step, does not flash an opaque backdrop.
    setBackdropAlpha(0);
    backdrop->sceneObject().setActive(false);
}

void LogoMover::fadeInBackdrop() {
    setCamera(true);
    if (!backdrop) return;
    backdrop->sceneObject().setActive(true);
    AnimationHelper::lerpMe(
        this, 0.1f, easeInEaseOut(), [this](float v) { setBackdropAlpha(v); }, nullptr);
}

void LogoMover::fadeOutBackdrop() {
    // The logo may be gone when the fade ends, so the last step checks a reference of its own;
    // posting the notification does not depend on it.
    const engine::Ref<LogoMover> self(this);
    AnimationHelper::lerpMe(
        this, slideSeconds, easeInEaseOut(), [this](float v) { setBackdropAlpha(1 - v); },
        [self] {
            if (self && self->backdrop) self->backdrop->sceneObject().setActive(false);
            Tarnwick::VDebug::Log("DemoAnnouncementControllerOFF sending");
            post("DemoAnnouncementControllerOFF");
        });
}

void LogoMover::moveIn(bool updateEndPosition) {
    if (updateEndPosition) updateTopPosition();
    // Moved out of sight before the geometry is switched on, or it could show for a moment at its
    // old place.
    goToOffscreenStart();
    Tarnwick::VDebug::Log("DemoAnnouncementControllerON sending");
    post("DemoAnnouncementControllerON");
    if (geometry) geometry->setActive(true);
    setCamera(true);
    slideGeometry(moveInOffset, {}, 0.25f);
}

void LogoMover::moveToTopScreen() {
    updateTopPosition();
    setCamera(true);
    setGeometryOffset({});
    isAtTop = true;
    // The path starts at the home position wherever the root is now, while the scale starts from
    // its current value. Both ends are fixed here, so a camera moved during the slide is not
    // followed.
    const engine::Vector3 from = worldPoint(homeScreenPosition), to = worldPoint(activeTopPosition);
    const engine::Quaternion fromTurn = engine::Quaternion::euler(homeScreenRotation);
    const engine::Quaternion toTurn = engine::Quaternion::euler(homeScreenTopRotation);
    const engine::Vector3 fromScale = transform().localScale(), toScale = homeScreenScale;
    AnimationHelper::lerpMe(
        this, slideSeconds, easeInEaseOut(),
        [=, this](float v) {
            // Clamping keeps a curve that overshoots from carrying the logo past its goal. At 0.5,
            // between viewport heights 0.5 and 0.85, it stands at 0.675.
            const float t = engine::mathf::clamp01(v);
            transform().setPosition(engine::Vector3::lerp(from, to, t));
            transform().setLocalRotation(engine::Quaternion::slerp(fromTurn, toTurn, t));
            transform().setLocalScale(engine::Vector3::lerp(fromScale, toScale, t));
        },
        nullptr);
}

void LogoMover::moveOut() {
    // Cleared first, so that a ticket notification during the slide cannot snap the logo back to
    // the top.
    isAtTop = false;
    // Starts from the present offset, as the geometry need not be at rest; starting from zero
    // could make it jump.
    const engine::Vector3 from = geometry ? geometry->transform().localPosition() : engine::Vector3{};
    const engine::Ref<LogoMover> self(this);
    AnimationHelper::lerpMe(
        this, slideSeconds, easeInEaseOut(),
        [this, from](float v) { setGeometryOffset(engine::Vector3::lerp(from, moveOutOffset, v)); },
        [self] {
            if (!self) return;
            if (self->geometry) self->geometry->setActive(false);
            self->setCamera(false);
        });
}

void LogoMover::moveInAtTop() {
    updateTopPosition();
    // Unlike goToScreenTop this leaves rotation and scale as they are. Without a camera the root
    // stays put, since worldPoint would return bare viewport numbers.
    if (myCamera) transform().setPosition(worldPoint(activeTopPosition));
    setGeometryOffset(moveInOffset);
    if (geometry) geometry->setActive(true);
    setCamera(true);
    isAtTop = true;
    slideGeometry(moveInOffset, {}, 0.15f);
}

void LogoMover::updateTopPosition() {
    // A camera with no height yet is not measured, which avoids dividing by zero and lets the next
    // call try again.
    if (currentRatio == 0 && myCamera && myCamera->pixelHeight() > 0) measureRatio();
    activeTopPosition = topPositionForRatio(currentRatio);
    // A mask limited to 1.5 on a screen of ratio 2 leaves 0.75 of the width; a screen within the
    // limit gives 1. measureRatio sets screenRatio before it looks for the mask.
    if (uiMask)
        activeTopPosition =
            fitInsideMask(activeTopPosition, currentRatio / screenRatio, uiMask->paddingProportion);
}

// Measured once: a window resized later keeps the first ratio.
void LogoMover::measureRatio() {
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole numbers would give
    // 1.
    currentRatio = screenRatio =
        static_cast<float>(myCamera->pixelWidth()) / static_cast<float>(myCamera->pixelHeight());
    uiMask = world().findObjectOfType<WidescreenUIMask>();
    if (uiMask) currentRatio = std::min(uiMask->maxAspect, screenRatio);
}

engine::Vector3 LogoMover::topPositionForRatio(float ratio) const {
    const char* keys[] = {"logoMinRatio", "logoMaxRatio", "logoPositionForMinRatio",
                          "logoPositionForMaxRatio"};
    // All four settings have to be present; this also makes the dereferences below valid.
    for (const char* key : keys)
        if (!EnvironmentController::stringForKey(key)) return homeScreenTopPosition;
    const float minRatio = EnvironmentController::floatForKey("logoMinRatio");
    const float maxRatio = EnvironmentController::floatForKey("logoMaxRatio");
    const engine::Vector3 low = Tarnwick::StringExtensions::ToVector3(
        *EnvironmentController::stringForKey("logoPositionForMinRatio"));
    const engine::Vector3 high = Tarnwick::StringExtensions::ToVector3(
        *EnvironmentController::stringForKey("logoPositionForMaxRatio"));
    // With limits 0.5 and 1.5 a ratio of 1 gives 0.5, halfway between low and high; ratios outside
    // are held at the nearer end. The limits must differ. x is fixed at the centre whatever the
    // settings say.
    const float t = engine::mathf::clamp01((ratio - minRatio) / (maxRatio - minRatio));
    return {0.5f, engine::mathf::lerpUnclamped(low.y, high.y, t),
            engine::mathf::lerpUnclamped(low.z, high.z, t)};
}

// The mask narrows the interface to `widthShare` of the screen, centred, and pads it inwards.
engine::Vector3 LogoMover::fitInsideMask(engine::Vector3 position, float widthShare, float padding) {
    // With x 0.2, widthShare 0.75 gives 0.15 + 0.125 = 0.275, and padding 0.1 then moves it to
    // 0.2975. A centred x of 0.5 stays put. Padding works on the narrowed x, so this step comes
    // first.
    position.x = position.x * widthShare + (1 - widthShare) * 0.5f;
    position.x += (0.5f - position.x) * padding;
    // Height is not narrowed, only padded: 0.85 with padding 0.1 becomes 0.815.
    position.y += (0.5f - position.y) * padding;
    return position;
}

void LogoMover::ShowTargetLogo(int language) {
    if (!logo_EN || !logo_CN || !logo_HK) return;
    const auto chosen = static_cast<Language>(language);
    // startLanguage passes a controller's language on unchanged, so plain Chinese can still arrive
    // here.
    const bool simplified = chosen == Language::ChineseSimplified || chosen == Language::Chinese;
    const bool traditional = chosen == Language::ChineseTraditional;
    logo_CN->setActive(simplified);
    logo_HK->setActive(traditional);
    logo_EN->setActive(!simplified && !traditional);
}

engine::Vector3 LogoMover::worldPoint(engine::Vector3 viewport) const {
    return myCamera ? myCamera->viewportToWorldPoint(viewport) : viewport;
}

void LogoMover::placeRoot(engine::Vector3 viewport, engine::Vector3 rotation) {
    transform().setPosition(worldPoint(viewport));
    transform().setLocalEulerAngles(rotation);
}

void LogoMover::setGeometryOffset(engine::Vector3 offset) {
    if (geometry) geometry->transform().setLocalPosition(offset);
}

void LogoMover::setCamera(bool on) {
    if (myCamera) myCamera->setEnabled(on);
}

void LogoMover::setBackdropAlpha(float alpha) {
    if (!backdrop) return;
    engine::Material& material = backdrop->material();
    // Reading the colour back first keeps the tint and changes alpha alone.
    engine::Color colour = material.color();
    colour.a = engine::mathf::clamp01(alpha);
    material.setColor(colour);
}

void LogoMover::slideGeometry(engine::Vector3 from, engine::Vector3 to, float seconds) {
    AnimationHelper::lerpMe(
        this, seconds, easeInEaseOut(),
        [this, from, to](float v) { setGeometryOffset(engine::Vector3::lerp(from, to, v)); }, nullptr);
}

}  // namespace zorbly
