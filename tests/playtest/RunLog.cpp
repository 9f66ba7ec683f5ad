#include "RunLog.hpp"

#include "TrapWatch.hpp"

#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"

namespace playtest {

void RunLog::observe(engine::World& world, std::int64_t frame, const TrapWatch* traps) {
    auto* game = world.findObjectOfType<zorbly::GameController>();
    if (!game || !game->hasBooted) return;
    if (!observing_) {
        observing_ = true;
        Tarnwick::NotificationServer::instance().addObserver(
            engine::Ref<engine::Object>(&game->sceneObject()), "GameOverNotification", [this] {
                gameOver_ = true;
                gameOverScore_ = zorbly::EconomyController::playerScore();
            });
    }
    const zorbly::PlayerController* player = game->player.get();
    const bool dead = player && player->isDead;
    if (dead && !wasDead_ && inRun_) {
        death_ = std::string(player->killedByShot ? "shot:" : "body:") +
                 (player->killedByEnemyID.empty() ? "unnamed" : player->killedByEnemyID);
        trapped_ = traps && traps->lastHitWasTrap();
        hitFrame_ = frame;
    }
    if (dead && !wasDead_ && !inRun_ && zorbly::GameController::shouldShowTutorial()) ++tutorialDeaths_;
    wasDead_ = dead;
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
    if (inRun_) score_ = zorbly::EconomyController::playerScore();
}

void RunLog::relaunched(std::int64_t frame) {
    if (inRun_) end(frame, score_);
    observing_ = wasActive_ = wasDead_ = gameOver_ = tutorial_ = false;
}

void RunLog::begin(std::int64_t frame) {
    inRun_ = true;
    started_ = frame;
    death_ = "none";
    trapped_ = false;
    hitFrame_ = 0;
}

void RunLog::end(std::int64_t frame, int score) {
    inRun_ = false;
    done_.push_back(
        {static_cast<double>(frame - started_) / 60.0, score, death_, frame, trapped_, hitFrame_});
}

std::vector<RunRecord> RunLog::runs(std::int64_t frame) const {
    std::vector<RunRecord> all = done_;
    if (inRun_) all.push_back({static_cast<double>(frame - started_) / 60.0, score_, "alive", frame});
    return all;
}

}  // namespace playtest
