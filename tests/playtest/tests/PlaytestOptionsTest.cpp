#include "PlaytestOptions.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "Playtest.hpp"
#include "engine/platform/FileSystem.hpp"

namespace playtest {
namespace {

ParsedOptions parse(std::vector<const char*> words) {
    words.insert(words.begin(), "playtest");
    return parseOptions(static_cast<int>(words.size()), words.data());
}

// Numbers that are no length of a run are refused in one plain line that names the range, never a
// number of hundreds of digits; the lengths a run can have are taken.
TEST(PlaytestOptions, ARunLengthMustBeANumberWithinReach) {
    const std::vector<std::vector<const char*>> refused = {
        {"--minutes", "nan"},
        {"--minutes", "inf"},
        {"--minutes", "1e300"},
        {"--minutes", "-1"},
        {"--minutes", "0"},
        {"--minutes", "ten"},
        {"--frames", "99999999999999999999"},
        {"--frames", "1e300"},
        {"--frames", "2.5"},
        {"--frames", "0"},
        {"--frames", "-5"},
    };
    for (const auto& words : refused) {
        SCOPED_TRACE(std::string(words[0]) + " " + words[1]);
        const ParsedOptions parsed = parse(words);
        ASSERT_EQ(parsed.exitCode, 2);
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        EXPECT_NE(parsed.message.find("expected"), std::string::npos) << parsed.message;
        EXPECT_FALSE(std::regex_search(parsed.message, std::regex("[0-9]{16}"))) << parsed.message;
    }
    const std::pair<std::vector<const char*>, std::int64_t> taken[] = {
        {{"--minutes", "1.5"}, 5400}, {{"--minutes", "600"}, 600 * 3600}, {{"--frames", "5"}, 5}, {{}, 3600}};
    for (const auto& [words, frames] : taken) {
        const ParsedOptions parsed = parse(words);
        EXPECT_FALSE(parsed.exitCode) << parsed.message;
        EXPECT_EQ(parsed.options.frames, frames);
    }
}

TEST(PlaytestOptions, AMissingDataFolderIsMade) {
    const engine::TemporaryFolder folder;
    PlaytestOptions options;
    options.game.dataFolder = folder.path() + "/not/there/yet";
    options.frames = 2;
    Playtest test(options);
    test.run();
    EXPECT_TRUE(std::filesystem::is_directory(options.game.dataFolder));
}

// A pilot sent to the day's mission without a date flies on a day of the calendar; on a day the
// calendar has no mission for, it stops at once and says which days it has, where it waited on the
// missions panel until the stall check gave up.
TEST(PlaytestOptions, TheDaysMissionIsFlownOnADayOfTheCalendarOrRefusedAtOnce) {
    EXPECT_EQ(parse({"--pilot", "novice", "--daily"}).options.date, PlaytestOptions::dailyDate);
    EXPECT_EQ(parse({"--pilot", "novice", "--daily", "--date", "2027-03-04"}).options.date, "2027-03-04");
    EXPECT_EQ(parse({"--pilot", "novice"}).options.date, PlaytestOptions().date);

    ParsedOptions parsed = parse({"--pilot", "novice", "--daily", "--date", "2024-06-03", "--minutes", "10"});
    ASSERT_FALSE(parsed.exitCode) << parsed.message;
    const PlaytestReport report = Playtest(parsed.options).run();
    EXPECT_NE(report.stopReason.find("no daily mission on 2024-06-03; it runs from 20"), std::string::npos)
        << report.stopReason;
    EXPECT_LT(report.frames, 60 * 60) << "it stopped once the game had booted";
}

}  // namespace
}  // namespace playtest
