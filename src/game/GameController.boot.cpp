/*
 * Takes the game from a loaded scene to a playable state in steps spread over many frames. start()
 * asks for the cloud configuration, whose callback registers observers, messages the bootstrap
 * objects a few per frame and waits for the economy. postBoot() then registers commands and runs
 * the bootstrap script, and two further steps start the services. The last stretch,
 * configDidComplete() and startGame(), is set off by a notification rather than by a direct call.
 * Steps rely on earlier ones, so work moved between them can run before its data or commands
 * exist.
 */
#include "game/GameController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/values/Mathf.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/net/DownloadHelper.hpp"
#include "game/content/ContentCommands.hpp"
#include "services/time/CloudTime.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

namespace {
// Counted in frames, one check per frame, so the longest wait depends on the frame rate: about 10
// seconds at 60 frames a second, 20 at 30.
constexpr int cloudSaveChecks = 600;

void post(std::string_view name) { NotificationServer::instance().postNotification(name); }
}  // namespace

void GameController::start() {
    if (!bootOnStart) return;
    checkInternet();
    needsLoading = true;
    gameIsPaused = false;
    pausedByPlayer = false;
    VDebug::SetLogFormat(Tarnwick::LogFormat::Timestamped);
    if (MenuController* menus = world().findObjectOfType<MenuController>()) menuController = menus;
    if (!terrain) findTerrain();
    if (debugBoot) VDebug::Log("[GAMECONTROL] starting game...");
    if (PanelHelper* helper = panels()) helper->bootstrap();
    if (menuController) menuController->showPanelWithName("PregameLoadScreen", 0);
    if (debugBoot) VDebug::Log("[GAMECONTROL] loading build time config ...");
    if (buildTimeConfigObject) buildTimeConfigObject->sendMessage("bootstrap");
    if (ConfigurationController* config = ConfigurationController::instance()) {
        // The answer may arrive after this controller is gone, so the callback holds a Ref and
        // tests it before use. Localization is told to load before finishStarting(), and so before
        // any bootstrap object is messaged.
        const engine::Ref<GameController> self(this);
        config->getLatestConfigFromCloud([self] {
            if (!self) return;
            if (LocalizationController* localization = LocalizationController::instance())
                localization->loadConfiguration();
            self->finishStarting();
        });
    }
    logoMoverGoToCenter();
}

void GameController::checkInternet() {
    if (EnvironmentController::boolForKey("disableinternet") || isDemoBuild()) {
        internetIsAvailable = false;
        return;
    }
    // Only one check runs at a time. Either outcome clears the flag, and until then
    // internetIsAvailable keeps its previous value.
    if (currentlyChecking) return;
    VDebug::LogGreen("[GAMECONTROL] Check Network Availability...");
    currentlyChecking = true;
    const engine::Ref<GameController> self(this);
    Tarnwick::DownloadHelper::checkInternetConnection(
        *this,
        [self] {
            self->currentlyChecking = false;
            self->internetIsAvailable = true;
            VDebug::LogGreen("[GAMECONTROL] Network Available");
        },
        [self] {
            self->currentlyChecking = false;
            self->internetIsAvailable = false;
            VDebug::LogGreen("[GAMECONTROL] Network unreachable");
        });
}

void GameController::finishStarting() {
    enemyContainer = world().findWithTag("enemyContainer");
    // Observers go in a frame before bootstrap(), so notifications posted while the objects
    // bootstrap are already heard.
    registerObservers();
    nextFrame([this] { bootstrap(); });
}

void GameController::registerObservers() {
    NotificationServer& hub = NotificationServer::instance();
    const engine::Ref<engine::Object> owner(&sceneObject());
    hub.addObserver(owner, "NotEnoughCoinsNotification", [this] { notEnoughCoinsNotification(); });
    hub.addObserver(owner, "GameShouldClearNotification", [this] { gameShouldClearNotification(); });
    hub.addObserver(owner, "FirstPlayerInputNotification", [this] { firstPlayerInputNotification(); });
    hub.addObserver(owner, "ProModePreferencesDidChangeNotification", [this] { proModeDidChange(); });
    hub.addObserver(owner, "GoldModePreferencesDidChangeNotification", [this] { goldModeDidChange(); });
    hub.addObserver(owner, "PauseGameNotification", [this] { gameIsPaused = pausedByPlayer = true; });
    hub.addObserver(owner, "UnpauseGameNotification", [this] { gameIsPaused = pausedByPlayer = false; });
}

void GameController::bootstrap() {
    // Must come before the objects are messaged: clearing later would drop any commands that they
    // register in their own bootstrap. The shared and game-control commands are added afterwards,
    // in postBoot().
    CommandDispatch::dispatcher().clearCommandRegistry();
    VDebug::LogBlue("[GAMECONTROL] preboot complete, bootstrapping...");
    startRoutine(bootstrapTimeSpacer());
}

engine::Routine GameController::bootstrapTimeSpacer() {
    // Spreads the work over frames in groups of four: the countdown goes 2, 1, 0, -1 and the
    // routine then yields. With ten entries it pauses after the fourth and the eighth. Empty
    // entries count towards a group too.
    int countdown = 3;
    // Indexing and rereading the size on each pass keeps the loop valid if the list grows during a
    // message or a yield; an iterator could be left dangling.
    for (std::size_t i = 0; i < bootstrapObjects.size(); ++i) {
        if (engine::SceneObject* object = bootstrapObjects[i].get()) {
            VDebug::LogBlue("[GAMECONTROL] bootstrap: " + object->name());
            object->sendMessage("bootstrap");
        }
        if (--countdown < 0) {
            co_await engine::nextFrame();
            countdown = 3;
        }
    }
    startRoutine(checkForEconomyCompletion());
}

engine::Routine GameController::checkForEconomyCompletion() {
    co_await engine::nextFrame();
    for (int check = 0; check < cloudSaveChecks; ++check) {
        if (economyHasBooted()) {
            // Returning here keeps postBoot() from running a second time through the fallback
            // after the loop.
            postBoot();
            co_return;
        }
        co_await engine::nextFrame();
    }
    // Waiting longer would leave the load screen up for good: the cloud store takes no writes until
    // it has booted and merges a late first delivery, so the game goes on with the local save.
    VDebug::LogError("[GAMECONTROL] the cloud save has not answered; starting with the local save");
    postBoot();
}

void GameController::postBoot() {
    ContentCommands::install();
    SharedCommands::registerSharedCommands();
    registerGameControlCommands();
    VDebug::LogBlue("[GAMECONTROL] running bootstrap config script...");
    // A frame later the script finds the commands above registered. postBootStep2() follows as
    // soon as run() returns; commands held back by a wait in the script are processed later, on a
    // timer.
    nextFrame([this] {
        CommandDispatch::run("bootstrap");
        postBootStep2();
    });
}

namespace {
/// The configured network-time servers in order; unset ones are left out.
std::vector<std::string> timeServers() {
    std::vector<std::string> servers;
    // Order is kept and gaps close up: with only the first and third set, the list holds those
    // two; with none set it is empty.
    for (const char* key : {"CloudTimeNTPServer1", "CloudTimeNTPServer2", "CloudTimeNTPServer3"})
        if (const auto name = EnvironmentController::stringForKey(key); name && !name->empty())
            servers.emplace_back(*name);
    return servers;
}
}  // namespace

void GameController::postBootStep2() {
    VDebug::LogBlue("[GAMECONTROL] starting ad networks..");
    startAchievements();
    CloudTime::Bootstrap(
        timeServers(),
        std::string(EnvironmentController::stringForKey("CloudTimeHTTPFallbackEndpoint").value_or("")));
    startAdNetworks();
    if (buildTimeConfigObject) buildTimeConfigObject->sendMessage("bootstrapDidComplete");
    // Added before the objects get bootstrapDidComplete on the next frame, so an object that posts
    // this in answer is heard. This notification is what leads on to configDidComplete(); no step
    // here calls it directly.
    NotificationServer::instance().addObserver(engine::Ref<engine::Object>(&sceneObject()),
                                               "spaceOutCharacterHeadBuildingDidComplete",
                                               [this] { configDidComplete(); });
    nextFrame([this] {
        for (const engine::Ref<engine::SceneObject>& object : bootstrapObjects)
            if (object) object->sendMessage("bootstrapDidComplete");
        postBootStep3();
    });
}

void GameController::postBootStep3() {
    makeShareController();
    if (LocalizationController* localization = LocalizationController::instance())
        localization->checkForPatch();
    // Posted while gameIsLoaded is still false; that flag is set near the end of this step, and
    // hasBooted separately in configDidComplete().
    post("BootstrapDidCompleteNotification");
    setPlayerInt("playerGameLoadCount", playerInt("playerGameLoadCount") + 1);
    proModeDidChange();
    adjustAllCameras();
    VDebug::LogBlue("[GAMECONTROL] starting biller...");
    startBiller();
    if (EnvironmentController::boolForKey("runSupersonicValidation"))
        VDebug::LogBlue("[GAMECONTROL] runSupersonicValidation");
    mergeCloudSave();
    goldModeDidChange();
    refreshRemoteSettings();
    setCullPositions();
    gameIsLoaded = true;
    applyVideoPrefs();
}

void GameController::adjustAllCameras() {
    if (!gameUIRect) return;
    const engine::Rect rect = gameUIRect->rect();
    // Guards the division below; written this way it also turns away a NaN height.
    if (!(rect.height > 0)) return;
    const float aspect = rect.width / rect.height;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        const std::string name(camera->sceneObject().name());
        if (!EnvironmentController::stringForKey("camera min aspect " + name)) continue;
        const float minAspect = EnvironmentController::floatForKey("camera min aspect " + name);
        const float maxAspect = EnvironmentController::floatForKey("camera max aspect " + name);
        const float minFov = EnvironmentController::floatForKey("camera min fov " + name);
        const float maxFov = EnvironmentController::floatForKey("camera max fov " + name);
        // Maps the screen's aspect within its range onto the same place in the field-of-view
        // range. With aspects 0.5 to 0.75 and views 60 to 70, an aspect of 0.6 lies 0.4 of the way
        // along and gives 64.
        camera->fieldOfView =
            engine::mathf::lerp(minFov, maxFov, engine::mathf::inverseLerp(minAspect, maxAspect, aspect));
    }
}

void GameController::configDidComplete() {
    if (debugBoot) VDebug::Log("[GAMECONTROL] clearing load screen, starting game.");
    post("GameWillBeginNotification");
    const bool autoplay = EnvironmentController::boolForKey("startAutoPlayerAutomatically");
    if (debugBoot)
        VDebug::Log(std::string("[GAMECONTROL] check for autoplay: ") + (autoplay ? "True" : "False"));
    if (autoplay) {
        if (debugBoot) VDebug::Log("[GAMECONTROL] Start Autoplayer");
        startAutoplayer();
    }
    // Runs before the selected character is read and before startGame() asks about the tutorial,
    // so its changes to the store are in place for both.
    if (isDemoBuild()) demoSetup();
    PlayerStore& store = PlayerStore::current();
    if (EnvironmentController::boolForKey("forceRandomCharacterAtStart"))
        store.setStringForKey("character selected", "goodguy_random");
    currentCharacterKey = store.stringForKey("character selected").value_or("");
    resolveCurrentCharacter();
    if (debugBoot) VDebug::Log("[GAMECONTROL] current character: " + currentCharacterKey);
    if (EnvironmentController::boolForKey("forceRandomLanguageAtStart")) forceRandomLanguage();
    if (currentCharacterKey == "goodguy_random") {
        currentCharacterKey = randomCharacterID();
        post("CharacterHeadShouldUpdate");
    }
    if (debugBoot) VDebug::Log("[GAMECONTROL] posting: GameShouldLoadNotification");
    post("GameShouldLoadNotification");
    post("CharacterHeadShouldUpdate");
    hasBooted = true;
    startGame();
    // Unless the tutorial is due, startGame() only schedules its work, so the load screen is told
    // to hide before the delayed clear and restart have happened.
    if (menuController) menuController->hidePanelWithName("PregameLoadScreen");
}

void GameController::resolveCurrentCharacter() {
    // An invalid id is replaced in the save as well, so the next launch starts from the random
    // choice instead of the bad id.
    if (!characterIdIsValid(currentCharacterKey)) {
        VDebug::LogGreen("character ID is not valid, choosing random");
        currentCharacterKey = "goodguy_random";
        PlayerStore::current().setStringForKey("character selected", currentCharacterKey);
    }
    // Only the key in play changes: the save keeps asking for a random pilot.
    if (currentCharacterKey == "goodguy_random") currentCharacterKey = randomCharacterID();
    if (currentCharacterKey == "goodguy_random_gold") currentCharacterKey = randomGoldCharacterID();
}

void GameController::demoSetup() {
    VDebug::Log("demo special cases");
    PlayerStore::current().setStringForKey("hasSeenTutorial", "YES");
    setPlayerInt("numberOfTutorialPanelsSeen", 100);
    EconomyController::incrementWallet(500);
    EconomyController::unlockEverything();
}

void GameController::unlockAllButtonWasPressed() {
    EconomyController::incrementWallet(10000);
    EconomyController::unlockEverything();
}

void GameController::startGame() {
    if (shouldShowTutorial()) {
        const engine::Platform& platform = world().platform();
        if (platform.device.platform == engine::DevicePlatform::macPlayer) platform.settings->deleteAll();
        if (debugBoot) VDebug::Log("[GAMECONTROL] Starting Tutorial!");
        startTutorial();
        return;
    }
    afterDelay(0.1f, [this] {
        if (debugBoot) VDebug::Log("[GAMECONTROL] rebuild playlist.");
        post("GameShouldClearNotification");
        if (debugBoot) VDebug::Log("[GAMECONTROL] rebuild playlist complete.");
    });
    // Both timers start now, so this runs about 0.1 seconds after the clear, not 0.2. The clear
    // must come first, or it would act on the game that GameShouldRestartNotification has just
    // restarted.
    afterDelay(0.2f, [this] {
        if (debugBoot) VDebug::Log("[GAMECONTROL] moving player into fitout position");
        logoMoverMoveToTop();
        movePlayerToFitoutPosition();
        menu("runFitOut");
        post("ProModePreferencesDidChangeNotification");
        post("GameShouldRestartNotification");
        // Ends the loading state that start() began; the tutorial branch has returned before this
        // is scheduled.
        needsLoading = false;
    });
}

}  // namespace zorbly
