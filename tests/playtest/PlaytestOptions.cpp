/*
 * Turns the playtest's command line into a ParsedOptions, or into an exit code and message when
 * the program should not go on. Values are checked while the parser reads them, so the conversions
 * afterwards rely on text already known to be well formed. Options with a plain target are written
 * straight into the result; the others land in local strings and are converted once parsing has
 * succeeded. Words this parser does not know are collected and passed last to the game's own
 * parser.
 */
#include "PlaytestOptions.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace playtest {

namespace {
// A thousand hours of game time: longer than any soak, short enough that every count stays small.
constexpr double mostMinutes = 60'000;
// A minute is 3600 frames at 60 a second, so the limit comes to 216,000,000 frames, the same
// stretch of time as mostMinutes.
constexpr double mostFrames = mostMinutes * 3600;

/// "FRAME:FILE".
std::string checkShot(const std::string& text) {
    // The first colon ends the frame number, so a file name may hold more of them: "120:a:b.png"
    // is frame 120 and file "a:b.png".
    const auto colon = text.find(':');
    std::int64_t frame = 0;
    if (colon == std::string::npos || colon + 1 == text.size()) return "expected FRAME:FILE";
    // The number must fill the whole text before the colon. "12x:a.png" stops early at the x,
    // ":a.png" has no digits, and a number too large for 64 bits sets the error; all three are
    // refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + colon, frame);
    if (error != std::errc{} || end != text.data() + colon || frame < 0) return "expected FRAME:FILE";
    // An empty string tells CLI11 that the value is accepted; any other text becomes the error
    // shown.
    return {};
}

std::string checkDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    // The extra %c catches trailing text: "2031-05-07" fills three fields and passes, while
    // "2031-05-07x" fills four and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3 || month < 1 ||
        month > 12 || day < 1 || day > 31)
        return "expected YYYY-MM-DD";
    return {};
}

// Expects text that has passed checkShot. Otherwise a missing colon or number could make
// std::stoll throw here, outside the parser's error handling.
void addShots(PlaytestOptions& options, const std::vector<std::string>& shots) {
    for (const std::string& shot : shots) {
        const auto colon = shot.find(':');
        options.shots.emplace_back(std::stoll(shot.substr(0, colon)), shot.substr(colon + 1));
    }
}

/// The options that are the game's own go to its parser, so that both programs read them alike.
void addGameOptions(ParsedOptions& parsed, std::vector<std::string> rest) {
    // The first word of a command line is the program's name, so one is put in front. This happens
    // before the pointers below are taken, since inserting moves the strings they would point
    // into.
    rest.insert(rest.begin(), "playtest");
    std::vector<const char*> words;
    for (const std::string& word : rest) words.push_back(word.c_str());
    parsed.options.game = app::parseCommandLine(static_cast<int>(words.size()), words.data());
    // When the game's parser wants to exit, its code and message become this program's own.
    if (parsed.options.game.exitCode) {
        parsed.exitCode = parsed.options.game.exitCode;
        parsed.message = parsed.options.game.message;
    }
}
}  // namespace

// The locals bound to options below must live until parse returns, as the parser writes through
// references to them. An early return on help or an error leaves these locals unconverted and the
// game's options unparsed.
ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    PlaytestOptions& options = parsed.options;
    std::string minutes, frames;
    std::string edition = "desktop";
    std::vector<std::string> shots;
    std::string pilot, level;
    CLI::App parser(
        "Plays the game on the simulated clock, as fast as it can. Also takes the game's own options "
        "(--size, --data-dir, --content, --flag).",
        "playtest");
    // Without this, a game option such as --size would be a parse error instead of reaching
    // parser.remaining().
    parser.allow_extras();
    auto* minutesOption = parser.add_option("--minutes", minutes, "game minutes to run")
                              ->check(app::numberFrom(0.01, mostMinutes, false));
    parser.add_option("--frames", frames, "frames to run (60 a second)")
        ->check(app::numberFrom(1, mostFrames, true))
        ->excludes(minutesOption);
    parser.add_option("--seed", options.seed, "every source of chance");
    auto* dateOption =
        parser
            .add_option("--date", options.date,
                        std::string("the day the clock starts on, YYYY-MM-DD (with --daily, ") +
                            PlaytestOptions::dailyDate + " unless given)")
            ->check(checkDate);
    auto* languageOption =
        parser.add_option("--language", options.language, "the device's language, such as French");
    parser.add_option("--edition", edition, "desktop or phone")->check(CLI::IsMember({"desktop", "phone"}));
    parser.add_flag("--autoplay", options.autoplay, "the game's own robot plays");
    parser.add_flag("--monkey", options.monkey, "random taps, drags, keys, pad, resizes, focus and quits");
    auto* pilotOption = parser
                            .add_option("--pilot", pilot,
                                        "a test pilot plays from the first screen: still, novice or skilled")
                            ->check(CLI::IsMember({"still", "novice", "skilled"}));
    // Only one player may hold the controls: a pilot and the robot together are refused.
    pilotOption->excludes(parser.get_option("--autoplay"));
    parser.add_flag("--daily", options.daily, "the pilot plays the day's mission from the hangar")
        ->needs(pilotOption);
    parser.add_option("--level", level, "the difficulty of the save: easy, medium, hard or extreme")
        ->check(CLI::IsMember({"easy", "medium", "hard", "extreme"}));
    parser.add_option("--shot", shots, "a picture of a frame, FRAME:FILE (repeatable)")
        ->check(checkShot)
        ->take_all();
    parser.add_option("--sound", options.soundFile, "the mix as a WAV file");
    parser.add_option("--panels", options.panelsFolder, "a picture of every panel into this folder");
    parser.add_option("--models", options.modelsFolder,
                      "a picture of every model into this folder, at the end");
    parser.add_option("--terrains", options.terrainsFolder,
                      "a picture of every terrain into this folder, at the end");
    parser.add_option("--lineup", options.lineupFolder,
                      "a picture of every enemy over every terrain into this folder, at the end");
    parser.add_flag("--check-content", options.checkContent, "check the content and stop");
    parser.add_flag("--check-layout", options.checkLayout,
                    "lay out every screen and panel in every language and window shape (only --language "
                    "and --size when given), list the faults and stop");
    parser.add_flag("--timing", options.timing, "measure, with the game's log off");
    parser.add_flag("--draw", options.drawEveryFrame, "draw every frame");
    parser.add_option("--report", options.reportFile, "write the figures as JSON");
    parser.add_option(
        "--frame-digests", options.frameDigestsFile,
        "write the digest so far after every frame, FRAME DIGEST a line, to find where two runs "
        "part");
    parser.add_option(
        "--allocation-sources", options.allocationSourcesFile,
        "sample where the allocations of warm play, the menus and the launch come from, into this file");
    parser
        .add_option("--allocation-sampling", options.allocationSampling,
                    "with --allocation-sources, keep the stack of one allocation in so many (1: all)")
        ->check(CLI::PositiveNumber);
    // These limits are only stored here; nothing is measured while parsing.
    parser.add_option("--most-allocations-in-play", options.mostAllocationsInPlay,
                      "fail when warm play allocates more than this a step, on average");
    parser.add_option(
        "--most-allocations", options.mostAllocations,
        "fail when the whole run, launches and menus included, allocates more than this a step");
    parser.add_option("--most-peak-mib", options.mostPeakMiB,
                      "fail when the run's peak memory is over this many MiB");
    try {
        // CLI11 reports a request for help by throwing too. Its Success type derives from
        // ParseError, so it has to be caught first or help would end with exit code 2.
        parser.parse(argc, argv);
    } catch (const CLI::Success&) {
        parsed.exitCode = 0;
        parsed.message = parser.help();
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.exitCode = 2;
        parsed.message = std::string("playtest: ") + error.what();
        return parsed;
    }
    // An empty string means the option was not given, and the default frame count stays. Half a
    // minute becomes 0.5 * 3600 = 1800 frames. As --frames excludes --minutes, at most one of
    // these two lines applies.
    if (!minutes.empty())
        options.frames = std::max<std::int64_t>(1, std::llround(app::numberIn(minutes) * 3600));
    if (!frames.empty()) options.frames = static_cast<std::int64_t>(app::numberIn(frames));
    options.languageGiven = languageOption->count() > 0;
    // Asks whether --date was given rather than looking at its value, so an explicit date wins
    // over the daily one.
    if (options.daily && dateOption->count() == 0) options.date = PlaytestOptions::dailyDate;
    options.edition = edition == "phone" ? Edition::phone : Edition::desktop;
    // The names accepted by --pilot must match what pilotName returns; a name that passed the
    // check but matched no kind would leave options.pilot unset by this loop.
    for (PilotKind kind : {PilotKind::still, PilotKind::novice, PilotKind::skilled})
        if (pilot == pilotName(kind)) options.pilot = kind;
    // The level is the position in this list, so "hard" gives 2. The order carries meaning, and
    // the names must agree with those --level accepts. Without --level nothing matches and the
    // default stays.
    const char* levels[] = {"easy", "medium", "hard", "extreme"};
    for (int i = 0; i < 4; ++i)
        if (level == levels[i]) options.level = i;
    addShots(options, shots);
    addGameOptions(parsed, parser.remaining());
    return parsed;
}

}  // namespace playtest
