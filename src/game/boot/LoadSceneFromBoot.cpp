/*
 * Prepares settings and services, then times the logo and the loading of the main scene in a
 * coroutine. Order matters in start: build flags come first, command-line flags next, and the
 * values read from the environment after both. A second component passes "turnOn" on to its
 * objects.
 */
#include "game/boot/LoadSceneFromBoot.hpp"

#include "config/BuildTimeConfig.hpp"
#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/boot/LogoMover.hpp"
#include "services/leaderboards/LeaderboardController.hpp"

namespace zorbly {

using Tarnwick::VDebug;

ENGINE_REGISTER(LoadSceneFromBoot);
ENGINE_REGISTER(TurnOnFunctionalityAfterBoot);

void LoadSceneFromBoot::describe(engine::Type<LoadSceneFromBoot>& type) {
    type.field<&LoadSceneFromBoot::logoMover>("logoMover")
        .field<&LoadSceneFromBoot::flagLoader>("flagLoader")
        .field<&LoadSceneFromBoot::mainScene>("mainScene");
}

void LoadSceneFromBoot::start() {
    if (logoMover) {
        // Done before any waiting, so neither logo nor backdrop shows until LoadScene brings them
        // in.
        logoMover->goToOffscreenStart();
        logoMover->hideBackdrop();
    }
    VDebug::LogBlue("[GAMECONTROL] loading build time args..");
    if (flagLoader) flagLoader->bootstrap();
    applyCommandLineFlags();
    VDebug::LogBlue("[GAMECONTROL] starting leaderboards..");
    startLeaderboards();
    // Set here so that verboseLogging counts from either source of flags; without it, logging is
    // off from this point.
    VDebug::SetLogLevel(EnvironmentController::boolForKey("verboseLogging") ? Tarnwick::LogLevel::All
                                                                            : Tarnwick::LogLevel::None);
    const float logoSeconds = EnvironmentController::boolForKey("isappstoredemo") ? 1.5f : 3;
    startRoutine(LoadScene(logoSeconds, 0.25f));
}

engine::Routine LoadSceneFromBoot::LoadScene(float logoSeconds, float backdropSeconds) {
    // With 3 and 0.25 the logo slides in at 3 seconds and, as its slide takes 0.25, the backdrop
    // fades in and loading begins at about 3.25.
    co_await engine::seconds(logoSeconds);
    if (logoMover) logoMover->moveIn(false);
    co_await engine::seconds(backdropSeconds);
    const engine::SceneLoad load = world().loadSceneAsync(mainScene);
    if (logoMover) logoMover->fadeInBackdrop();
    while (!load.isDone()) co_await engine::nextFrame();
    VDebug::LogGreen("[GAME FLOW] main scene loaded");
}

void LoadSceneFromBoot::startLeaderboards() { LeaderboardController::instance().bootstrap(); }

void LoadSceneFromBoot::applyCommandLineFlags() {
    const std::vector<std::string>& words = world().platform().device.arguments;
    for (const std::string& word : words) {
        // A lone dash has no name left once the dash is cut off.
        if (word.size() < 2 || word.front() != '-') continue;
        const std::string value = BuildTimeConfig::valueForFlag(words, word, "");
        // A value "1" for "-verboseLogging" is stored under verboseLogging; an empty value changes
        // nothing, so a build flag stays in force.
        if (!value.empty()) EnvironmentController::addEnvironmentValueForKey(value, word.substr(1));
    }
}

void TurnOnFunctionalityAfterBoot::describe(engine::Type<TurnOnFunctionalityAfterBoot>& type) {
    type.field<&TurnOnFunctionalityAfterBoot::objectsToSendMessageTo>("objectsToSendMessageTo")
        .operation<&TurnOnFunctionalityAfterBoot::bootstrap>("bootstrap");
}

void TurnOnFunctionalityAfterBoot::bootstrap() {
    for (const engine::Ref<engine::SceneObject>& object : objectsToSendMessageTo)
        if (object) object->sendMessage("turnOn");
}

}  // namespace zorbly
