/*
 * Covers the tracing side of PRNG, which helps to find where two runs began to draw differently.
 * SaveLog() writes logLines to a file named after the key, and LoadLog() reads such a file into
 * lastLogLines, so current and earlier traces can be set side by side. The remaining tests cover
 * how a trace is numbered, shortened and compared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "game/deterministic/PRNG.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class PRNGTraceTest : public testing_support::WorldFixture {};

TEST_F(PRNGTraceTest, ALogIsSavedBesideTheDataFolderAndReadBack) {
    auto& streams = world().createObject("Deterministic").addComponent<DeterministicController>();
    PRNG& stream = streams.RandomForKey("WaveSelection");
    const std::string file = world().platform().dataFolder + "/../PRNG-logs/WaveSelection.txt";
    EXPECT_EQ(stream.path(), file);

    // A missing file is no failure: the list of earlier lines just stays empty.
    stream.LoadLog();  // no file yet
    EXPECT_TRUE(stream.lastLogLines.empty());
    stream.logLines = {"[0]\tfirst", "[1]\tsecond"};
    stream.SaveLog();
    EXPECT_EQ(world().platform().files->read(file), "[0]\tfirst\n[1]\tsecond\n");
    stream.logLines = {"[0]\tonly"};
    stream.SaveLog();  // replaces the old log
    // The stale line shows that loading replaces what was there instead of adding to it.
    stream.lastLogLines = {"stale"};
    stream.LoadLog();
    EXPECT_EQ(stream.lastLogLines, std::vector<std::string>{"[0]\tonly"});
    // The logs lie beside the data folder, not in it, so the test removes them itself.
    world().platform().files->removeAll(world().platform().dataFolder + "/../PRNG-logs");
}

TEST_F(PRNGTraceTest, ATraceCountsItsLinesAndLeavesTheStreamsOwnFramesOut) {
    PRNG stream(7, "trace");
    const std::string first = stream.ShortTrace();
    const std::string second = stream.ShortTrace();
    EXPECT_TRUE(first.starts_with("[0]")) << first;
    EXPECT_TRUE(second.starts_with("[1]")) << second;
    EXPECT_EQ(first.find("PRNG"), std::string::npos) << first;
    EXPECT_EQ(first.find("ShortTrace"), std::string::npos) << first;
    EXPECT_NE(first.find('\t'), std::string::npos) << first;  // the test's own frames are there
    // Reset() also sets the trace count back, so the next trace is numbered [0] again and lines up
    // with a log from the start.
    stream.Reset();
    EXPECT_EQ(stream.calls, 0);
}

TEST_F(PRNGTraceTest, TheLogFlagOfTheOtherFormsChangesNothing) {
    // The leading bool must not affect the seed or the name, so both streams are drawn side by
    // side.
    PRNG plain(99, "k"), flagged(true, 99, "k");
    EXPECT_EQ(flagged.name(), "k");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plain.Next(), flagged.Next());
}

TEST_F(PRNGTraceTest, TwoTracesAreComparedLineByLine) {
    // The first six characters are cut off, the length of "   at ", and the text ends before a
    // later bracket. So "(starts with a bracket" loses "(start", and a line shorter than that
    // gives an empty name.
    const std::pair<const char*, const char*> lines[] = {
        {"   at zorbly::Wave::spawn(int)", "zorbly::Wave::spawn"},
        {"   at main", "main"},
        {"(starts with a bracket", "s with a bracket"},
        {"ab(c", ""},
        {"   ", ""},
    };
    for (const auto& [line, function] : lines) EXPECT_EQ(PRNG::ShortTraceLine(line), function) << line;

    // The traces are split at tabs. Equal parts are indented, the first pair that differs, b and
    // x, is marked with an arrow, and the c after it is left out.
    EXPECT_EQ(PRNG::LinesUntilDifferent("[3]\ta\tb\tc", "[3]\ta\tx"),
              "Current trace:\n       [3]\n       a\n => b\nLogged trace:\n       [3]\n       a\n => x");

    using Text = std::optional<std::string>;
    EXPECT_EQ(PRNG::GetFirstDiffIndex(Text("abcd"), Text("abXd")), 2);
    // -1 means no difference was found. That includes a text that merely goes on longer than the
    // other, and a missing text.
    EXPECT_EQ(PRNG::GetFirstDiffIndex(Text("abc"), Text("abcdef")), -1);
    EXPECT_EQ(PRNG::GetFirstDiffIndex(Text("abc"), std::nullopt), -1);
    EXPECT_EQ(PRNG::GetFirstDiffIndex(std::nullopt, Text("")), -1);
}

}  // namespace
}  // namespace zorbly
