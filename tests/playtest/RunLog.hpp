#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace zorbly {
class GameController;
class EnemyController;
enum class ObjectivePlayState : std::int32_t;
}  // namespace zorbly

namespace playtest {

class TrapWatch;

/// One run, from its start to its game over (continues included): how long, its score, and what
/// ended it.
struct RunRecord {
    double seconds = 0;
    int score = 0;
    /// "shot:KIND" or "body:KIND" for the enemy kind that brought the plane down, "alive" for a
    /// run still flying when the playtest ended, "none" for an end without a hit, "mission:won" or
    /// "mission:failed" for a day's mission that its goal ended.
    std::string death;
    /// The frame it ended on, or the last frame for one still flying: where to look at its end.
    std::int64_t endFrame = 0;
    /// The hit that ended it left no way out a moment before (`TrapWatch`).
    bool trapped = false;
    /// The frame of the hit that ended it, or 0.
    std::int64_t hitFrame = 0;
    /// Seconds into the run at which a boss first came into play, or -1 for none.
    double bossSeconds = -1;
    /// It was a daily mission: an objective was set while it flew.
    bool daily = false;
    /// The kind of the first boss, or empty for none; the tag of the quest's theme as it came
    /// ("animal", "bot", "food"), and whether the boss's kind carries that tag.
    std::string boss;
    std::string bossTheme;
    bool bossOnTheme = false;
};

/// Follows each run from outside, once a frame. The tutorial is not a run: a first flight that
/// goes on from the tutorial counts from the moment the tutorial is done.
class RunLog {
public:
    /// `traps`, when given, has seen this frame already and tells whether a hit had a way out.
    void observe(engine::World& world, std::int64_t frame, const TrapWatch* traps = nullptr);
    /// A new launch: a run under way ends with the old one.
    void relaunched(std::int64_t frame);
    /// The runs in order, the one under way last, as "alive".
    std::vector<RunRecord> runs(std::int64_t frame) const;
    /// Crashes of the plane in the tutorial.
    int tutorialDeaths() const { return tutorialDeaths_; }
    /// A run has ended in a day's mission won.
    bool dayWon() const { return dayWon_; }
    /// How many runs have ended so far.
    std::size_t endedRuns() const { return done_.size(); }

private:
    void begin(std::int64_t frame);
    void end(std::int64_t frame, int score);
    /// The boss in play now, or none.
    static const zorbly::EnemyController* bossInPlay(const zorbly::GameController& game);
    /// Notes the boss that has come and the theme it came in.
    void bossCame(const zorbly::EnemyController& boss, std::int64_t frame);
    double bossSeconds() const {
        return bossFrame_ < 0 ? -1 : static_cast<double>(bossFrame_ - started_) / 60.0;
    }

    std::vector<RunRecord> done_;
    bool inRun_ = false;
    bool wasActive_ = false;
    bool wasDead_ = false;
    bool observing_ = false;  // the game-over observer of this launch is in place
    bool gameOver_ = false;   // posted since the last look
    bool tutorial_ = false;   // this launch's flight began as the tutorial
    std::int64_t started_ = 0;
    int tutorialDeaths_ = 0;
    bool dayWon_ = false;
    int score_ = 0;          // of the run under way, as last seen
    int gameOverScore_ = 0;  // as the game over was posted
    std::string death_ = "none";
    bool trapped_ = false;
    std::int64_t hitFrame_ = 0;
    std::int64_t bossFrame_ = -1;
    std::string boss_, bossTheme_;
    bool bossOnTheme_ = false;
    bool daily_ = false;
    zorbly::ObjectivePlayState goal_{};  // of the day's mission, as last seen; none at first
};

}  // namespace playtest
