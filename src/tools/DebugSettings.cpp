/*
 * Carries out the actions of a debug panel: switching the desktop view, granting currency and
 * experience, unlocking characters and changing what is on screen. The view and music choices lie
 * in the stored settings as 0 or 1 under fixed keys. The other actions work on the running game
 * through shared controllers, which are looked up at the time of the call; where a lookup can come
 * back null, that step is skipped and the rest goes on.
 */
#include "tools/DebugSettings.hpp"

#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "game/autoplay/GameAutoplayer.hpp"
#include "game/boot/LogoMover.hpp"
#include "player/Health.hpp"
#include "player/PlayerController.hpp"
#include "services/ads/AdNetworkController.hpp"
#include "ui/menus/MenuController.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {

ENGINE_REGISTER(DebugSettings);

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {

// The stored choices lie under these exact strings, so renaming one loses what was saved. For the
// mode, 1 means full widescreen and is the default; for the music, 1 means disabled and the
// default is 0.
constexpr const char* modeKey = "fullWidescreenMode";
constexpr const char* resetKey = "haveresetwidescreenmode01";
constexpr const char* musicKey = "disable_terrain_music";

engine::StoredSettings& settings() { return *engine::World::current().platform().settings; }

bool fullWidescreenChosen() { return settings().getInt(modeKey, 1) == 1; }

// Installs from before the full-widescreen view start in it once.
void resetModeOnce() {
    // Only the presence of this key is tested, not its value. Once it is there, the user's own
    // choice of view stands.
    if (settings().hasKey(resetKey)) return;
    settings().setInt(resetKey, 1);
    settings().setInt(modeKey, 1);
}

void setAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const engine::Ref<engine::SceneObject>& object : objects)
        if (object) object->setActive(active);
}

// Null both without a game and in a game that has no player, so callers need one test only.
PlayerController* player() {
    GameController* game = GameController::instance();
    return game ? game->player.get() : nullptr;
}

engine::SceneObject* titleLogo() {
    GameController* game = GameController::instance();
    return game && game->logoMover ? &game->logoMover->sceneObject() : nullptr;
}

void setTitleLogoActive(bool active) {
    if (engine::SceneObject* logo = titleLogo()) logo->setActive(active);
}

void showFitout() {
    if (MenuController* menu = MenuController::instance()) menu->showFitout();
}

}  // namespace

// Ties each string to a member. The strings are separate from the C++ names, so renaming a method
// does not change the name it is registered under.
void DebugSettings::describe(engine::Type<DebugSettings>& type) {
    type.field<&DebugSettings::uiToggles>("uiToggles")
        .field<&DebugSettings::fitoutUI>("fitoutUI")
        .field<&DebugSettings::timeBetweenPilotsLooping>("timeBetweenPilotsLooping")
        .field<&DebugSettings::newCamPos>("newCamPos")
        .field<&DebugSettings::widescreenToggleLabel>("widescreenToggleLabel")
        .field<&DebugSettings::uiToggle>("uiToggle")
        .operation<&DebugSettings::bootstrapDidComplete>("bootstrapDidComplete")
        .operation<&DebugSettings::showDebugAd>("showDebugAd")
        .operation<&DebugSettings::showDebugInterstitial>("showDebugInterstitial")
        .operation<&DebugSettings::addCoins>("addCoins")
        .operation<&DebugSettings::addTickets>("addTickets")
        .operation<&DebugSettings::addXP>("addXP")
        .operation<&DebugSettings::clearXP>("clearXP")
        .operation<&DebugSettings::resetLevel>("resetLevel")
        .operation<&DebugSettings::toggleFullWidescreen>("toggleFullWidescreen")
        .operation<&DebugSettings::updateDebugOptions>("updateDebugOptions")
        .operation<&DebugSettings::toggleMusic>("toggleMusic")
        .operation<&DebugSettings::toggleUI>("toggleUI")
        .operation<&DebugSettings::godMode>("godMode")
        .operation<&DebugSettings::addLifeToPlayer>("addLifeToPlayer")
        .operation<&DebugSettings::unlockAll>("unlockAll")
        .operation<&DebugSettings::unlockStandard>("unlockStandard")
        .operation<&DebugSettings::unlockStandardGold>("unlockStandardGold")
        .operation<&DebugSettings::resetPilots>("resetPilots")
        .operation<&DebugSettings::autoplay>("autoplay")
        .operation<&DebugSettings::loopThroughPilots>("loopThroughPilots")
        .operation<&DebugSettings::justTerrain>("justTerrain")
        .operation<&DebugSettings::TimeForwardFiveMinutes>("TimeForwardFiveMinutes")
        .operation<&DebugSettings::TimeBackwardFiveMinutes>("TimeBackwardFiveMinutes")
        .operation<&DebugSettings::TimeForwardTwentyMinutes>("TimeForwardTwentyMinutes")
        .operation<&DebugSettings::TimeBackwardTwentyMinutes>("TimeBackwardTwentyMinutes")
        .operation<&DebugSettings::TimeForwardOneHour>("TimeForwardOneHour")
        .operation<&DebugSettings::TimeBackwardOneHour>("TimeBackwardOneHour")
        .operation<&DebugSettings::TimeForwardOneDay>("TimeForwardOneDay")
        .operation<&DebugSettings::TimeBackwardOneDay>("TimeBackwardOneDay")
        .operation<&DebugSettings::TimeForwardOneWeek>("TimeForwardOneWeek")
        .operation<&DebugSettings::TimeBackwardOneWeek>("TimeBackwardOneWeek")
        .operation<&DebugSettings::TimeForwardFourWeeks>("TimeForwardFourWeeks")
        .operation<&DebugSettings::TimeBackwardFourWeeks>("TimeBackwardFourWeeks")
        .operation<&DebugSettings::resetDebugCloudTime>("resetDebugCloudTime")
        .operation<&DebugSettings::completeDailyMission>("completeDailyMission")
        .operation<&DebugSettings::failDailyMission>("failDailyMission")
        .operation<&DebugSettings::ResetDailyMissions>("ResetDailyMissions")
        .operation<&DebugSettings::ResetAchievements>("ResetAchievements")
        .operation<&DebugSettings::resetKeysToFalse>("resetKeysToFalse")
        .operation<&DebugSettings::clearCloud>("clearCloud")
        .operation<&DebugSettings::ResetAll>("ResetAll")
        .operation<&DebugSettings::hideDebugPanel>("hideDebugPanel")
        .operation<&DebugSettings::ResetSteamLeaderboardScores>("ResetSteamLeaderboardScores");
}

// ---- The desktop view ---------------------------------------------------------------------------

bool DebugSettings::fullWidescreenIsOn() {
    // This comes first because it may rewrite the choice that is read below. The view then needs a
    // landscape screen as well: 1920 by 1080 qualifies, while a portrait or square one does not.
    resetModeOnce();
    const engine::Screen& screen = engine::Screen::current();
    return screen.width > screen.height && EnvironmentController::isPCversion() && fullWidescreenChosen();
}

// Tests only the kind of device and the stored choice. Unlike fullWidescreenIsOn it ignores the
// screen's shape and performs no reset, so in a portrait window on a desktop the two can differ.
bool DebugSettings::fullWidescreenSafeCheck() {
    if (engine::World::current().platform().device.isMobile) return false;
    return fullWidescreenChosen();
}

void DebugSettings::toggleFullWidescreen() {
    // Swaps 0 and 1: (1 + 1) % 2 is 0 and (0 + 1) % 2 is 1. The new value is stored before the
    // notification goes out, so a listener that asks for the mode reads the new one.
    settings().setInt(modeKey, (settings().getInt(modeKey, 1) + 1) % 2);
    NotificationServer::instance().postNotification("CameraPositionWasChanged");
    updateDebugOptions();
}

void DebugSettings::updateDebugOptions() {
    if (!widescreenToggleLabel) return;
    // The label names what a press will do, not the present state, so it offers the cockpit view
    // while full widescreen is on.
    widescreenToggleLabel->text =
        fullWidescreenIsOn() ? "Switch to cockpit view" : "Switch to full widescreen";
}

// ---- Ads, currencies and the pilot's experience -------------------------------------------------

void DebugSettings::showDebugAd() { AdNetworkController::instance().showVideoAdNow(); }

void DebugSettings::showDebugInterstitial() { AdNetworkController::instance().showInterstitialNOW(); }

void DebugSettings::addCoins(int coins) { EconomyController::incrementWallet(coins); }

void DebugSettings::addTickets(int tickets) {
    EconomyController::incrementGoldenTickets(tickets, "editor", true);
    NotificationServer::instance().postNotification("IncrementGoldenTicketAchievemnt", tickets);
}

// Gives null, after logging the caller's message, when there is no game, no roster or no character
// for the current key. Callers therefore just skip their work and need not log again.
CharacterMeta* DebugSettings::currentPilot(const char* error) {
    GameController* game = GameController::instance();
    SpecialCharacterController* roster = SpecialCharacterController::instance();
    CharacterMeta* pilot = game && roster ? roster->getCharacterInfo(game->currentCharacterKey) : nullptr;
    if (!pilot) VDebug::LogError(error);
    return pilot;
}

// Experience is held in the pilot object, in its count for the round and under a stored key, and
// all are cleared together so that they agree. For an id of abc the key is abc_xp.
void DebugSettings::zeroExperience(CharacterMeta& pilot) {
    pilot.xp = 0;
    pilot.clearRoundXP();
    EconomyController::setPlayerIntForKey(pilot.characterID + "_xp", 0);
}

void DebugSettings::addXP(int xp) {
    if (CharacterMeta* pilot = currentPilot("The character is null so we can't add any XP."))
        pilot->addXP(xp, true);
}

// Leaves the level as it is; resetLevel clears both.
void DebugSettings::clearXP() {
    if (CharacterMeta* pilot = currentPilot("The character is null so we can't clear the XP."))
        zeroExperience(*pilot);
}

void DebugSettings::resetLevel() {
    CharacterMeta* pilot = currentPilot("The character is null so we can't reset the level.");
    if (!pilot) return;
    zeroExperience(*pilot);
    // The level, like the experience, is held in the object and under a stored key, so both are
    // set.
    pilot->level = 0;
    EconomyController::setPlayerIntForKey(pilot->characterID + "_level", 0);
}

// ---- Views and the player's plane ---------------------------------------------------------------

void DebugSettings::toggleMusic() {
    // Any value but 1, a missing key included, turns into 1. The looping sources are then disabled
    // whichever way the setting went.
    settings().setInt(musicKey, settings().getInt(musicKey, 0) == 1 ? 0 : 1);
    if (SoundController* sound = SoundController::instance()) sound->disableAllLoopingSources();
}

// uiToggle holds the state the next call will apply, not the present one. When it is true, this
// call shows the objects and leaves false behind, so the call after that hides them.
void DebugSettings::toggleUI() {
    setAllActive(uiToggles, uiToggle);
    uiToggle = !uiToggle;
}

// Only switches the mode on; a second call changes nothing on the plane.
void DebugSettings::godMode() {
    if (PlayerController* plane = player()) plane->godMode = true;
    NotificationServer::instance().postNotification("ToggleGodModeUI", true);
}

// Sets the shield to 2 rather than adding to it, so repeated calls do not pile up. Without a plane
// or a Health component nothing happens.
void DebugSettings::addLifeToPlayer() {
    PlayerController* plane = player();
    if (Health* health = plane ? plane->getComponent<Health>() : nullptr) health->shield = 2;
}

// The steps are independent: without an autoplayer the panel is still shown and the environment
// value still recorded.
void DebugSettings::autoplay() {
    if (GameAutoplayer* robot = GameAutoplayer::instance()) robot->startAutoplayer();
    if (GameController* game = GameController::instance()) game->showPanelWithName("DevConsolePanel", 0);
    EnvironmentController::addEnvironmentValueForKey("YES", "autoplay is active");
}

void DebugSettings::loopThroughPilots() { startRoutine(pilotLoop()); }

// Shows every pilot in roster order from a fixed camera position. It clears the screen, waits a
// second, gives each pilot timeBetweenPilotsLooping seconds, waits another second and puts the
// camera, fitout UI and logo back. Ten pilots at 2 seconds each take about 22 seconds. An empty
// roster goes straight to the closing steps.
engine::Routine DebugSettings::pilotLoop() {
    if (GameController* game = GameController::instance()) game->moveOutAllPanels();
    showFitout();
    setAllActive(fitoutUI, false);
    setTitleLogoActive(false);
    co_await engine::seconds(1);
    std::vector<CharacterMeta*> roster;
    if (SpecialCharacterController* pilots = SpecialCharacterController::instance())
        roster = pilots->orderedCharacters();
    engine::Camera* camera = engine::Camera::main();
    // Read before the camera moves, so that the last steps can restore it. Without a main camera
    // both moves are skipped.
    const engine::Vector3 cameraWasAt = camera ? camera->transform().position() : engine::Vector3{};
    if (camera) camera->transform().setPosition(newCamPos);
    for (CharacterMeta* pilot : roster) {
        const std::string id = pilot->characterID;
        // The key is set before the notification, so listeners that look up the current pilot find
        // the new one. Nothing sets it back afterwards: the last pilot in the roster stays
        // selected.
        if (GameController* game = GameController::instance()) game->currentCharacterKey = id;
        NotificationServer::instance().postNotification("CharacterHeadShouldUpdate");
        PlayerController* plane = player();
        if (auto* swap = plane ? plane->sceneObject().getComponentInChildren<ModelSwapAnimation>() : nullptr)
            swap->startAnimation();
        if (SpecialCharacterController* pilots = SpecialCharacterController::instance())
            pilots->characterDidChange(id);
        co_await engine::seconds(timeBetweenPilotsLooping);
    }
    co_await engine::seconds(1);
    if (camera) camera->transform().setPosition(cameraWasAt);
    setAllActive(fitoutUI, true);
    setTitleLogoActive(true);
}

// Leaves only the landscape in view by putting away the UI objects, panels, logo and plane. A
// delayed callback later brings back the plane and the fitout menu, but not the UI objects or the
// logo.
void DebugSettings::justTerrain() {
    if (TerrainMachine* terrain = TerrainMachine::instance()) terrain->setMovementDirection(true);
    setAllActive(uiToggles, false);
    if (GameController* game = GameController::instance()) {
        game->moveOutAllPanels();
        if (game->logoMover) game->logoMover->goToOffscreenStart();
    }
    PlayerController* plane = player();
    if (plane) plane->sceneObject().setActive(false);
    const engine::Ref<Tarnwick::AnimationHelper> helper = Tarnwick::AnimationHelper::instance();
    if (!helper) return;
    // The callback runs after this function has returned, so it captures its own copy of the
    // reference instead of using the locals. The reference is empty when there was no plane, hence
    // the test inside.
    engine::Ref<engine::SceneObject> planeObject(plane ? &plane->sceneObject() : nullptr);
    Tarnwick::AnimationHelper::playAfterDelay(*helper, 15, [planeObject] {
        if (planeObject) planeObject->setActive(true);
        showFitout();
    });
}

void DebugSettings::hideDebugPanel() {
    if (GameController* game = GameController::instance()) game->hidePanelWithName("devBuildPanel");
}

// ---- Unlocks ------------------------------------------------------------------------------------

void DebugSettings::unlockAll() {
    // Unlocking comes before the screen is shown, so the screen opens on the new state.
    EconomyController::unlockEverything();
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
}

// The selection controller is searched for in the current world rather than reached through a
// shared instance. If none is found nothing is unlocked, yet the fitout screen still opens.
void DebugSettings::unlockStandard() {
    if (auto* selection = engine::World::current().findObjectOfType<CharacterSelectionController>())
        selection->debugUnlockAllNonSecretCharacters();
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
}

// Follows the same steps as unlockStandard but asks the controller for the gold characters.
void DebugSettings::unlockStandardGold() {
    if (auto* selection = engine::World::current().findObjectOfType<CharacterSelectionController>())
        selection->debugUnlockAllNonSecretGoldCharacters();
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
}

}  // namespace zorbly
