// A wave's play: its start, the poll for its end, a continue and its loop sound. Spawning, the
// choices of what it spawns and where, its text and its check have files of their own.
#include "world/waves/WaveDefinition.hpp"

#include <fmt/format.h>

#include "config/CommandDispatch.hpp"
#include "config/TextHelpers.hpp"
#include "engine/scene/ScratchLists.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/containers/TextRoom.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "world/enemies/EnemyInfoController.hpp"

namespace zorbly {

ENGINE_REGISTER(WaveDefinitionHolder);

void WaveDefinitionHolder::describe(engine::Type<WaveDefinitionHolder>& type) {
    type.field<&WaveDefinitionHolder::content>("content");
}

// ---- Play ---------------------------------------------------------------------------------------

float WaveDefinition::difficulty(DifficultyCountType countType) const {
    // Without a controller the difficulty counts as 0. play() and continueWave() therefore set
    // myController before they read any scaled value.
    return myController ? myController->difficultyForCountType(countType) : 0.0f;
}

void WaveDefinition::play(PlaylistController& playlist, Completion completion) {
    startLoopSounds();
    // Without this a sequential wave goes on where its last play stopped: after four picks from A,
    // B and C, the next play opens with B.
    if (onlyPickFromStartOfList) enemyIndex = 0;
    totalWaveTime = 0;
    myController = &playlist;
    waveCompleteAction = std::move(completion);
    ++playGeneration_;
    attemptsWithoutHealth_ = 0;
    // Must follow the setting of myController, which supplies the default keys and counts, and
    // come before any spawning, which reads the lists filled here.
    preload();
    // A timed wave's clock starts now, so the initial spawn delay is part of its time. The other
    // triggers get their poll from startEndPollForSpawning().
    if (waveEndTriggerType == WaveEndTriggerType::timedWave) scheduleTimedEnd();
    switch (shape) {
        case WaveShape::command:
            runCommandScript();
            // A command wave spawns nothing, so nothing else would start its poll.
            startEndPollForSpawning();
            break;
        case WaveShape::boss:
            afterInitialDelay([this] { spawnBoss(); });
            break;
        case WaveShape::fleet:
            afterInitialDelay([this] { spawnFleet(); });
            break;
        case WaveShape::spline:
        case WaveShape::single:
            splineSpawnLimit = rateLimit;
            // The delay is handed on in spawnDelay instead of being timed here, so spawnNext()
            // runs within this call.
            spawnDelay = initialSpawnDelay;
            spawnNext();
            break;
    }
}

// Line by line from a copy in a kept list, as a command may change the script or play another
// wave: once warm, a command wave allocates nothing of its own.
void WaveDefinition::runCommandScript() const {
    thread_local engine::detail::ScratchLists<char> copies;
    auto copy = copies.borrow();
    copy->assign(commandScript.begin(), commandScript.end());
    // The view points into the borrowed copy, which must stay borrowed until the loop is done.
    const std::string_view script(copy->data(), copy->size());
    // An empty script still sends one empty line to execute(), and a script that ends in a newline
    // sends an empty line last. There `at` equals the size, which substr allows.
    for (std::size_t at = 0;;) {
        const std::size_t end = script.find('\n', at);
        CommandDispatch::execute(script.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
}

void WaveDefinition::afterInitialDelay(std::function<void()> step) {
    // A delay of 0.001 or less, or a missing controller, runs the step at once, so play() may have
    // spawned before it returns. A delayed step captures the wave, which must outlive the wait.
    if (initialSpawnDelay > 0.001f && myController)
        Tarnwick::AnimationHelper::playAfterDelay(*myController, initialSpawnDelay, std::move(step));
    else
        step();
}

void WaveDefinition::prepareLists(std::size_t kinds) {
    activeEnemyList.reserve(kinds);
    activeEnemyBag.Reserve(kinds);
}

void WaveDefinition::preload() {
    // These choices share one random stream, so their order is part of the result: swapping two of
    // them changes what the same seed plays.
    chooseActiveSpawnPoint();
    chooseOrientation();
    activeMovement = movementType();
    // The lists are refilled in place: a wave played again in a later run allocates nothing here.
    if (!chooseEnemyListInto(activeEnemyList) || activeEnemyList.empty())
        activeEnemyList.assign(1, engine::KeptText(defaultEnemyKey()));
    // Comes after the fallback above, so the bag too holds at least the default enemy.
    activeEnemyBag.Assign(activeEnemyList);
    pickOneEnemy.reset();
    currentCount = 0;
    totalHealth = 0;
}

const std::string& WaveDefinition::defaultEnemyKey() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string fallback = "enemy_animal_cat_2";
    return myController ? myController->defaultEnemyKey : fallback;
}

void WaveDefinition::scheduleTimedEnd() {
    waveEndTimeCountdown = lowered(waveTime);
    if (!myController) return;
    // A time shorter than one poll interval, such as 0.1, gets a single timer of its own and does
    // not pass through endCondition().
    if (waveEndCheckInterval <= waveEndTimeCountdown) {
        scheduleEndPoll();
        return;
    }
    // Even a time of zero or less waits for the next frame, so the completion does not run inside
    // play() or continueWave().
    if (waveEndTimeCountdown < 0.01f)
        Tarnwick::AnimationHelper::playOnNextFrame(*myController, [this] { waveDidEnd(); });
    else
        Tarnwick::AnimationHelper::playAfterDelay(*myController, waveEndTimeCountdown,
                                                  [this] { waveDidEnd(); });
}

// Each poll is a one-shot timer, and checkForWaveEnd() sets the next. A second call while one is
// pending would start a second chain and count the wave's time twice.
void WaveDefinition::scheduleEndPoll() {
    if (myController)
        Tarnwick::AnimationHelper::playAfterDelay(*myController, waveEndCheckInterval,
                                                  [this] { checkForWaveEnd(); });
}

void WaveDefinition::startEndPollForSpawning() {
    // scheduleTimedEnd() has already set up the end of a timed wave, so this test keeps a second
    // poll from starting.
    if (waveEndTriggerType != WaveEndTriggerType::timedWave) scheduleEndPoll();
}

// ---- The end ------------------------------------------------------------------------------------

void WaveDefinition::checkForWaveEnd() {
    GameController* game = GameController::instance();
    // Returns before any time is added, so a pause costs the wave nothing, but polls again so that
    // the wave can end later.
    if (!game || !game->isInGameMode() || game->gameIsPaused) {
        scheduleEndPoll();
        return;
    }
    // Time is counted in steps of one interval per poll, not measured.
    totalWaveTime += waveEndCheckInterval;
    if (endCondition())
        waveDidEnd();
    else
        scheduleEndPoll();
}

bool WaveDefinition::endCondition() {
    // This limit comes before the trigger and holds for each trigger type. A negative value turns
    // it off, and 0 ends the wave at the first poll, as 0.25 is greater than 0.
    if (maxWaveTime >= 0 && totalWaveTime > maxWaveTime) {
        if (Tarnwick::VDebug::LogsInformation())
            Tarnwick::VDebug::Log(
                fmt::format("[WAVE]: WAVE END! PAST MAX TIME! {} {}", maxWaveTime, totalWaveTime));
        return true;
    }
    EnemyInfoController* registry = EnemyInfoController::instance();
    const int active = registry ? registry->activeEnemyCount() : 0;
    switch (waveEndTriggerType) {
        case WaveEndTriggerType::lessThanUnits: {
            const float threshold = lowered(minimumUnits);
            // Reaching the threshold is enough: at 2 the wave ends with two enemies left, not only
            // with one.
            if (threshold < static_cast<float>(active)) return false;
            if (Tarnwick::VDebug::LogsInformation())
                Tarnwick::VDebug::Log(fmt::format("[WAVE]: WAVE END! LESS THAN UNITS! {}", threshold));
            return true;
        }
        case WaveEndTriggerType::lessThanHealth: {
            const float threshold = lowered(minimumHealth);
            if (threshold < (registry ? registry->activeHealthOnScreen() : 0.0f)) return false;
            if (Tarnwick::VDebug::LogsInformation())
                Tarnwick::VDebug::Log(fmt::format("[WAVE]: WAVE END! LESS THAN HEALTH! {}", threshold));
            return true;
        }
        case WaveEndTriggerType::timedWave:
            waveEndTimeCountdown -= waveEndCheckInterval;
            // The countdown must fall below zero, not just reach it. From 1 the polls leave 0.75,
            // 0.5, 0.25, 0 and -0.25, so the fifth one ends the wave.
            if (waveEndTimeCountdown < 0) {
                Tarnwick::VDebug::Log("[WAVE]: WAVE END! TIMER COUNTDOWN!");
                return true;
            }
            if (shortcutWaveTimeForZeroEnemies && active == 0) {
                Tarnwick::VDebug::Log("[WAVE]: WAVE END! ZERO ENEMY SHORTCUT!");
                return true;
            }
            return false;
    }
    return false;
}

void WaveDefinition::waveDidEnd() {
    // Must come before the completion, which may play this same record again and start a new loop.
    stopLoopSounds();
    if (onlyPickFromStartOfList) enemyIndex = 0;
    // Works from a copy, since the completion may start this wave again and so replace
    // waveCompleteAction while it runs.
    Completion completion = waveCompleteAction;
    if (!forceExit || !myController) {
        if (completion) completion();
        return;
    }
    Tarnwick::NotificationServer::instance().postNotification("ForceAllEnemiesToExitNotification");
    // The completion waits one frame so that the exit notice goes out before whatever follows the
    // wave. The lambda holds the copy and not the wave, so a new play in between cannot change it.
    Tarnwick::AnimationHelper::playOnNextFrame(*myController, [completion] {
        if (completion) completion();
    });
}

// Takes up the wave without preload() or any spawning, so its spawn point, lists and counts stay
// as they were. Only the clocks start over, and a timed wave gets its full time again.
void WaveDefinition::continueWave(PlaylistController& playlist, Completion completion) {
    Tarnwick::VDebug::Log("Wave continued: " + name);
    startLoopSounds();
    if (onlyPickFromStartOfList) enemyIndex = 0;
    myController = &playlist;
    waveCompleteAction = std::move(completion);
    ++playGeneration_;
    totalWaveTime = 0;
    Tarnwick::VDebug::Log(fmt::format("Current wave: {} chunk count:{}", description(),
                                      difficulty(DifficultyCountType::missionCount)));
    if (waveEndTriggerType == WaveEndTriggerType::timedWave)
        scheduleTimedEnd();
    else
        scheduleEndPoll();
}

// ---- Loop sound ---------------------------------------------------------------------------------

void WaveDefinition::startLoopSounds() {
    // Takes off the observers and the loop of an earlier play first, as a shared record would
    // otherwise register twice.
    stopLoopSounds();
    SoundController* sound = SoundController::instance();
    if (!sound) return;
    auto owner = sound->objectRef();
    auto& hub = Tarnwick::NotificationServer::instance();
    // The observers are registered under the sound controller, so stopLoopSounds() must remove
    // them with that same owner and the same names.
    hub.addObserver(owner, "PlayerShouldContinueNotification", [this] { stopLoopSounds(); });
    hub.addObserver(owner, "PlayerDidDieNotification", [this] { stopLoopSounds(); });
    loopController = sound->playEnemyWaveLoopEvent(name);
}

void WaveDefinition::stopLoopSounds() {
    if (SoundController* sound = SoundController::instance()) {
        auto& hub = Tarnwick::NotificationServer::instance();
        hub.removeObserver(sound->objectRef(), "PlayerShouldContinueNotification");
        hub.removeObserver(sound->objectRef(), "PlayerDidDieNotification");
    }
    // Stands outside the test above, so the source is stopped even where the sound controller is
    // gone.
    loopController.stopSource();
    loopController = {};
}

}  // namespace zorbly
