#include <algorithm>
#include <string>

#include "config/CommandDispatch.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "game/playlist/Playbook.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/PlaylistNeighbours.hpp"
#include "game/playlist/QuestDefinition.hpp"

namespace zorbly {

using Tarnwick::VDebug;
using Tarnwick::AsciiCase::lowered;

namespace {

void post(std::string_view name) { Tarnwick::NotificationServer::instance().postNotification(name); }

// Lines of the playlist's own story are green, and go to the developers' console in a development build.
void story(std::string_view line, std::string_view consoleLine = {}) {
    VDebug::LogGreen(line);
    if (!consoleLine.empty()) playlist::consoleLine(consoleLine);
}

}  // namespace

void PlaylistController::resetCounters() {
    CommandDispatch::run("loadLootConfigs");
    VDebug::Log("Resetting counters...");
    questCount = missionCount = waveCount = 0;
    playlist::deactivateDroppers(*this);
    questProgress = 0;
    timer = 0;
}

// A new run is never over: the last run's game over would otherwise still stand while the first
// wave spawns (the restart notification comes after), and a fleet that sees it never ends.
void PlaylistController::startMainPlaylist(std::optional<std::string>) {
    gameOver = false;
    resetCounters();
    const DifficultyController* difficulty = DifficultyController::instance();
    const int start = difficulty ? difficulty->startQuest() : 1;
    questCount = std::max(questCount, start);
    if (playlist::dailyMissionIsCurrent()) raiseCountersForDailyMission(start);
    emptyQuestsInARow_ = 0;
    gaveUpOnEmptyQuests_ = false;
    if (QuestDefinitionHolder* holder = pickMainQuest()) startQuest(holder->content);
}

// Each modifier sets the mission and wave floors from the raised quest count, so the last one wins.
void PlaylistController::raiseCountersForDailyMission(int start) {
    for (const playlist::ModifierCounts& modifier : playlist::dailyMissionModifiers()) {
        questCount = std::max(questCount, start + modifier.questCount - 1);
        missionCount = std::max(questCount, modifier.missionCount);
        waveCount = std::max(questCount, modifier.waveCount);
    }
}

void PlaylistController::startTutorial() {
    resetCounters();
    emptyQuestsInARow_ = 0;
    gaveUpOnEmptyQuests_ = false;
    if (tutorialQuest) startQuest(tutorialQuest->content);
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "TutorialDidCompleteNotification",
                                                         [this] { endTutorial(); });
}

void PlaylistController::startBonusRound() {
    story("[PLAYLIST] bonus round started!");
    resetCounters();
    inBonusRound = true;
    if (bonusQuestHolder) startQuest(bonusQuestHolder->content);
}

void PlaylistController::bonusRoundEnd() {
    inBonusRound = false;
    currentMissionTag = "000";
}

QuestDefinitionHolder* PlaylistController::pickMainQuest() {
    // The name asked for is kept in `nextQuestName` until it is looked up, so that it needs no copy.
    std::string_view name;
    if (nextQuestName)
        name = *nextQuestName;
    else
        name = LootDropTableController::instance().dropLoot("main_quest_table");
    QuestDefinitionHolder* found = nullptr;
    if (thePlaybook)
        for (const auto& holder : thePlaybook->questHolders) {
            if (!holder) {
                VDebug::LogRed("NULL QUEST IN THE PLAYBOOK");
                continue;
            }
            if (VDebug::LogsInformation()) VDebug::Log("Checking quest: " + holder->name());
            if (Tarnwick::AsciiCase::equalsIgnoringCase(holder->name(), name)) {
                found = holder.get();
                break;
            }
        }
    if (!found && VDebug::LogsInformation())
        VDebug::LogRed(std::string("The Quest of name ").append(name).append(" CANNOT BE FOUND"));
    clearNextQuestName();
    return found ? found : mainQuest.get();
}

void PlaylistController::startQuest(QuestDefinition& quest) {
    currentQuest = &quest;
    quest.restart();
    playMission(quest.nextMission(*this));
    thisPercent = check = questProgress = lastPercent = 0;
    startRoutine(questProgressRoutine());
}

void PlaylistController::playMission(MissionDefinition* mission) {
    currentMission = mission;
    if (!currentMission) {
        story("[PLAYLIST] CURRENT MISSION IS NULL ON CONTUNE!", "[PLAYLIST] NULL MISSION ON PLAY");
        currentMission = currentQuest ? currentQuest->nextMission(*this) : nullptr;
        if (!currentMission) {
            story("[PLAYLIST] CURRENT MISSION IS STILL NULL ON PLAY! Starting next quest",
                  "[PLAYLIST] START NEXT QUEST");
            questDidEnd();
            return;
        }
        story("[PLAYLIST] Starting next mission", "[PLAYLIST] START NEXT MISSION");
    }
    emptyQuestsInARow_ = 0;
    const std::string& name = playlist::missionName(*currentMission);
    if (VDebug::LogsInformation())
        VDebug::Log("current mission: [" + std::to_string(missionCount) + "] " + name);
    if (playlist::consoleIsShown())
        playlist::consoleLine("[MISSION] Start: [" + std::to_string(missionCount) + "] " + name);
    playlist::logNewMissionName(name);
    playlist::playMission(*currentMission, *this);
}

void PlaylistController::missionDidEnd() {
    if (currentMission) playlist::missionCompleted(*currentMission);
    ++missionCount;
    playlist::setStreamsForNextMission();
    if (VDebug::LogsInformation()) VDebug::Log("Mission did end: " + MissionName());
    MissionDefinition* next = currentQuest ? currentQuest->nextMission(*this) : nullptr;
    if (next)
        playMission(next);
    else
        questDidEnd();
}

// A quest that yields no mission ends at once; a playbook of such quests would follow itself for
// ever, so after a hundred in a row the playlist stops starting quests.
void PlaylistController::questDidEnd() {
    if (gaveUpOnEmptyQuests_) return;
    if (++emptyQuestsInARow_ > maxEmptyQuestsInARow) {
        gaveUpOnEmptyQuests_ = true;
        VDebug::LogError("[PLAYLIST] " + std::to_string(maxEmptyQuestsInARow) +
                         " quests in a row gave no mission; no further quest starts");
        return;
    }
    ++questCount;
    if (VDebug::LogsInformation())
        VDebug::Log("Quest did end: " + (currentQuest ? currentQuest->name : std::string()));
    post("QuestDidEnd");
    post("QuestCompleted");
    dumpCountsToConsole();
    if (playlist::dailyMissionIsCurrent()) {
        if (const std::optional<std::string> daily = playlist::dailyMissionQuestName())
            setNextQuestName(*daily);
        else
            clearNextQuestName();
    }
    QuestDefinitionHolder* holder = nextQuestName ? pickMainQuest() : mainQuest.get();
    if (!holder) return;
    currentQuest = &holder->content;
    currentQuest->restart();
    playMission(currentQuest->nextMission(*this));
}

void PlaylistController::gameOverNotification(const engine::Value&) {
    gameOver = true;
    stopAllRoutines();  // the progress routine and the waves' pending steps
    cancelInvoke();
    if (inBonusRound) bonusRoundEnd();
    // The first run can end before its playlist has started (the tutorial's intro, a delayed daily mission).
    if (currentMission) playlist::missionFailed(*currentMission);
    stopAllDroppers();
    if (VDebug::LogsInformation()) story("[PLAYLIST] gameover! " + playlist::gameStateLine());
}

void PlaylistController::continuePlaylist() {
    gameOver = false;
    story("[PLAYLIST] continue! " + MissionName());
    restartDroppers();
    continueMission();
    startRoutine(questProgressRoutine());
}

void PlaylistController::continueMission() {
    if (!currentQuest) return;  // nothing was playing: a continue plays nothing
    if (!currentMission) {
        story("[PLAYLIST] CURRENT MISSION IS NULL ON CONTUNE!", "[PLAYLIST] NULL MISSION ON CONTINUE");
        currentMission = currentQuest->nextMission(*this);
        if (!currentMission) {
            story("[PLAYLIST] CURRENT MISSION IS STILL NULL ON CONTUNE! Starting next quest",
                  "[PLAYLIST] START NEXT QUEST");
            questDidEnd();
            return;
        }
        story("[PLAYLIST] Starting next mission", "[PLAYLIST] START NEXT MISSION");
        playMission(currentMission);
        return;
    }
    story("current mission: [" + std::to_string(missionCount) + "] " + MissionName());
    playlist::continueMission(*currentMission, *this);
}

void PlaylistController::restartQuestProgress() {
    questProgress = lastPercent = thisPercent = check = 0;
    startRoutine(questProgressRoutine());
}

void PlaylistController::continueQuestProgress() { startRoutine(questProgressRoutine()); }

engine::Routine PlaylistController::questProgressRoutine() {
    for (;;) {
        co_await engine::seconds(0.1);
        if (currentQuest) stepQuestProgress();
    }
}

// The bar jumps back to the previous checkpoint and creeps towards the new one at 0.02 a second.
// A completion below the checkpoint last reached means that a new quest or pass began: the bar
// starts again from empty. (Measured against the checkpoint before it, a pass that went from 0
// straight to its last mission would leave the bar full through the whole of the next quest.)
void PlaylistController::stepQuestProgress() {
    check = currentQuest->completionPercent();
    if (check < thisPercent) lastPercent = thisPercent = questProgress = 0;
    if (check - thisPercent > 0.01f) {
        lastPercent = thisPercent;
        thisPercent = check;
        questProgress = lastPercent;
    }
    if (check > 0.99f) questProgress = 1;
    Tarnwick::NotificationServer::instance().postNotification("QuestProgressDidUpdateNotification",
                                                              engine::Value(questProgress));
    questProgress = std::min(questProgress + 0.002f, thisPercent);
}

void PlaylistController::startPowerupAutoDropper(float interval, float spread) {
    playlist::startPowerupDropper(*this, interval, spread);
}

void PlaylistController::startCollectableAutoDropper(float interval, float spread) {
    playlist::startCollectableDropper(*this, interval, spread);
}

void PlaylistController::stopAllDroppers() { playlist::stopDroppers(*this); }
void PlaylistController::restartDroppers() { playlist::restartDroppers(*this); }

void PlaylistController::endOfGameAnalytics() { ++EnemyKills[MissionName()]; }

void PlaylistController::dumpCountsToConsole() {
    if (VDebug::LogsInformation()) VDebug::Log(playlist::gameStateLine());
}

void PlaylistController::startNewQuest(const engine::Value&) { startMainPlaylist(std::nullopt); }

void PlaylistController::startNewQuestByName(const engine::Value& object) {
    if (object.kind() == engine::Value::Kind::text)
        setNextQuestName(object.asText());
    else
        clearNextQuestName();
    if (VDebug::LogsInformation()) VDebug::Log("Next Quest Has Been Set to " + object.asText());
}

void PlaylistController::setNextQuestName(std::string_view name) {
    if (!nextQuestName) nextQuestName.emplace(std::move(questNameRoom_));
    nextQuestName->assign(name);
}

void PlaylistController::clearNextQuestName() {
    if (!nextQuestName) return;
    questNameRoom_ = std::move(*nextQuestName);
    nextQuestName.reset();
}

void PlaylistController::playlistShouldRestartNotification(const engine::Value&) { gameOver = false; }

}  // namespace zorbly
