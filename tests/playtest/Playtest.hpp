#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PlaytestOptions.hpp"
#include "RunLog.hpp"
#include "Timing.hpp"

namespace engine {
class World;
struct Image;
}  // namespace engine

namespace playtest {

/// What a playtest measured and found. Counts run over every launch of the session.
struct PlaytestReport {
    std::int64_t frames = 0;
    int runs = 0;  // runs begun: the first after boot and each after the hangar
    int kills = 0;
    int bossKills = 0;
    int bestScore = 0;
    int tutorialDeaths = 0;
    float mostHeadOfScreen = 0;  // of the screen's height, by the pilot's head flying off at a death
    /// The kinds of enemy that stood wholly out of the plane's reach while in play, each with its
    /// longest stretch there in game seconds (robot and pilots only).
    std::map<std::string, float> enemiesOutOfReach;
    std::vector<RunRecord> runList;        // each run after the tutorial, in order, the one under way last
    std::vector<std::string> panelsShown;  // in the order they first showed
    std::vector<std::string> errors;
    std::string digest;
    double timesRealTime = 0;
    using Micros = MicrosSummary;
    Micros stepMicros;                // on the wall clock
    Micros stepCpuMicros;             // of processor time, which other programs on the machine do not swell
    Micros drawnFrameCpuMicros;       // with --draw: the whole process's, every thread of the renderer's too
    std::vector<SlowStep> slowSteps;  // over StepTimes::slowMicros of processor time, the first of each kind
    std::int64_t slowStepCount = 0;
    std::int64_t unexplainedSlowSteps = 0;  // neither a launch, a scene load nor a written file
    double firstFrameMillis = 0;            // from building the boot scene to its first step done
    double mainSceneMillis = 0;             // the processor time of the step that builds the main scene
    std::vector<double> residentMiBByHour;  // the memory held after each game hour
    std::vector<double> heapMiBByHour;      // of it, what allocations held
    double allocationsPerStep = 0;
    double allocationsPerStepInPlay = 0;    // in runs after a launch's first, whose pools are warm
    std::size_t allocationsInLaunches = 0;  // until the main scene's objects have started, every launch
    int drawCalls = 0;                      // the most in one frame
    int triangles = 0;
    int stateChanges = 0;
    double drawCallsPerFrame = 0;  // with --draw, on average
    double stateChangesPerFrame = 0;
    double peakMiB = 0;
    struct Wallet {
        int coins = 0, tickets = 0;              // at the end
        int lowestCoins = 0, lowestTickets = 0;  // in any frame
    } wallet;

    // Not in the JSON: where a failed playtest stopped.
    std::string stopReason;  // empty when it ran to the end
    std::vector<std::string> panelsShowing;
    std::vector<std::string> lastLines;  // the log's tail at the end
    int launches = 0;

    bool passed() const { return errors.empty() && stopReason.empty(); }
    std::vector<double> runSeconds() const;
    std::vector<int> runScores() const;
    std::vector<std::string> runDeaths() const;      // what ended each run
    std::vector<std::int64_t> runEndFrames() const;  // the frame each run ended on
    std::vector<std::int64_t> runHitFrames() const;  // the frame of the hit that ended it, or 0
    std::vector<bool> runTrapped() const;            // whether that hit left no way out
    std::vector<double> runBossSeconds() const;      // when a boss first came into play, or -1
    std::vector<bool> runDaily() const;              // whether it was a daily mission
    std::vector<std::string> runBoss() const;        // the first boss's kind, or empty
    std::vector<std::string> runBossTheme() const;   // the theme's tag as it came
    std::vector<bool> runBossOnTheme() const;        // whether its kind carries that tag
    /// The JSON of the fields above the line.
    std::string json() const;
};

/// Runs the real game and its content on the simulated clock, as fast as it can: no display, no
/// sound device and no network. A quit of the game launches it again on the same data.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options);
    ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    /// Called after every frame in the world that runs, with the session's frame number.
    std::function<void(engine::World&, std::int64_t)> afterFrame;

    PlaytestReport run();

    /// What a walk over the booted game may do: step it undrawn, and change the window's size.
    struct Visit {
        engine::World* world;  // the current launch's
        std::function<void(int frames)> step;
        std::function<void(int width, int height)> resize;
        /// Draws a frame into a PNG file; only when the options draw (a pictures folder).
        std::function<void(const std::string& file)> picture;
        /// Draws a frame and hands back its picture, the top row first; an empty one when the
        /// options draw nothing.
        std::function<engine::Image()> capture;
        /// Quits and launches again on the same data, booted.
        std::function<void()> relaunch;
    };
    /// Boots the game (past its first screen, which waits for a press), then hands it to `walk`,
    /// which steps it as it likes. Returns the errors the game logged meanwhile.
    std::vector<std::string> visit(const std::function<void(Visit&)>& walk);
    /// Ends the current launch after this frame, as a player closing the game does; the next
    /// frame runs in a new launch on the same data.
    void relaunch() { relaunchRequested_ = true; }
    /// Ends the playtest after this frame.
    void stop() { stopRequested_ = true; }
    const std::string& dataFolder() const;

private:
    struct Session;
    std::unique_ptr<Session> session_;
    bool relaunchRequested_ = false;
    bool stopRequested_ = false;
};

}  // namespace playtest
