/*
 * Takes a reading of the world on each observed frame and turns changes between readings into
 * totals. Panels are read first, because the run step looks for the hangar among the names just
 * gathered. The last-seen counters exist only to spot changes and go back to their starting values
 * on a relaunch, while the totals, the wallet and the list of panels shown carry on across
 * launches until they are copied into the report.
 */
#include "Progress.hpp"

#include <algorithm>

#include "Playtest.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace playtest {

namespace {
constexpr const char* hangarPanel = "FitoutMiddleButtons";

/// A count that the game sets back to 0 now and then: only its rises are added.
void addRise(int now, int& last, int& total) {
    // Readings of 3, 5, 0 and 2, with `last` at 0, add 3, 2, 0 and 2: a total of 7. The drop only
    // moves `last` down.
    if (now > last) total += now - last;
    last = now;
}
}  // namespace

void Progress::observe(const engine::World& world, std::int64_t frame) {
    observePanels(world);
    observeRun(world, frame);
    observeScore(world);
}

void Progress::relaunched() {
    hangarSinceRun_ = true;
    playerWasActive_ = false;
    // `runs_` stays, as it counts over all launches; this one restarts so that `inWarmPlay` waits
    // for the new launch's second run.
    launchRuns_ = 0;
    // -1 means no reading yet, so the first wave count after a launch is not taken for progress.
    waves_ = -1;
    deaths_ = roundKills_ = roundBosses_ = 0;
    showing_.clear();
    hangar_ = false;
}

void Progress::observePanels(const engine::World& world) {
    const auto* panels = world.findObjectOfType<zorbly::PanelHelper>();
    showing_.clear();
    if (!panels) return;
    for (const engine::Ref<zorbly::PanelMover>& panel : panels->myPanels) {
        if (!panel || !panel->panelIsIn) continue;
        const std::string& name = panel->sceneObject().name();
        showing_.push_back(name);
        // `insert` reports true only for a new name, so `shown_` holds each panel once, in order
        // of first appearance.
        if (seen_.insert(name).second) shown_.push_back(name);
    }
}

void Progress::observeRun(const engine::World& world, std::int64_t frame) {
    const bool hangar = std::ranges::find(showing_, hangarPanel) != showing_.end();
    // Only the arrival counts; staying in the hangar does not move `lastProgress_`.
    if (hangar && !hangar_) lastProgress_ = frame;
    hangar_ = hangar;
    hangarSinceRun_ = hangarSinceRun_ || hangar;
    if (const auto* game = world.findObjectOfType<zorbly::GameController>()) {
        // Becoming active again without the hangar in between continues the same run, so it is not
        // counted twice.
        if (game->playerIsActive && !playerWasActive_ && hangarSinceRun_) {
            ++runs_;
            ++launchRuns_;
            hangarSinceRun_ = false;
        }
        playerWasActive_ = game->playerIsActive;
        if (game->gameDeathSessionCount != deaths_) lastProgress_ = frame;
        deaths_ = game->gameDeathSessionCount;
    }
    if (const auto* playlist = world.findObjectOfType<zorbly::PlaylistController>()) {
        if (waves_ >= 0 && playlist->waveCount != waves_) lastProgress_ = frame;
        waves_ = playlist->waveCount;
    }
}

void Progress::observeScore(const engine::World& world) {
    const auto* model = world.findObjectOfType<zorbly::EconomyController>();
    if (!model) return;
    addRise(model->_playerKills, roundKills_, kills_);
    addRise(model->bossesKilledThisRound, roundBosses_, bossKills_);
    bestScore_ = std::max({bestScore_, model->_playerTopScore, model->_playerCurrentScore});
    wallet_.coins = model->playerWalletAmount;
    wallet_.tickets = zorbly::EconomyController::playerGoldenTickets();
    // The lows start from the first real reading, not from the struct's initial values.
    if (!walletSeen_) {
        wallet_.lowestCoins = wallet_.coins;
        wallet_.lowestTickets = wallet_.tickets;
        walletSeen_ = true;
    }
    wallet_.lowestCoins = std::min(wallet_.lowestCoins, wallet_.coins);
    wallet_.lowestTickets = std::min(wallet_.lowestTickets, wallet_.tickets);
}

void Progress::fill(PlaytestReport& report) const {
    report.runs = runs_;
    report.kills = kills_;
    report.bossKills = bossKills_;
    report.bestScore = bestScore_;
    report.panelsShown = shown_;
    report.panelsShowing = showing_;
    report.wallet = wallet_;
}

}  // namespace playtest
