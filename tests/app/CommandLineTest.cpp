/*
 * Checks the steps around starting the program: reading the options, finding the content folder
 * and locking a folder. The option tests are pure parsing, while the other two work on real
 * folders under the temporary directory. The content test also changes the process environment, so
 * it has to put it back.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ContentLocator.hpp"
#include "app/InstanceLock.hpp"

using namespace app;

namespace {
// Puts the program's name in front as argv[0], so that the tests list the options alone.
CommandLine parse(std::vector<const char*> words) {
    words.insert(words.begin(), "zorbly");
    return parseCommandLine(static_cast<int>(words.size()), words.data());
}
}  // namespace

TEST(CommandLineTest, ReadsEveryOption) {
    const CommandLine line = parse({"--size", "540x960", "--data-dir", "/tmp/d", "--content", "c", "--flag",
                                    "marketplaceForLinking=amazon", "--flag", "verboseLogging=a=b"});
    ASSERT_FALSE(line.exitCode);
    EXPECT_EQ(line.size, std::make_pair(540, 960));
    EXPECT_EQ(line.dataFolder, "/tmp/d");
    EXPECT_EQ(line.contentFolder, "c");
    // Each flag becomes a dashed name and a value, split at the first equals sign:
    // verboseLogging=a=b keeps a=b as its value.
    EXPECT_EQ(line.flagArguments(),
              (std::vector<std::string>{"-marketplaceForLinking", "amazon", "-verboseLogging", "a=b"}));
}

TEST(CommandLineTest, ABadOptionIsOneLineAndExitCodeTwo) {
    // The sizes fail for a missing height, a zero width and a third number; the flags for an empty
    // name and a missing value.
    for (std::vector<const char*> bad : {std::vector<const char*>{"--bogus"},
                                         {"--size", "540"},
                                         {"--size", "0x960"},
                                         {"--size", "540x960x2"},
                                         {"--flag", "=1"},
                                         {"--flag", "novalue"},
                                         {"--data-dir"}}) {
        const CommandLine line = parse(bad);
        ASSERT_EQ(line.exitCode, 2) << bad[0];
        EXPECT_EQ(line.message.find('\n'), std::string::npos) << line.message;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(line.message.rfind("zorbly: ", 0), 0u) << line.message;
    }
}

TEST(CommandLineTest, HelpAndVersionStopWithSuccess) {
    const CommandLine help = parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--data-dir"), std::string::npos);
    const CommandLine version = parse({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.message.rfind("zorbly ", 0), 0u);
}

TEST(ContentLocatorTest, FindsContentBesideABuildTreeOrAnInstallAndOnlyTheAskedFolderWhenGiven) {
    namespace fs = std::filesystem;
    // The process id keeps test programs that run at once out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("zorbly-locator-" + std::to_string(::getpid()));
    fs::create_directories(root / "content/engine");
    fs::create_directories(root / "build/release");
    fs::create_directories(root / "usr/share/zorbly/content/engine");
    fs::create_directories(root / "usr/bin");
    // Copied into a string, because the pointer from getenv may not outlive unsetenv.
    const std::string named = std::getenv("ZORBLY_CONTENT") ? std::getenv("ZORBLY_CONTENT") : "";
    ::unsetenv("ZORBLY_CONTENT");
    EXPECT_EQ(findContent("", (root / "build/release/zorbly").string()), (root / "content").string());
    EXPECT_EQ(findContent("", (root / "usr/bin/zorbly").string()),
              (root / "usr/share/zorbly/content").string());
    // The build tree does hold content here, yet a named folder that is missing must give nothing
    // rather than fall back.
    EXPECT_EQ(findContent((root / "nowhere").string(), (root / "build/release/zorbly").string()),
              std::nullopt);
    if (!named.empty()) ::setenv("ZORBLY_CONTENT", named.c_str(), 1);  // for the tests after this one
    fs::remove_all(root);
}

TEST(InstanceLockTest, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstIsDropped) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    std::optional<InstanceLock> first = InstanceLock::acquire(folder);
    ASSERT_TRUE(first);
    EXPECT_FALSE(InstanceLock::acquire(folder));  // flock locks are per open file, so this is a fair test
    first.reset();
    EXPECT_TRUE(InstanceLock::acquire(folder));
}
