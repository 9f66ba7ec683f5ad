/*
 * Turns the game's state, looked at once a frame, into a list of run records. observe compares
 * each look with the one before to find take-offs and crashes, calls begin and end around a run,
 * and notes the hit, the goal and the first boss in between. The game over arrives by notification
 * and is only flagged there; the next look closes the run. relaunched must be called at each new
 * launch, so that the next look registers with the new game.
 */
#include "RunLog.hpp"

#include <algorithm>

#include "TrapWatch.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "player/PlayerController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"
#include "world/objectives/ObjectiveController.hpp"
#include "world/waves/WaveDefinition.hpp"

namespace playtest {

void RunLog::observe(engine::World& world, std::int64_t frame, const TrapWatch* traps) {
    auto* game = world.findObjectOfType<zorbly::GameController>();
    if (!game || !game->hasBooted) return;
    if (!observing_) {
        observing_ = true;
        // The callback captures this, so the log must stay alive and at the same address for as
        // long as the notification can reach it.
        Tarnwick::NotificationServer::instance().addObserver(
            engine::Ref<engine::Object>(&game->sceneObject()), "GameOverNotification", [this] {
                gameOver_ = true;
                // Read as the game over is posted, so a score changed before the next look does
                // not alter the record.
                gameOverScore_ = zorbly::EconomyController::playerScore();
            });
    }
    const zorbly::PlayerController* player = game->player.get();
    const bool dead = player && player->isDead;
    // Holds only on the first look that finds the plane dead. If it flies on after a continue and
    // crashes again, the later hit overwrites the earlier one.
    if (dead && !wasDead_ && inRun_) {
        death_ = std::string(player->killedByShot ? "shot:" : "body:") +
                 (player->killedByEnemyID.empty() ? "unnamed" : player->killedByEnemyID);
        // A day's mission that its goal decided ends its run with no hit, as the goal goes.
        if (player->killedByEnemyID.empty() && goal_ == zorbly::ObjectivePlayState::Completed)
            death_ = "mission:won";
        if (player->killedByEnemyID.empty() && goal_ == zorbly::ObjectivePlayState::Failed)
            death_ = "mission:failed";
        trapped_ = traps && traps->lastHitWasTrap();
        hitFrame_ = frame;
    }
    if (dead && !wasDead_ && !inRun_ && zorbly::GameController::shouldShowTutorial()) ++tutorialDeaths_;
    // Before the game over's end of the run: a goal may be reached as the plane goes down.
    const zorbly::ObjectiveController* objectives = zorbly::ObjectiveController::instance().get();
    // Both values stay as last seen if the objective goes away before the run ends.
    if (inRun_ && objectives && objectives->currentObjective) {
        daily_ = true;
        goal_ = objectives->playState;
    }
    // Set only after both crash tests above, which need the value of the previous look.
    wasDead_ = dead;
    // Comes after the hit and the goal are noted, since end copies them, and before the take-off
    // test, which needs inRun_ cleared to start another run.
    if (gameOver_) {
        gameOver_ = false;
        if (inRun_) end(frame, gameOverScore_);
        tutorial_ = false;
    }
    const bool active = game->playerIsActive;
    const bool inTutorial = zorbly::GameController::shouldShowTutorial();
    if (active && !wasActive_ && inTutorial) tutorial_ = true;
    // A flight that began as the tutorial becomes the first run once the tutorial is done; any
    // other begins as the plane takes off.
    if (active && !inRun_ && !dead && !inTutorial && (!wasActive_ || tutorial_)) {
        tutorial_ = false;
        begin(frame);
    }
    wasActive_ = active;
    // Kept for relaunched and runs, which have no world to ask.
    if (inRun_) score_ = zorbly::EconomyController::playerScore();
    if (inRun_ && bossFrame_ < 0)
        if (const zorbly::EnemyController* boss = bossInPlay(*game)) bossCame(*boss, frame);
}

const zorbly::EnemyController* RunLog::bossInPlay(const zorbly::GameController& game) {
    if (!game.enemyContainer) return nullptr;
    for (engine::Transform* child : game.enemyContainer->transform().children()) {
        const auto* enemy = child->sceneObject().getComponent<zorbly::EnemyController>();
        if (enemy && enemy->isBoss && enemy->canBeHit && !enemy->killed &&
            child->sceneObject().isActiveInHierarchy())
            return enemy;
    }
    return nullptr;
}

void RunLog::bossCame(const zorbly::EnemyController& boss, std::int64_t frame) {
    bossFrame_ = frame;
    boss_ = boss.enemyID.str();
    // Cleared first, so a boss met without a quest leaves an empty theme and no match.
    bossTheme_.clear();
    bossOnTheme_ = false;
    const zorbly::PlaylistController* playlist = zorbly::PlaylistController::instance();
    if (!playlist || !playlist->currentQuest) return;
    bossTheme_ = zorbly::WaveDefinition::themeToTag(zorbly::nameOf(playlist->currentQuest->currentTheme));
    const zorbly::EnemyInfoController* registry = zorbly::EnemyInfoController::instance();
    const zorbly::EnemyInfo* kind = registry ? registry->infoForEnemy(boss_) : nullptr;
    bossOnTheme_ = kind && std::ranges::find(kind->tags, bossTheme_) != kind->tags.end();
}

void RunLog::relaunched(std::int64_t frame) {
    if (inRun_) end(frame, score_);
    // Only what belongs to one launch is reset; the ended runs, the tutorial deaths and a day won
    // carry over.
    observing_ = wasActive_ = wasDead_ = gameOver_ = tutorial_ = false;
}

void RunLog::begin(std::int64_t frame) {
    inRun_ = true;
    started_ = frame;
    death_ = "none";
    trapped_ = false;
    hitFrame_ = 0;
    // Negative means no boss yet, for observe and bossSeconds alike, as 0 could be a real frame.
    bossFrame_ = -1;
    boss_.clear();
    bossTheme_.clear();
    bossOnTheme_ = false;
    daily_ = false;
    goal_ = zorbly::ObjectivePlayState::None;
}

void RunLog::end(std::int64_t frame, int score) {
    inRun_ = false;
    // A day's goal reached as the plane went down wins the day all the same: the game says so.
    if (goal_ == zorbly::ObjectivePlayState::Completed) death_ = "mission:won";
    dayWon_ = dayWon_ || death_ == "mission:won";
    // Filled by position, so the order must match the members of RunRecord. Frames count as
    // sixtieths of a second: from 600 to 4200 is 60 s.
    done_.push_back({static_cast<double>(frame - started_) / 60.0, score, death_, frame, trapped_, hitFrame_,
                     bossSeconds(), daily_, boss_, bossTheme_, bossOnTheme_});
}

std::vector<RunRecord> RunLog::runs(std::int64_t frame) const {
    std::vector<RunRecord> all = done_;
    if (inRun_)
        all.push_back({static_cast<double>(frame - started_) / 60.0, score_, "alive", frame, false, 0,
                       bossSeconds(), daily_, boss_, bossTheme_, bossOnTheme_});
    return all;
}

}  // namespace playtest
