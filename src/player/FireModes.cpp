/*
 * Two views of one setting, and three aiming aids. The panel and the toggle keep no copy of the
 * fire button's mode: they write it through ControllerSupportManager and read it back before they
 * redraw. FiringTargetController and ForwardFiringTargetControl both turn an object's place across
 * the view into a fraction from 0 to 1 and interpolate between the two ends of the view's top
 * edge; the first takes scene objects as the ends, the second raycast hits. TargetRetical stands
 * apart and animates a scale each time it leaves its pool.
 */
#include "player/FireModes.hpp"

#include <algorithm>

#include "config/LocalizationController.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "game/GameController.hpp"
#include "input/ControllerSupportManager.hpp"
#include "player/PlayerLinks.hpp"
#include "world/zones/ZoneController.hpp"

namespace zorbly {

ENGINE_REGISTER(FireModePanel);
ENGINE_REGISTER(FireButtonModeToggle);
ENGINE_REGISTER(FiringTargetController);
ENGINE_REGISTER(ForwardFiringTargetControl);
ENGINE_REGISTER(TargetRetical);

namespace {

// Reads false when there is no ControllerSupportManager, so both views then show the main gun's
// mode.
bool fireIsReversed() {
    auto input = ControllerSupportManager::instance();
    return input && input->fireIsReversed();
}

// Without a manager the choice is dropped, and the redraw that follows in the callers shows the
// unreversed mode again.
void setFireReversed(bool reversed) {
    if (auto input = ControllerSupportManager::instance()) input->SetFireButtonMode(reversed);
}

using Tarnwick::setActive;

}  // namespace

// The flag belongs to the world, not to one panel, so panels in the same world share it. It is
// returned by reference because the move-in and move-out handlers write through it.
bool& FireModePanel::isShowing() {
    static const engine::PerWorld<bool> flag;
    return *flag;
}

void FireModePanel::describe(engine::Type<FireModePanel>& type) {
    type.field<&FireModePanel::bulletsButton>("bulletsButton")
        .field<&FireModePanel::missilesButton>("missilesButton")
        .field<&FireModePanel::bulletsIcon>("bulletsIcon")
        .field<&FireModePanel::missilesIcon>("missilesIcon")
        .field<&FireModePanel::modeNameLabel>("modeNameLabel")
        .field<&FireModePanel::description>("description")
        .operation<&FireModePanel::showFireModeOptions>("showFireModeOptions")
        .operation<&FireModePanel::hideFireModeOptions>("hideFireModeOptions")
        .operation<&FireModePanel::SelectNewMode>("SelectNewMode")
        .operation<&FireModePanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&FireModePanel::panelWillMoveOut>("panelWillMoveOut");
}

// The button of the mode in force, so that selection starts on the current choice.
engine::ui::Selectable* FireModePanel::defaultSelectable() const {
    return fireIsReversed() ? missilesButton.get() : bulletsButton.get();
}

void FireModePanel::showFireModeOptions() { playerLinks::showFireModes(); }

void FireModePanel::hideFireModeOptions() {
    if (GameController* game = GameController::instance()) game->showOptionsMenu();
}

// The argument is the reversed flag itself: true makes the button charge missiles, false makes it
// fire the main gun.
void FireModePanel::SelectNewMode(bool chargeMissiles) {
    setFireReversed(chargeMissiles);
    SetDetails();
}

void FireModePanel::panelWillMoveIn() {
    isShowing() = true;
    // The mode can change elsewhere while this panel is out, for example through
    // FireButtonModeToggle, so the page is redrawn at each move-in.
    SetDetails();
}

void FireModePanel::SetDetails() {
    bool reversed = fireIsReversed();
    if (modeNameLabel)
        modeNameLabel->setText(
            LocalizationController::stringForKey(reversed ? "MISSILES_HEADER" : "BULLETS_HEADER"));
    if (description)
        description->setText(LocalizationController::stringForKey(
            reversed ? "BUTTON_CHARGES_MISSILES_MENU_ITEM" : "BUTTON_FIRES_MAIN_GUN_MENU_ITEM"));
    // White marks the icon of the mode in force and black the other one. The text and icon
    // references are each optional.
    engine::Color black{0, 0, 0, 1};
    engine::Color white{1, 1, 1, 1};
    if (bulletsIcon) bulletsIcon->color = reversed ? black : white;
    if (missilesIcon) missilesIcon->color = reversed ? white : black;
}

void FireButtonModeToggle::describe(engine::Type<FireButtonModeToggle>& type) {
    type.field<&FireButtonModeToggle::theBanner>("theBanner")
        .field<&FireButtonModeToggle::mainGunIsOn>("mainGunIsOn")
        .field<&FireButtonModeToggle::mainGunIsOnText>("mainGunIsOnText")
        .field<&FireButtonModeToggle::chargeMissilesIsOn>("chargeMissilesIsOn")
        .field<&FireButtonModeToggle::chargeMissilesIsOnText>("chargeMissilesIsOnText")
        .operation<&FireButtonModeToggle::SetMode>("SetMode")
        .operation<&FireButtonModeToggle::panelWillMoveIn>("panelWillMoveIn");
}

void FireButtonModeToggle::SetMode(bool reversed) {
    setFireReversed(reversed);
    refresh();
}

// One pair of objects is on at a time: with reversed true the two chargeMissiles objects show and
// the two mainGun objects are hidden.
void FireButtonModeToggle::refresh() {
    bool reversed = fireIsReversed();
    setActive(mainGunIsOn, !reversed);
    setActive(mainGunIsOnText, !reversed);
    setActive(chargeMissilesIsOn, reversed);
    setActive(chargeMissilesIsOnText, reversed);
}

void FiringTargetController::describe(engine::Type<FiringTargetController>& type) {
    type.field<&FiringTargetController::forwardTarget>("forwardTarget", engine::required)
        .field<&FiringTargetController::gameCamera>("gameCamera");
}

// Searches the world at each call and may return null after logging, so callers must check the
// result and had better keep it than ask every frame.
FiringTargetController* FiringTargetController::instance() {
    auto* found = engine::World::current().findObjectOfType<FiringTargetController>();
    if (!found)
        Tarnwick::VDebug::LogError(
            "Could not locate a FiringTargetController object. You have to have exactly one "
            "FiringTargetController "
            "in the scene.");
    return found;
}

// A camera set in the scene wins over the main camera. The corners are copied from the
// ZoneController only here; while either is empty, update does nothing.
void FiringTargetController::start() {
    if (!gameCamera) gameCamera = engine::Camera::main();
    if (ZoneController* zones = ZoneController::instance()) {
        topRight = zones->topRightScreen;
        topLeft = zones->topLeftScreen;
    }
}

void FiringTargetController::update() {
    if (!gameCamera || !topLeft || !topRight || !forwardTarget) return;
    // The clamp keeps the marker between the corners when this object is beyond the side of the
    // view. With corners at x -4 and 4, a viewport x of 0.75 puts the marker at x 2.
    float x = std::clamp(gameCamera->worldToViewportPoint(transform().position()).x, 0.0f, 1.0f);
    forwardTarget->transform().setPosition(
        engine::Vector3::lerp(topLeft->transform().position(), topRight->transform().position(), x));
}

void ForwardFiringTargetControl::describe(engine::Type<ForwardFiringTargetControl>&) {}

void ForwardFiringTargetControl::start() {
    int layer = world().physics().layerIndex("playerInput");
    // A negative index means that the layer was not found. Shifting by it would be undefined, so
    // the mask is left with no bits; index 8 would give 256.
    playerInputMask.bits = layer >= 0 ? (1u << layer) : 0;
}

// Casts a ray through the top edge of the view, where viewport y is 1, and looks no further than
// 150 units. A miss gives this object's own position, so the caller has a point to interpolate in
// either case.
engine::Vector3 ForwardFiringTargetControl::planePointAt(engine::Camera& camera, float viewportX) {
    auto hit = world().physics().raycast(camera.viewportPointToRay({viewportX, 1, 0}), 150, playerInputMask);
    return hit ? hit->point : transform().position();
}

void ForwardFiringTargetControl::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    float x = std::clamp(camera->worldToViewportPoint(transform().position()).x, 0.0f, 1.0f);
    // The two calls find the left and right ends of the top edge on the playerInput layer, and x
    // picks the point between them. Both rays are cast again every frame, so the aim follows a
    // moving camera.
    transform().lookAt(engine::Vector3::lerp(planePointAt(*camera, 0), planePointAt(*camera, 1), x));
}

void TargetRetical::describe(engine::Type<TargetRetical>& type) {
    type.field<&TargetRetical::scaleTransform>("scaleTransform", engine::required)
        .field<&TargetRetical::scaleCurve>("scaleCurve")
        .field<&TargetRetical::scaleTime>("scaleTime");
}

void TargetRetical::OnExitPool(ComponentObjectPool&) {
    // A pooled object still has the scale of its last use, so it is put back to 1 before the
    // animation starts.
    if (scaleTransform) scaleTransform->transform().setLocalScale({1, 1, 1});
    Scale(scaleTime);
    playerLinks::playSound(SoundEventType::critterMorph);
}

// The lambda holds its own copies of the target and the curve, so a change to scaleCurve takes
// effect at the next call. The target is tested at each step because it may go away during the
// animation. A curve value of 0.8 scales all three axes to 0.8.
void TargetRetical::Scale(float seconds) {
    engine::Ref<engine::SceneObject> target = scaleTransform;
    engine::AnimationCurve curve = scaleCurve;
    Tarnwick::AnimationHelper::lerpMe(this, seconds, [target, curve](float v) {
        float c = curve.evaluate(v);
        if (target) target->transform().setLocalScale({c, c, c});
    });
}

}  // namespace zorbly
