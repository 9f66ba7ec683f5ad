#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Pilot.hpp"
#include "app/CommandLine.hpp"

namespace playtest {

/// The device the game believes it runs on, with the build-time flags of that edition.
enum class Edition : std::uint8_t { desktop, phone };

/// What one playtest asks for: the game's own options and the driver's.
struct PlaytestOptions {
    app::CommandLine game;          // --size, --data-dir (empty: a temporary folder), --content, --flag
    std::int64_t frames = 60 * 60;  // --frames, or --minutes times 3600
    unsigned long long seed = 1;
    std::string date = "2024-06-03";  // the day the clock starts on, at 09:00 UTC
    /// The day of `--daily` without `--date`: the first that `scripts/pilots --daily` plays unless
    /// told otherwise, inside the calendar of missions.
    static constexpr const char* dailyDate = "2027-01-01";
    std::string language = "English";
    bool languageGiven = false;  // on the command line
    Edition edition = Edition::desktop;
    bool autoplay = false;
    bool monkey = false;
    std::optional<PilotKind> pilot;  // a test pilot plays, through the menus as a player does
    bool daily = false;              // the pilot plays the day's mission from the hangar
    std::optional<int> level;        // the difficulty set on the save as the game first boots, 0 to 3
    bool timing = false;             // the game's log stays off
    bool drawEveryFrame = false;
    bool checkContent = false;
    bool checkLayout = false;
    bool stopAtFirstError = true;  // the content check boots on past them, to list every one
    bool readsFrames = false;      // the layout walk draws screens to judge what lies behind texts
    std::vector<std::pair<std::int64_t, std::string>> shots;  // frame, PNG file
    std::string soundFile;                                    // WAV of the mix
    std::string panelsFolder;                                 // a PNG per panel
    std::string modelsFolder;                                 // a PNG per model, at the end
    std::string terrainsFolder;                               // a PNG per terrain, at the end
    std::string lineupFolder;                                 // the same with every enemy over it
    std::string reportFile;                                   // JSON
    std::string frameDigestsFile;                             // the digest so far, a line a frame
    std::string allocationSourcesFile;                        // sampled stacks of play, menus and launch
    std::size_t allocationSampling = 8;                       // one stack in so many is kept
    /// Warm play that allocates more than this a step, on average, fails the run.
    std::optional<double> mostAllocationsInPlay;
    /// A run that allocates more than this a step over all its steps, launches and menus
    /// included, fails.
    std::optional<double> mostAllocations;
    /// A run whose peak memory (`peakMiB`) is over this many MiB fails.
    std::optional<double> mostPeakMiB;
    /// Game seconds in which the robot must reach a new wave, death or hangar.
    double stallSeconds = 5 * 60;

    /// Whether any frame must be drawn, so that a window and a renderer are needed.
    bool draws() const {
        return drawEveryFrame || readsFrames || !shots.empty() || !panelsFolder.empty() ||
               !modelsFolder.empty() || !terrainsFolder.empty() || !lineupFolder.empty();
    }
};

/// Reads the command line; `error` is set (and the options are of no use) when it is wrong, and
/// `help` when the user asked for the options.
struct ParsedOptions {
    PlaytestOptions options;
    std::optional<int> exitCode;
    std::string message;
};
ParsedOptions parseOptions(int argc, const char* const* argv);

}  // namespace playtest
