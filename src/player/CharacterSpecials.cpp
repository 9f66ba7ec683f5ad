/*
 * Switches character-specific effects on and off. SpecialCharacter compares a requested id with
 * its own and sends specialShouldStart or specialShouldEnd by name; the effect components publish
 * operations under those names and change missiles, panels, ship, terrain or light.
 * IntervalSpecial instead starts a routine that repeats an action while the game is in play. The
 * end handlers mostly return to a fixed default, while the light goes back to the value saved at
 * its start. Managers are looked up when needed and may be null.
 */
#include "player/CharacterSpecials.hpp"

#include <memory>

#include "config/CommandDispatch.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "player/bullets/Bullet.hpp"
#include "player/guns/SaturnMissiles.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(SpecialCharacter);
ENGINE_REGISTER(SpecialCharacterChangeMissile);
ENGINE_REGISTER(SpecialCharacterShowPanel);
ENGINE_REGISTER(ChangeShipSpecial);
ENGINE_REGISTER(ChangeTerrainSpecial);
ENGINE_REGISTER(DimMainLightSpecial);
ENGINE_REGISTER(CutieStickersUIShower);
ENGINE_REGISTER(SelfieCatCameraController);
ENGINE_REGISTER(ChangeDefaultBulletSpecial);

namespace {

MenuController* menus() { return MenuController::instance(); }

// Counts as not in play when there is no GameController.
bool inPlay() {
    GameController* game = GameController::instance();
    return game && game->isInGameMode();
}

}  // namespace

// The published strings are what callers and messages use to reach these methods, so renaming one
// breaks the link without a compile error.
void SpecialCharacter::describe(engine::Type<SpecialCharacter>& type) {
    type.field<&SpecialCharacter::characterID>("characterID", engine::required)
        .operation<&SpecialCharacter::startSpecial>("startSpecial")
        .operation<&SpecialCharacter::endSpecial>("endSpecial");
}

// A request for another id ends this special, so sending one id to several of these components
// switches between them. With characterID "cat", "cat" starts it, a second "cat" does nothing and
// "dog" ends it.
void SpecialCharacter::startSpecial(std::string characterId) {
    if (characterId != characterID) {
        if (specialIsActive) endSpecial();
        return;
    }
    // Keeps the start message from going out twice in a row. DimMainLightSpecial relies on this: a
    // second start would save the already dimmed 0 as its starting intensity.
    if (specialIsActive) return;
    Tarnwick::VDebug::LogGreen("ACTIVATE SPECIAL: " + characterId);
    sendMessage("specialShouldStart");
    specialIsActive = true;
}

void SpecialCharacter::endSpecial() {
    // An end message goes out only after a start, so effects are not reset by a special that was
    // never on.
    if (!specialIsActive) return;
    Tarnwick::VDebug::LogGreen("DEACTIVATE SPECIAL: " + characterID);
    sendMessage("specialShouldEnd");
    specialIsActive = false;
}

void SpecialCharacterChangeMissile::describe(engine::Type<SpecialCharacterChangeMissile>& type) {
    type.field<&SpecialCharacterChangeMissile::newMissile>("newMissile", engine::required)
        .operation<&SpecialCharacterChangeMissile::specialShouldStart>("specialShouldStart")
        .operation<&SpecialCharacterChangeMissile::specialShouldEnd>("specialShouldEnd");
}

void SpecialCharacterChangeMissile::specialShouldStart() {
    GameController* game = GameController::instance();
    // Kept for specialShouldEnd, which undoes the change on this same player; null when there is
    // no game.
    thePlayer = game ? game->player : nullptr;
    if (thePlayer && thePlayer->saturnMissiles) thePlayer->saturnMissiles->bulletTemplate = newMissile;
}

void SpecialCharacterChangeMissile::specialShouldEnd() {
    if (!thePlayer || !thePlayer->saturnMissiles) return;
    SaturnMissiles& launcher = *thePlayer->saturnMissiles;
    // Goes back to the launcher's own default, not to whatever template was in place before the
    // start.
    launcher.bulletTemplate = launcher.defaultMissile;
}

void SpecialCharacterShowPanel::describe(engine::Type<SpecialCharacterShowPanel>& type) {
    type.field<&SpecialCharacterShowPanel::panelsToShow>("panelsToShow")
        .field<&SpecialCharacterShowPanel::alwaysShowPanels>("alwaysShowPanels")
        .operation<&SpecialCharacterShowPanel::specialShouldStart>("specialShouldStart")
        .operation<&SpecialCharacterShowPanel::specialShouldEnd>("specialShouldEnd");
}

// Works in one of two ways: alwaysShowPanels shows the panels at once and registers nothing,
// otherwise they wait for the show and hide notifications. The flag keeps a repeated start from
// adding the observers twice.
void SpecialCharacterShowPanel::specialShouldStart() {
    if (alwaysShowPanels) return showThePanels();
    if (notificationsHaveBeenSet) return;
    notificationsHaveBeenSet = true;
    auto& hub = Tarnwick::NotificationServer::instance();
    // The callbacks capture this, so they depend on the component staying alive while registered.
    // specialShouldEnd removes them using the same object reference and names.
    hub.addObserver(objectRef(), "SpecialPanelsOverlayShouldShowNotification", [this] { showThePanels(); });
    hub.addObserver(objectRef(), "SpecialPanelsOverlayShouldHideNotification", [this] { hideThePanels(); });
}

void SpecialCharacterShowPanel::specialShouldEnd() {
    // Observers go before the panels are hidden, so a later show notification cannot bring the
    // panels back. Clearing the flag lets the next start register again.
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.removeObserver(objectRef(), "SpecialPanelsOverlayShouldShowNotification");
    hub.removeObserver(objectRef(), "SpecialPanelsOverlayShouldHideNotification");
    notificationsHaveBeenSet = false;
    hideThePanels();
}

void SpecialCharacterShowPanel::showThePanels() {
    MenuController* menu = menus();
    if (!menu) return;
    for (const auto& name : panelsToShow) {
        menu->setPanelSticky(name, true);
        menu->showPanelWithName(name, 0);
    }
}

void SpecialCharacterShowPanel::hideThePanels() {
    MenuController* menu = menus();
    if (!menu) return;
    for (const auto& name : panelsToShow) menu->hidePanelWithName(name);
}

void ChangeShipSpecial::describe(engine::Type<ChangeShipSpecial>& type) {
    type.field<&ChangeShipSpecial::shipKey>("shipKey")
        .operation<&ChangeShipSpecial::specialShouldStart>("specialShouldStart")
        .operation<&ChangeShipSpecial::specialShouldEnd>("specialShouldEnd");
}

// A tab separates the command from its argument, so shipKey is passed on as the argument of
// changeShip.
void ChangeShipSpecial::specialShouldStart() { CommandDispatch::execute("changeShip\t" + shipKey); }

// Selects ship_default whatever ship was in use before the start.
void ChangeShipSpecial::specialShouldEnd() { CommandDispatch::execute("changeShip\tship_default"); }

void ChangeTerrainSpecial::describe(engine::Type<ChangeTerrainSpecial>& type) {
    type.field<&ChangeTerrainSpecial::terrainScript>("terrainScript")
        .operation<&ChangeTerrainSpecial::specialShouldStart>("specialShouldStart")
        .operation<&ChangeTerrainSpecial::specialShouldEnd>("specialShouldEnd");
}

void ChangeTerrainSpecial::specialShouldStart() { CommandDispatch::run(terrainScript); }

// Runs a fixed script; the terrain from before the start is not remembered.
void ChangeTerrainSpecial::specialShouldEnd() { CommandDispatch::run("defaultTerrain"); }

void DimMainLightSpecial::describe(engine::Type<DimMainLightSpecial>& type) {
    type.operation<&DimMainLightSpecial::specialShouldStart>("specialShouldStart")
        .operation<&DimMainLightSpecial::specialShouldEnd>("specialShouldEnd");
}

void DimMainLightSpecial::specialShouldStart() {
    engine::SceneObject* sun = world().findWithTag("TheSun");
    engine::Light* light = sun ? sun->getComponent<engine::Light>() : nullptr;
    if (!light) return;
    // Stored only once a light is found, so without one specialShouldEnd has nothing to restore.
    // The intensity must be saved before it is set to 0.
    theSun = light;
    startingIntensity = light->intensity;
    light->intensity = 0;
}

void DimMainLightSpecial::specialShouldEnd() {
    if (theSun) theSun->intensity = startingIntensity;
}

// Stopping earlier routines first means a restart begins again from the first delay instead of
// running two rhythms side by side.
void IntervalSpecial::specialShouldStart() {
    stopAllRoutines();
    startRoutine(rhythm());
}

// Waits the first delay, then acts and waits in turn for as long as the routine runs. An interval
// of 10 with randomness 2 gives pauses between 8 and 12 seconds; randomness should stay below the
// interval to keep the pause positive.
engine::Routine IntervalSpecial::rhythm() {
    co_await engine::seconds(firstDelay());
    for (;;) {
        if (!inPlay()) {
            // Out of play, the first delay doubles as the checking period, so play may have
            // resumed for up to that long before the next action. Without this wait the loop would
            // spin without ever yielding.
            co_await engine::seconds(firstDelay());
            continue;
        }
        act();
        co_await engine::seconds(interval() + world().random().range(-randomness(), randomness()));
    }
}

void CutieStickersUIShower::describe(engine::Type<CutieStickersUIShower>& type) {
    type.field<&CutieStickersUIShower::initialStickerDelay>("initialStickerDelay")
        .field<&CutieStickersUIShower::stickerInterval>("stickerInterval")
        .field<&CutieStickersUIShower::stickerIntervalRandomness>("stickerIntervalRandomness")
        .field<&CutieStickersUIShower::stickerPanel>("stickerPanel")
        .operation<&CutieStickersUIShower::specialShouldStart>("specialShouldStart")
        .operation<&CutieStickersUIShower::specialShouldEnd>("specialShouldEnd");
}

void CutieStickersUIShower::showSticker() {
    MenuController* menu = menus();
    if (!menu) return;
    menu->showPanelWithName(stickerPanel, 0);
    // The name is copied so that the delayed callback reads no member of this component. It also
    // looks the menu up again, since the menu may be gone three seconds later.
    std::string panel = stickerPanel;
    Tarnwick::AnimationHelper::playAfterDelay(*this, 3.0f, [panel] {
        if (MenuController* m = menus()) m->hidePanelWithName(panel);
    });
}

void SelfieCatCameraController::describe(engine::Type<SelfieCatCameraController>& type) {
    type.field<&SelfieCatCameraController::selfieCam>("selfieCam")
        .field<&SelfieCatCameraController::renderTextureWidth>("renderTextureWidth")
        .field<&SelfieCatCameraController::renderTextureHeight>("renderTextureHeight")
        .field<&SelfieCatCameraController::initialSelfieDelay>("initialSelfieDelay")
        .field<&SelfieCatCameraController::selfieInterval>("selfieInterval")
        .field<&SelfieCatCameraController::selfieIntervalRandomness>("selfieIntervalRandomness")
        .field<&SelfieCatCameraController::spinCharacter>("spinCharacter")
        .operation<&SelfieCatCameraController::specialShouldStart>("specialShouldStart")
        .operation<&SelfieCatCameraController::specialShouldEnd>("specialShouldEnd");
}

// Stops the rhythm before releasing the texture it renders into. With the pointer cleared, the
// next readyCamera call builds a new texture.
void SelfieCatCameraController::specialShouldEnd() {
    stopAllRoutines();
    if (selfieTexture) selfieTexture->release();
    selfieTexture = nullptr;
}

// Makes sure a camera and its render target exist, reusing both while they last. Returns false
// when the head has no camera, and takeSelfie then gives up on the photo.
bool SelfieCatCameraController::readyCamera(engine::SceneObject& head) {
    if (selfieTexture && selfieCam) return true;
    // The head that held the camera was replaced (it is mounted again on every way to the hangar):
    // the next photo takes the new head's camera and a texture of its own.
    if (selfieTexture) selfieTexture->release();
    selfieTexture = nullptr;
    if (!selfieCam) selfieCam = head.getComponentInChildren<engine::Camera>(true);
    if (!selfieCam) {
        Tarnwick::VDebug::LogRed("CANNOT FIND CAMERA FOR SELFIES!!");
        return false;
    }
    selfieCam->sceneObject().setActive(true);
    auto texture = std::make_unique<engine::RenderTarget>(renderTextureWidth, renderTextureHeight);
    // The pointer is taken before the move, because ownership passes to the world's content and
    // the unique_ptr is empty afterwards. The rising counter gives each texture of this component
    // a new key.
    selfieTexture = texture.get();
    world().content().add("player/selfie-" + std::to_string(++made_), std::move(texture));
    selfieCam->targetTexture = selfieTexture;
    // The view is square whatever the texture size, so equal width and height keep the picture
    // undistorted.
    selfieCam->setAspect(1);
    return true;
}

// Turns the head's holder if asked, renders one picture and turns the holder back before
// returning, so the turn lasts only for this call. Nothing happens without a game, player, head or
// parent to turn.
void SelfieCatCameraController::takeSelfie() {
    GameController* game = GameController::instance();
    engine::SceneObject* head = game && game->player ? game->player->headMount.get() : nullptr;
    engine::Transform* holder = head ? head->transform().parent() : nullptr;
    if (!head || !holder) return;
    // The saved angles are written back as they were rather than by subtracting 180, so repeated
    // photos add no drift.
    engine::Vector3 e = holder->localEulerAngles();
    if (spinCharacter) holder->setLocalEulerAngles(e + engine::Vector3{0, 180, 0});
    if (!readyCamera(*head)) {
        // The holder may already be turned here, so this exit has to restore it as well.
        holder->setLocalEulerAngles(e);
        return;
    }
    selfieCam->render();
    if (MenuController* menu = menus()) {
        menu->showPanelWithName("CameraFlashPanel", 0);
        menu->showPanelWithName("MiniPolaroidBanner", 0);
    }
    holder->setLocalEulerAngles(e);
    // The polaroid banner, when the scene has one, takes the picture by message.
    engine::Ref<engine::RenderTarget> picture = selfieTexture;
    // Delivered one frame after the panels were asked to show. The callback holds its own
    // reference to the picture and reads no member, so a later change to selfieTexture does not
    // alter which picture is sent.
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [picture] {
        if (engine::SceneObject* banner = engine::World::current().find("MiniPolaroidBanner"))
            banner->broadcastMessage("showPolaroid", engine::Value(picture));
    });
    Tarnwick::AnimationHelper::playAfterDelay(*this, 3.0f, [] {
        if (MenuController* m = menus()) m->hidePanelWithName("MiniPolaroidBanner");
    });
}

// Publishes settings only: there is no start or end operation here, so the bullets, delay and
// damage take effect only through code that reads these fields.
void ChangeDefaultBulletSpecial::describe(engine::Type<ChangeDefaultBulletSpecial>& type) {
    type.field<&ChangeDefaultBulletSpecial::forwardBullet>("forwardBullet")
        .field<&ChangeDefaultBulletSpecial::leftBullet>("leftBullet")
        .field<&ChangeDefaultBulletSpecial::rightBullet>("rightBullet")
        .field<&ChangeDefaultBulletSpecial::backBullet>("backBullet")
        .field<&ChangeDefaultBulletSpecial::shotDelay>("shotDelay")
        .field<&ChangeDefaultBulletSpecial::damage>("damage");
}

}  // namespace zorbly
