/*
 * Switches scene objects on or off by marketplace, platform, release number, game mode, demo
 * build, player flag, date or pilot. Many of the components decide in panelWillMoveIn, which they
 * register as an operation; others act in onEnable or start. Apart from ActivateOnPause, which
 * listens for notifications, a switch reads its condition when it is called and does not follow
 * later changes. Several can only turn their object off, so something else has to turn it on
 * again. The marketplace and platform switches can wait one frame, and send cancelMoveIn when
 * their object ends up inactive.
 */
#include "ui/panels/EditionSwitches.hpp"

#include <algorithm>

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/values/DateTime.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(ActivateOnMarketplaces);

void ActivateOnMarketplaces::describe(engine::Type<ActivateOnMarketplaces>& type) {
    type.field<&ActivateOnMarketplaces::iOSPlayer>("iOSPlayer")
        .field<&ActivateOnMarketplaces::gpgsPlayer>("gpgsPlayer")
        .field<&ActivateOnMarketplaces::amazonPlayer>("amazonPlayer")
        .field<&ActivateOnMarketplaces::steamPlayer>("steamPlayer")
        .field<&ActivateOnMarketplaces::indieStorePlayer>("indieStorePlayer")
        .field<&ActivateOnMarketplaces::unknownPlayer>("unknownPlayer")
        .field<&ActivateOnMarketplaces::waitOneFrame>("waitOneFrame")
        .field<&ActivateOnMarketplaces::destroySelf>("destroySelf")
        .operation<&ActivateOnMarketplaces::panelWillMoveIn>("panelWillMoveIn");
}

bool ActivateOnMarketplaces::shouldBeActive() const {
    switch (EnvironmentController::marketplace()) {
        case EnvironmentMarketplace::ios:
            return iOSPlayer;
        case EnvironmentMarketplace::googlePlay:
            return gpgsPlayer;
        case EnvironmentMarketplace::amazon:
            return amazonPlayer;
        case EnvironmentMarketplace::steam:
            return steamPlayer;
        // The vesmar marketplace is governed by indieStorePlayer, whose name does not show it.
        case EnvironmentMarketplace::vesmar:
            return indieStorePlayer;
        case EnvironmentMarketplace::unknown:
            return unknownPlayer;
    }
    // Reached only by a value outside the cases above, which counts as inactive. With no default
    // in the switch, a compiler can warn when an enumerator is added and left out here.
    return false;
}

void ActivateOnMarketplaces::onEnable() {
    // Being enabled outside play or on frame 0 decides nothing; the object then keeps its state
    // until panelWillMoveIn is called or it is enabled again.
    if (world().isPlaying() && world().frameCount() > 0) panelWillMoveIn();
}

void ActivateOnMarketplaces::panelWillMoveIn() {
    if (!waitOneFrame) return apply();
    engine::Ref<ActivateOnMarketplaces> self = this;
    // This component hosts the delayed call only while its object is active in the hierarchy. For
    // an inactive object the AnimationHelper instance takes over, so the switch can still turn it
    // on.
    engine::Component& host = sceneObject().isActiveInHierarchy() ? static_cast<engine::Component&>(*this)
                                                                  : *AnimationHelper::Instance();
    AnimationHelper::playOnNextFrame(host, [self] {
        // The object may be destroyed during the frame of waiting, so the reference is tested
        // before use.
        if (self) self->apply();
    });
}

void ActivateOnMarketplaces::apply() {
    const bool active = shouldBeActive();
    // With destroySelf an unwanted object is gone for good: no cancelMoveIn is sent, and no later
    // call can bring it back.
    if (!active && destroySelf) return world().destroy(sceneObject());
    sceneObject().setActive(active);
    // Looks at the object's own flag, not the hierarchy, so an inactive parent alone does not send
    // the message.
    if (!sceneObject().isActive()) sceneObject().sendMessage("cancelMoveIn");
}

}  // namespace zorbly

// ---- The other switches ------------------------------------------------------------------------

namespace zorbly {

ENGINE_REGISTER(ActivateOnPlatforms);
ENGINE_REGISTER(ActivateOnPause);
ENGINE_REGISTER(DisableTillRelease);
ENGINE_REGISTER(DisableObjectsTillRelease);
ENGINE_REGISTER(DisableInDazMode);
ENGINE_REGISTER(InvisibleButtonInDazMode);
ENGINE_REGISTER(DisableUIObjectOnDemo);
ENGINE_REGISTER(DisableUIOnDemo);
ENGINE_REGISTER(DisableUIOnStringForKey);
ENGINE_REGISTER(DisableUntilAppVersion);
ENGINE_REGISTER(EnableOnlyInDazMode);
ENGINE_REGISTER(CancelPanelInDazMode);
ENGINE_REGISTER(SetActiveOnEnvironmentVar);
ENGINE_REGISTER(ShowOnPlayerState);
ENGINE_REGISTER(TurnOffIfNotDebug);
ENGINE_REGISTER(EnableObjectAtTime);
ENGINE_REGISTER(PilotLogo);
ENGINE_REGISTER(EnableLogoForPilot);
ENGINE_REGISTER(PlatformImageSwapper);
ENGINE_REGISTER(ProModeTooltip);

namespace {

using Tarnwick::setActive;

void showAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) setActive(object, shown);
}

// The major number, a point and the first digit of the minor one; no version reads as 0.
float releaseNumber() {
    // Releases are compared as plain decimals, so 2.5 is below 3.0. The narrowing to float matches
    // the one in releaseFor; the same text on both sides then gives equal numbers and passes a >=
    // test.
    return static_cast<float>(
        Tarnwick::MathfExtensions::parseFloat(ConfigurationController::majorReleaseVersion()));
}

float releaseFor(const std::string& key, const std::string& fallback) {
    std::string wanted = fallback;
    // A key replaces the fallback completely: if it has no value the text becomes empty, and the
    // authored fallback is not used.
    if (!key.empty()) wanted = std::string(EnvironmentController::stringForKey(key).value_or(""));
    return static_cast<float>(Tarnwick::MathfExtensions::parseFloat(wanted));
}

bool demoBuild() { return GameController::isDemoBuild(); }

}  // namespace

void ActivateOnPlatforms::describe(engine::Type<ActivateOnPlatforms>& type) {
    type.field<&ActivateOnPlatforms::macOSPlayer>("macOSPlayer")
        .field<&ActivateOnPlatforms::windowsPlayer>("windowsPlayer")
        .field<&ActivateOnPlatforms::iosPlayer>("iosPlayer")
        .field<&ActivateOnPlatforms::androidPlayer>("androidPlayer")
        .field<&ActivateOnPlatforms::webPlayer>("webPlayer")
        .field<&ActivateOnPlatforms::waitOneFrame>("waitOneFrame")
        .operation<&ActivateOnPlatforms::panelWillMoveIn>("panelWillMoveIn");
}

// The decision is made here and again at each panelWillMoveIn, so it does not depend on a panel
// calling it.
void ActivateOnPlatforms::start() { panelWillMoveIn(); }

void ActivateOnPlatforms::panelWillMoveIn() {
    if (!waitOneFrame) return apply();
    engine::Ref<ActivateOnPlatforms> self = this;
    // Hosted by AnimationHelper in each case, so the delayed call does not need this object to be
    // active.
    AnimationHelper::playOnNextFrame(*AnimationHelper::Instance(), [self] {
        if (self) self->apply();
    });
}

// Linux players count as neither: their object stays as it is.
void ActivateOnPlatforms::apply() {
    using P = engine::DevicePlatform;
    switch (world().platform().device.platform) {
        case P::macPlayer:
            sceneObject().setActive(macOSPlayer);
            break;
        case P::windowsPlayer:
            sceneObject().setActive(windowsPlayer);
            break;
        case P::iPhone:
            sceneObject().setActive(iosPlayer);
            break;
        case P::android:
            sceneObject().setActive(androidPlayer);
            break;
        case P::linuxPlayer:
            break;
    }
    // This also runs after the Linux case: an object that was already inactive there still gets
    // the message.
    if (!sceneObject().isActive()) sceneObject().sendMessage("cancelMoveIn");
}

void ActivateOnPause::describe(engine::Type<ActivateOnPause>& type) {
    type.field<&ActivateOnPause::objectsToActivate>("objectsToActivate");
}

void ActivateOnPause::onEnable() {
    // The objects are hidden on enabling without asking whether the game is paused; they appear
    // with the next pause notification.
    showAll(false);
    engine::Ref<ActivateOnPause> self = this;
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(objectRef(), "PauseGameNotification", [self] {
        if (self) self->showAll(true);
    });
    hub.addObserver(objectRef(), "UnpauseGameNotification", [self] {
        if (self) self->showAll(false);
    });
}

void ActivateOnPause::onDisable() {
    auto& hub = Tarnwick::NotificationServer::instance();
    // Mirrors the two registrations in onEnable. The names must match those used there, or an
    // observer would be left behind and another added at the next enabling.
    hub.removeObserver(objectRef(), "PauseGameNotification");
    hub.removeObserver(objectRef(), "UnpauseGameNotification");
}

// The qualified name is needed: inside the class a plain showAll means this member, which hides
// the free function taking a list.
void ActivateOnPause::showAll(bool shown) { zorbly::showAll(objectsToActivate, shown); }

void DisableTillRelease::describe(engine::Type<DisableTillRelease>& type) {
    type.field<&DisableTillRelease::featureToReleaseInKey>("featureToReleaseInKey")
        .field<&DisableTillRelease::releaseToCheckFor>("releaseToCheckFor")
        .field<&DisableTillRelease::objectToDisable>("objectToDisable")
        .field<&DisableTillRelease::fallbackObject>("fallbackObject")
        .operation<&DisableTillRelease::panelWillMoveIn>("panelWillMoveIn");
}

void DisableTillRelease::panelWillMoveIn() {
    // The value of the key overwrites the authored text in the field itself, even when the key has
    // no value.
    if (!featureToReleaseInKey.empty())
        releaseToCheckFor =
            std::string(EnvironmentController::stringForKey(featureToReleaseInKey).value_or(""));
    currentVersion = releaseNumber();
    releaseToCheck = static_cast<float>(Tarnwick::MathfExtensions::parseFloat(releaseToCheckFor));
    // Both calls use the same answer, once negated, so the object and its fallback are set to
    // opposite states.
    setActive(objectToDisable, shouldBeActivated());
    setActive(fallbackObject, !shouldBeActivated());
}

// Answers without switching anything. It reads releaseToCheckFor as it stands, so a value from
// featureToReleaseInKey counts only after panelWillMoveIn has stored it.
engine::SceneObject* DisableTillRelease::objectThatStaysActive() {
    const bool released = releaseNumber() >= Tarnwick::MathfExtensions::parseFloat(releaseToCheckFor);
    return (released ? objectToDisable : fallbackObject).get();
}

void DisableObjectsTillRelease::describe(engine::Type<DisableObjectsTillRelease>& type) {
    type.field<&DisableObjectsTillRelease::featureToReleaseInKey>("featureToReleaseInKey")
        .field<&DisableObjectsTillRelease::releaseToCheckFor>("releaseToCheckFor")
        .field<&DisableObjectsTillRelease::objectToDisable>("objectToDisable")
        .field<&DisableObjectsTillRelease::fallbackObject>("fallbackObject")
        .operation<&DisableObjectsTillRelease::panelWillMoveIn>("panelWillMoveIn");
}

void DisableObjectsTillRelease::panelWillMoveIn() {
    // The release named already counts: with 2.5 wanted, 2.5 shows the main objects and 2.4 the
    // fallback ones. Unlike the form for a single object, this leaves the authored fields
    // unchanged.
    const bool released = releaseNumber() >= releaseFor(featureToReleaseInKey, releaseToCheckFor);
    showAll(objectToDisable, released);
    showAll(fallbackObject, !released);
}

void DisableInDazMode::describe(engine::Type<DisableInDazMode>& type) {
    type.field<&DisableInDazMode::nonSelfTarget>("nonSelfTarget")
        .operation<&DisableInDazMode::panelWillMoveIn>("panelWillMoveIn");
}

void DisableInDazMode::panelWillMoveIn() {
    // Outside the mode nothing is touched, so an object turned off earlier is not turned on again
    // here.
    if (!ConfigurationController::DazMode()) return;
    engine::SceneObject& target = nonSelfTarget ? *nonSelfTarget : sceneObject();
    Tarnwick::VDebug::Log("Disabling " + target.name() + " for DAZ mode");
    target.setActive(false);
}

void InvisibleButtonInDazMode::describe(engine::Type<InvisibleButtonInDazMode>& type) {
    type.operation<&InvisibleButtonInDazMode::panelWillMoveIn>("panelWillMoveIn");
}

void InvisibleButtonInDazMode::panelWillMoveIn() {
    if (!ConfigurationController::DazMode()) return;
    std::vector<engine::ui::Image*> images;
    sceneObject().getComponentsInChildren(images);
    // Only the images vanish; the object and its other components stay active. The former colours
    // are not kept, so nothing here can restore them.
    for (engine::ui::Image* image : images) image->color = engine::Color{0, 0, 0, 0};
}

void DisableUIObjectOnDemo::describe(engine::Type<DisableUIObjectOnDemo>& type) {
    type.field<&DisableUIObjectOnDemo::target>("target").operation<&DisableUIObjectOnDemo::panelWillMoveIn>(
        "panelWillMoveIn");
}

void DisableUIObjectOnDemo::panelWillMoveIn() {
    // Logged before the test, so the line also appears in builds that are not demos.
    Tarnwick::VDebug::Log("DisableUIObjectOnDemo called on " + sceneObject().name());
    if (demoBuild()) setActive(target, false);
}

void DisableUIOnDemo::describe(engine::Type<DisableUIOnDemo>& type) {
    type.operation<&DisableUIOnDemo::panelWillMoveIn>("panelWillMoveIn");
}

void DisableUIOnDemo::panelWillMoveIn() {
    if (demoBuild()) sceneObject().setActive(false);
}

void DisableUIOnStringForKey::describe(engine::Type<DisableUIOnStringForKey>& type) {
    type.field<&DisableUIOnStringForKey::key>("key").operation<&DisableUIOnStringForKey::panelWillMoveIn>(
        "panelWillMoveIn");
}

void DisableUIOnStringForKey::panelWillMoveIn() {
    // A true value hides the object; a false one leaves its state alone and does not show it.
    if (EnvironmentController::boolForKey(key)) sceneObject().setActive(false);
}

void DisableUntilAppVersion::describe(engine::Type<DisableUntilAppVersion>& type) {
    type.field<&DisableUntilAppVersion::combinedVersionNumberToShow>("combinedVersionNumberToShow");
}

void EnableOnlyInDazMode::describe(engine::Type<EnableOnlyInDazMode>& type) {
    type.operation<&EnableOnlyInDazMode::panelWillMoveIn>("panelWillMoveIn");
}

void EnableOnlyInDazMode::panelWillMoveIn() {
    // In the mode the object is left as it is, not activated, so it has to be authored active to
    // appear.
    if (!ConfigurationController::DazMode()) sceneObject().setActive(false);
}

void CancelPanelInDazMode::describe(engine::Type<CancelPanelInDazMode>& type) {
    type.operation<&CancelPanelInDazMode::panelWillMoveIn>("panelWillMoveIn");
}

void CancelPanelInDazMode::panelWillMoveIn() {
    if (!ConfigurationController::DazMode()) return;
    // Stops the panel's entrance through its mover and leaves the active flag alone; an object
    // without a PanelMover is not affected.
    if (auto* mover = getComponent<PanelMover>()) mover->cancelMoveIn();
}

void SetActiveOnEnvironmentVar::describe(engine::Type<SetActiveOnEnvironmentVar>& type) {
    type.field<&SetActiveOnEnvironmentVar::key>("key")
        .field<&SetActiveOnEnvironmentVar::value>("value")
        .field<&SetActiveOnEnvironmentVar::valueIsBool>("valueIsBool")
        .field<&SetActiveOnEnvironmentVar::activeWhenFalse>("activeWhenFalse")
        .operation<&SetActiveOnEnvironmentVar::panelWillMoveIn>("panelWillMoveIn");
}

// A text form whose key has no value counts as no match.
void SetActiveOnEnvironmentVar::panelWillMoveIn() {
    bool match = false;
    if (valueIsBool) {
        match = EnvironmentController::boolForKey(key);
    } else if (const auto found = EnvironmentController::stringForKey(key)) {
        match = Tarnwick::AsciiCase::equalsIgnoringCase(*found, value);
    }
    // activeWhenFalse inverts the result. With value "gold" and a stored "GOLD", match is true:
    // the object shows when activeWhenFalse is false and hides when it is true. A key without a
    // text value shows the object only when activeWhenFalse is true.
    sceneObject().setActive(match != activeWhenFalse);
}

void ShowOnPlayerState::describe(engine::Type<ShowOnPlayerState>& type) {
    type.field<&ShowOnPlayerState::playerStateKey>("playerStateKey")
        .field<&ShowOnPlayerState::showIfFalse>("showIfFalse")
        .operation<&ShowOnPlayerState::panelWillMoveIn>("panelWillMoveIn");
}

void ShowOnPlayerState::panelWillMoveIn() {
    // Sets the state both ways: a true flag shows the object unless showIfFalse is set, and a
    // false flag shows it only then.
    sceneObject().setActive(EconomyController::playerFlagForKey(playerStateKey) != showIfFalse);
}

void TurnOffIfNotDebug::describe(engine::Type<TurnOffIfNotDebug>&) {}

void TurnOffIfNotDebug::onEnable() {
    // Checked at each enabling, so without the flag any attempt to turn the object on is undone at
    // once.
    if (!EnvironmentController::boolForKey("showQAPanel")) sceneObject().setActive(false);
}

void EnableObjectAtTime::describe(engine::Type<EnableObjectAtTime>& type) {
    type.field<&EnableObjectAtTime::enableBeforeDate>("enableBeforeDate")
        .field<&EnableObjectAtTime::enableAfterDate>("enableAfterDate")
        .field<&EnableObjectAtTime::day>("day")
        .field<&EnableObjectAtTime::month>("month")
        .field<&EnableObjectAtTime::year>("year");
}

void EnableObjectAtTime::onEnable() {
    const auto date = engine::DateTime::make(year, month, day);
    // With 30 minutes left the first list shows; at exactly 0 or later the second one does. If
    // make yields no date, before is false and the second list shows. The lists do not swap while
    // the component stays enabled, because the clock is read only here.
    const bool before = date && (*date - EconomyController::localNow()).totalMinutes() > 0;
    showAll(enableBeforeDate, before);
    showAll(enableAfterDate, !before);
}

void PilotLogo::describe(engine::Type<PilotLogo>& type) {
    type.field<&PilotLogo::logo>("logo").field<&PilotLogo::pilots>("pilots");
}

void EnableLogoForPilot::describe(engine::Type<EnableLogoForPilot>& type) {
    type.field<&EnableLogoForPilot::pilotSpecificLogos>("pilotSpecificLogos")
        .field<&EnableLogoForPilot::normalLogo>("normalLogo")
        .operation<&EnableLogoForPilot::bootstrap>("bootstrap")
        .operation<&EnableLogoForPilot::checkIfPilot>("checkIfPilot");
}

void EnableLogoForPilot::onEnable() {
    // Until gameIsReady is set, enabling leaves the logos as they are.
    if (gameIsReady) checkIfPilot();
}

void EnableLogoForPilot::checkIfPilot() {
    // All logos go off first, so that at most one is turned on below. Without a GameController
    // they all stay off.
    for (const PilotLogo& entry : pilotSpecificLogos) setActive(entry.logo, false);
    setActive(normalLogo, false);
    GameController* game = GameController::instance();
    if (!game) return;
    // The first entry that lists the current character wins. If entries 1 and 3 both name it,
    // entry 1 is shown, so the order of the list matters.
    for (const PilotLogo& entry : pilotSpecificLogos)
        if (std::find(entry.pilots.begin(), entry.pilots.end(), game->currentCharacterKey) !=
            entry.pilots.end())
            return setActive(entry.logo, true);
    // Reached only when no entry matched. The logo is activated before its animation is started,
    // so the animation begins on an object already switched on.
    setActive(normalLogo, true);
    if (auto* flipBook = normalLogo ? normalLogo->getComponent<ModelSwapAnimation>() : nullptr)
        flipBook->startAnimation();
}

void PlatformImageSwapper::describe(engine::Type<PlatformImageSwapper>& type) {
    type.field<&PlatformImageSwapper::theImage>("theImage")
        .field<&PlatformImageSwapper::iOSSprite>("iOSSprite")
        .field<&PlatformImageSwapper::googlePlaySprite>("googlePlaySprite")
        .field<&PlatformImageSwapper::amazonSprite>("amazonSprite");
}

void PlatformImageSwapper::onEnable() {
    if (!theImage) return;
    // On other marketplaces the image keeps its authored sprite. On these three the field is
    // assigned without a test, so each needs a sprite of its own.
    switch (EnvironmentController::marketplace()) {
        case EnvironmentMarketplace::ios:
            theImage->sprite = iOSSprite;
            break;
        case EnvironmentMarketplace::googlePlay:
            theImage->sprite = googlePlaySprite;
            break;
        case EnvironmentMarketplace::amazon:
            theImage->sprite = amazonSprite;
            break;
        default:
            break;
    }
}

void ProModeTooltip::describe(engine::Type<ProModeTooltip>& type) {
    type.field<&ProModeTooltip::theTooltip>("theTooltip")
        .operation<&ProModeTooltip::panelWillMoveIn>("panelWillMoveIn");
}

// Sets the tooltip both ways whenever the panel comes in; a change of the mode while the panel is
// open shows only at the next call.
void ProModeTooltip::panelWillMoveIn() { setActive(theTooltip, EconomyController::proModeActive()); }

}  // namespace zorbly
