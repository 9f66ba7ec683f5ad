/*
 * Gives the rest of the game one way to reach the controller, its panels and its deferred steps.
 * instance() finds the controller in the current world and remembers it; afterDelay() and
 * nextFrame() run a step later only if the controller still exists. Panel calls go to a
 * PanelHelper and menu calls to the menu controller, and both do nothing when the target is
 * absent. registerGameControlCommands() puts script commands on top of the same methods, including
 * a wait that halts the command queue.
 */
#include "game/GameController.hpp"

#include "config/Command.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/gifts/FreeGiftDisplay.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/autoplay/GameAutoplayer.hpp"
#include "game/boot/LogoMover.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "player/PlayerController.hpp"
#include "player/UpgradeController.hpp"
#include "player/pickups/PowerupController.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

ENGINE_REGISTER(GameController);

namespace {
struct Lookup {
    engine::Ref<GameController> instance;
    // Stays true once set, even if the search found nothing; it serves to log the error once, not
    // to show that a controller exists.
    bool isAlive = false;  // the scene has been searched
};
// Kept per world, so each world finds its own controller and has its own first search.
const engine::PerWorld<Lookup> lookup;
const engine::PerWorld<bool> delayStartingPlaylistFlag;
}  // namespace

// Fields and operations are exposed under text names, and an operation's text is a separate
// string, so renaming a method does not change the name it is called by. Overloaded methods need
// the cast to pick one signature. showFitOutScreen appears twice: the version without arguments
// keeps the name, and the bool version goes by showFitOutScreenWithLoading, which keeps the two
// apart.
void GameController::describe(engine::Type<GameController>& type) {
    type.field<&GameController::configController>("configController")
        .field<&GameController::logoMover>("logoMover")
        .field<&GameController::playlist>("playlist")
        .field<&GameController::player>("player")
        .field<&GameController::powerups>("powerups")
        .field<&GameController::upgradeController>("upgradeController")
        .field<&GameController::autoPlayer>("autoPlayer")
        .field<&GameController::terrain>("terrain")
        .field<&GameController::timeScaleCountType>("timeScaleCountType")
        .field<&GameController::menuController>("menuController")
        .field<&GameController::freeGiftDisplay>("freeGiftDisplay")
        .field<&GameController::interfacePanels>("interfacePanels")
        .field<&GameController::buildTimeConfigObject>("buildTimeConfigObject")
        .field<&GameController::bootstrapObjects>("bootstrapObjects")
        .field<&GameController::shareControllerTemplate>("shareControllerTemplate")
        .field<&GameController::mainCamera>("mainCamera")
        .field<&GameController::gameUIRect>("gameUIRect")
        .field<&GameController::playerTarget>("playerTarget")
        .field<&GameController::bossAnchor>("bossAnchor")
        .field<&GameController::walletAnchor>("walletAnchor")
        .field<&GameController::objectiveCounterAnchor>("objectiveCounterAnchor")
        .field<&GameController::enemyColliderWaypointAnchor>("enemyColliderWaypointAnchor")
        .field<&GameController::upperCullingTransform>("upperCullingTransform")
        .field<&GameController::lowerCullingTransform>("lowerCullingTransform")
        .field<&GameController::leftCullingTransform>("leftCullingTransform")
        .field<&GameController::rightCullingTransform>("rightCullingTransform")
        .field<&GameController::debugBoot>("debugBoot")
        .field<&GameController::bootOnStart>("bootOnStart")
        .field<&GameController::countVsTimeScale>("countVsTimeScale")
        .field<&GameController::canShootBackstop>("canShootBackstop")
        .field<&GameController::proModeTimeScale>("proModeTimeScale")
        .field<&GameController::playerContinueSoundEvent>("playerContinueSoundEvent")
        .field<&GameController::goodScoreFactor>("goodScoreFactor")
        .operation<&GameController::hidePanelWithName>("hidePanelWithName")
        .operation<static_cast<void (GameController::*)()>(&GameController::moveOutAllPanels)>(
            "moveOutAllPanels")
        .operation<&GameController::shareSuppliedPolaroid>("shareSuppliedPolaroid")
        .operation<&GameController::showOptionsMenu>("showOptionsMenu")
        .operation<&GameController::showDebugStatus>("showDebugStatus")
        .operation<&GameController::hookScript>("hookScript")
        .operation<&GameController::unlockAllButtonWasPressed>("unlockAllButtonWasPressed")
        .operation<&GameController::deactivateShadows>("deactivateShadows")
        .operation<&GameController::clearAdCache>("clearAdCache")
        .operation<&GameController::calculateNextAdAvailability>("calculateNextAdAvailability")
        .operation<&GameController::endOfSessionAnalytics>("endOfSessionAnalytics")
        .operation<&GameController::firstPlayerInputNotification>("firstPlayerInputNotification")
        .operation<&GameController::startGameTerrain>("startGameTerrain")
        .operation<&GameController::hideFitOutScreen>("hideFitOutScreen")
        .operation<&GameController::movePlayerToFitoutPosition>("movePlayerToFitoutPosition")
        .operation<&GameController::logoMoverMoveOut>("logoMoverMoveOut")
        .operation<&GameController::logoMoverMoveIn>("logoMoverMoveIn")
        .operation<&GameController::logoMoverMoveToTop>("logoMoverMoveToTop")
        .operation<&GameController::logoMoverGoToCenter>("logoMoverGoToCenter")
        .operation<&GameController::showLoadingScreen>("showLoadingScreen")
        .operation<&GameController::startTutorial>("startTutorial")
        .operation<&GameController::hideTutorialInputIntro>("hideTutorialInputIntro")
        .operation<&GameController::restartTutorial>("restartTutorial")
        .operation<&GameController::setupPlayerForDailyMission>("setupPlayerForDailyMission")
        .operation<&GameController::replayMission>("replayMission")
        .operation<static_cast<void (GameController::*)()>(&GameController::showFitOutScreen)>(
            "showFitOutScreen")
        .operation<static_cast<void (GameController::*)(bool)>(&GameController::showFitOutScreen)>(
            "showFitOutScreenWithLoading")
        .operation<&GameController::ClearGame>("ClearGame")
        .operation<&GameController::setCullPositions>("setCullPositions")
        .operation<&GameController::tryCharacter>("tryCharacter")
        .operation<&GameController::resetTryCharacter>("resetTryCharacter")
        .operation<static_cast<void (GameController::*)()>(&GameController::showVideoAd)>("showVideoAd")
        .operation<&GameController::showVideoAdForPrize>("showVideoAdForPrize")
        .operation<static_cast<void (GameController::*)()>(&GameController::doubleAwardWithAd)>(
            "doubleAwardWithAd")
        .operation<&GameController::startScoreMachine>("startScoreMachine")
        .operation<&GameController::finalEndGamePanels>("finalEndGamePanels")
        .operation<&GameController::showGameOverWithOffers>("showGameOverWithOffers")
        .operation<&GameController::startContinue>("startContinue")
        .operation<&GameController::startContinueFromPause>("startContinueFromPause")
        .operation<&GameController::startContinueDailyMission>("startContinueDailyMission")
        .operation<&GameController::playerDidFailDailyMission>("playerDidFailDailyMission");
}

// Hands out the current world's flag itself, so callers set it through the returned reference.
bool& GameController::delayStartingPlaylist() { return *delayStartingPlaylistFlag; }

// Can return null, so callers must check. The world is searched on a call only while no controller
// is remembered.
GameController* GameController::instance() {
    Lookup& state = *lookup;
    // A search that found none (before the main scene is in) is made again on the next call.
    if (!state.instance) {
        state.instance = engine::World::current().findObjectOfType<GameController>();
        // Read before isAlive is set, so that the error is logged for a failed first search only.
        // If three calls find nothing, nothing and then a controller, the first logs, the second
        // is silent and the third remembers what it found.
        const bool firstSearch = !state.isAlive;
        state.isAlive = true;
        if (!state.instance && firstSearch)
            VDebug::LogError(
                "Could not locate a GameController object. You have to have exactly one GameController in "
                "the scene.");
    }
    return state.instance.get();
}

// The boot steps capture a raw this, and the shared helper that hosts the timer may outlive the
// controller. The Ref is therefore tested when the time is up, and the step is dropped if the
// controller has gone.
void GameController::afterDelay(float seconds, std::function<void()> step) {
    engine::Component* host = AnimationHelper::instance().get();
    if (!host) host = this;
    AnimationHelper::playAfterDelay(*host, seconds, [self = engine::Ref<GameController>(this), step] {
        if (self) step();
    });
}

// Same guard as afterDelay(), but timed by frame; boot uses it to let one frame pass between
// steps.
void GameController::nextFrame(std::function<void()> step) {
    engine::Component* host = AnimationHelper::instance().get();
    if (!host) host = this;
    AnimationHelper::playOnNextFrame(*host, [self = engine::Ref<GameController>(this), step] {
        if (self) step();
    });
}

// ---- Panels and developer hooks --------------------------------------------------------------

PanelHelper* GameController::panels() const {
    // An assigned helper takes precedence over the shared one. The result may be null, and callers
    // here test it.
    return interfacePanels ? interfacePanels.get() : PanelHelper::instance();
}

// Messages go by name, so a misspelt operation is not caught when compiling. Without a menu
// controller the call does nothing.
void GameController::menu(std::string_view operation, const engine::Value& argument) const {
    if (menuController) menuController->sendMessage(operation, argument);
}

void GameController::showPanelWithName(std::string_view name, float time) {
    if (PanelHelper* helper = panels()) helper->moveInPanelWithName(name, time);
}

// Sets a banner's slot before moving it in, so that the move starts with the new slot known. A
// panel that is missing or has no BannerSlot only causes a log entry, and the plain overload is
// called all the same.
void GameController::showPanelWithName(std::string_view name, float time, int slot) {
    PanelHelper* helper = panels();
    PanelMover* panel = helper ? helper->panelWithName(name) : nullptr;
    if (BannerSlot* banner = panel ? panel->getComponent<BannerSlot>() : nullptr)
        banner->setBannerSlot(static_cast<float>(slot));
    else
        VDebug::Log("GameController.showPanelWithName() called with slot argument but " + std::string(name) +
                    " has no banner slot");
    showPanelWithName(name, time);
}

void GameController::hidePanelWithName(std::string_view name) {
    if (PanelHelper* helper = panels()) helper->moveOutPanelWithName(name);
}

void GameController::moveOutAllPanels() {
    if (PanelHelper* helper = panels()) helper->moveOutAll();
}

void GameController::showOptionsMenu() { menu("showOptions"); }

void GameController::clearAdCache() { menu("hideAdCacheConfirmation"); }

// Either source is enough. Boot relies on this to skip the network check and to run demoSetup().
bool GameController::isDemoBuild() {
    return ConfigurationController::DazMode() || EnvironmentController::boolForKey("isappstoredemo");
}

void GameController::hookScript(std::string scriptName) {
    VDebug::Log("HOOK SCRIPT!!! " + scriptName);
    CommandDispatch::run(scriptName);
}

void GameController::showDebugStatus() {
    moveOutAllPanels();
    CommandDispatch::run("debugStatus");
}

void GameController::deactivateShadows() {
    std::vector<engine::MeshRenderer*> renderers;
    // A single pass over the renderers found now; ones created later keep their own shadow
    // settings.
    world().findObjectsOfType(renderers);
    for (engine::MeshRenderer* renderer : renderers) {
        renderer->castShadows = false;
        renderer->receiveShadows = false;
    }
}

// ---- Game-control commands -------------------------------------------------------------------

void GameController::registerGameControlCommands() {
    CommandDispatch& dispatch = CommandDispatch::dispatcher();
    const engine::Ref<GameController> self(this);
    // Wraps a handler method as the callable that the dispatcher is given. The parameter type also
    // picks the overload: for moveOutAllPanels it takes the one with a Command.
    auto bind = [self](void (GameController::*handler)(Command&)) {
        return [self, handler](Command& command) { ((*self).*handler)(command); };
    };
    dispatch.registerFunction("hidePanel", bind(&GameController::hidePanel));
    dispatch.registerFunction("hidePanels", bind(&GameController::moveOutAllPanels));
    dispatch.registerFunction("showPanel", bind(&GameController::showPanel));
    dispatch.registerFunction("wait", bind(&GameController::delayCommands));
    dispatch.registerFunction("enableProgressBar", [self](Command&) { self->progressBarEnabled = true; });
    dispatch.registerFunction("disableProgressBar", [self](Command&) { self->progressBarEnabled = false; });
}

void GameController::hidePanel(Command& command) {
    if (const std::string* name = command[1]) hidePanelWithName(*name);
}

// Gives the version without arguments the signature that bind() in registerGameControlCommands()
// asks for; the command itself is not read.
void GameController::moveOutAllPanels(Command&) { moveOutAllPanels(); }

void GameController::showPanel(Command& command) {
    const std::string* name = command[1];
    if (!name) return;
    // Passed on as the panel's move-in time: arguments Shop and 0.5 call showPanelWithName() with
    // Shop and 0.5, and without the second the time is 0.
    const float delay = command[2] ? command.floatForArg(2) : 0;
    showPanelWithName(*name, delay);
}

// Pauses the script rather than the program: with an argument of 2 the queue halts at once, frames
// go on, and the commands behind it resume about 2 seconds later.
void GameController::delayCommands(Command& command) {
    const float seconds = command[1] ? command.floatForArg(1) : 0;
    // Negative, missing and tiny times skip the pause; the negated test catches NaN as well, which
    // a plain less-than would let through.
    if (!(seconds >= 0.001f)) return;
    CommandDispatch::dispatcher().stopProcessing();
    afterDelay(seconds, [] {
        CommandDispatch& dispatch = CommandDispatch::dispatcher();
        // Processing has to be switched back on before the queue is run, as the earlier
        // stopProcessing() is still in force until then.
        dispatch.startProcessing();
        dispatch.processCommandQueue();
    });
}

}  // namespace zorbly
