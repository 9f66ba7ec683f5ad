/*
 * Feeds the settings parser text with mixed line endings, stray blanks, comments and faulty lines,
 * and checks what the lookups then give. Faulty lines do not fail the parse; they are reported
 * through the optional log, which the second test listens to. The last test loads through a real
 * file system, before and after the file exists.
 */
#include "engine/platform/Deployment.hpp"

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"

namespace engine {
namespace {

TEST(DeploymentSettings, ReadsKeyValueLinesAndSkipsComments) {
    const auto settings = DeploymentSettings::parse(
        "# hosts of this installation\r\n"
        "  analyticsHost = https://example.test/collect  \n"
        "\n"
        "saveKey=a#b=c\n"
        "emptyValue =\n"
        "\t# indented comment = not a key\n");

    EXPECT_EQ(settings.get("analyticsHost"), "https://example.test/collect");
    EXPECT_EQ(settings.get("saveKey"), "a#b=c");  // only the first '=' splits, and '#' inside is kept
    EXPECT_TRUE(settings.has("emptyValue"));
    // A key with nothing after the '=' counts as present, so it gives empty text and not the
    // fallback.
    EXPECT_EQ(settings.get("emptyValue", "fallback"), "");
    EXPECT_FALSE(settings.has("# indented comment"));
    EXPECT_EQ(settings.get("missing", "fallback"), "fallback");
}

TEST(DeploymentSettings, WarnsOfABadLineByNumberWithoutShowingIt) {
    Log log;
    std::vector<std::string> lines;
    log.subscribe([&](const LogEntry& entry) { lines.push_back(entry.text); });

    const auto settings =
        DeploymentSettings::parse("host = a\nsecret-password-without-equals\n= orphan\n", &log);

    EXPECT_EQ(settings.get("host"), "a");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("line 2"), std::string::npos);
    EXPECT_NE(lines[1].find("line 3"), std::string::npos);
    // A malformed line may be a mistyped secret, so no warning may repeat its text.
    for (const auto& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos);
}

TEST(DeploymentSettings, AMissingFileIsAnEmptyMap) {
    TemporaryFolder folder;
    const auto files = makeLocalFileSystem();
    // A missing file is no error: the load still returns settings, only without the key.
    EXPECT_FALSE(DeploymentSettings::load(*files, folder / "deployment.conf").has("host"));
    files->writeNew(folder / "deployment.conf", "host = h\n");
    EXPECT_EQ(DeploymentSettings::load(*files, folder / "deployment.conf").get("host"), "h");
}

}  // namespace
}  // namespace engine
