#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Playtest.hpp"

namespace engine {
class World;
}

namespace playtest {

/// Follows the life of the game from outside, once a frame: runs begun, kills, the best score, the
/// wallet, the panels shown, and when the game last got anywhere (a new wave, a death, the end of a
/// run or the hangar).
class Progress {
public:
    void observe(const engine::World& world, std::int64_t frame);
    /// A new launch: the game's own counters start again.
    void relaunched();
    /// The frame of the last new wave, death, end of a run or arrival at the hangar.
    std::int64_t lastProgressFrame() const { return lastProgress_; }
    /// A run ended on this frame, by whatever ended it.
    void runEnded(std::int64_t frame) { lastProgress_ = frame; }
    const std::vector<std::string>& panelsShowing() const { return showing_; }
    bool hangarIsShowing() const { return hangar_; }
    /// Whether the player flies in a run after the first of this launch, which warmed the pools.
    bool inWarmPlay() const { return playerWasActive_ && launchRuns_ > 1; }
    /// The player's coins and golden tickets as the model last held them, and the lowest of each
    /// seen in any frame: neither may ever fall below zero.
    const PlaytestReport::Wallet& wallet() const { return wallet_; }
    bool walletWentNegative() const { return wallet_.lowestCoins < 0 || wallet_.lowestTickets < 0; }
    void fill(PlaytestReport& report) const;

private:
    void observePanels(const engine::World& world);
    void observeRun(const engine::World& world, std::int64_t frame);
    void observeScore(const engine::World& world);

    std::vector<std::string> shown_;
    std::set<std::string> seen_;
    std::vector<std::string> showing_;
    bool hangar_ = false;
    bool hangarSinceRun_ = true;
    bool playerWasActive_ = false;
    int waves_ = -1;
    int deaths_ = 0;
    int roundKills_ = 0;
    int roundBosses_ = 0;
    int runs_ = 0;
    int launchRuns_ = 0;
    int kills_ = 0;
    int bossKills_ = 0;
    int bestScore_ = 0;
    std::int64_t lastProgress_ = 0;
    PlaytestReport::Wallet wallet_;
    bool walletSeen_ = false;
};

}  // namespace playtest
