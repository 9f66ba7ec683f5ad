/*
 * Checks how command-line words become named flags and how those flags reach the environment
 * store. The fixture puts a flag holder and a loader into one fresh world and points the loader at
 * the holder. A test then sets commandLineArgs, calls bootstrap on the loader and reads the
 * outcome through EnvironmentController or the log.
 */
#include "config/BuildTimeConfig.hpp"

#include <gtest/gtest.h>

#include "config/ConfigTest.hpp"
#include "config/EnvironmentController.hpp"

namespace zorbly {
namespace {

using Env = EnvironmentController;

class BuildTimeConfigTest : public testing::ConfigTest {
protected:
    BuildTimeConfig& flags = world.createObject("Build").addComponent<BuildTimeConfig>();
    // The lambda sets the template while the member is being initialised, so flags has to stay
    // declared above loader.
    BuildTimeFlagLoader& loader = [this]() -> BuildTimeFlagLoader& {
        auto& made = world.createObject("Loader").addComponent<BuildTimeFlagLoader>();
        made.buildTimeConfigTemplate = &flags;
        return made;
    }();
};

TEST_F(BuildTimeConfigTest, AFlagsValueIsTheWordsUpToTheNextFlag) {
    flags.commandLineArgs = {"-greeting", "Hello", "\"World\"", "-empty", "-offset", "-5", "-count", "12abc"};
    // A leading dash alone makes a flag, so -5 is listed too. That leaves -offset without a value,
    // and its integer read below gives the default 7.
    EXPECT_EQ(flags.allFlags(), (std::vector<std::string>{"-greeting", "-empty", "-offset", "-5", "-count"}));
    EXPECT_EQ(flags.argStringForFlag("-greeting"), "Hello World");
    EXPECT_EQ(flags.argStringForFlag("greeting", "none"), "none");
    EXPECT_EQ(flags.argStringForFlag("-Greeting", "none"), "none");
    EXPECT_EQ(flags.argIntForFlag("-empty", 7), 7);
    EXPECT_EQ(flags.argIntForFlag("-offset", 7), 7);
    // 12abc is not wholly a number, so the default comes back rather than 12.
    EXPECT_EQ(flags.argIntForFlag("-count", 7), 7);
    EXPECT_FALSE(flags.argBoolForFlag("-greeting", true));
}

TEST_F(BuildTimeConfigTest, TheLoaderCopiesFlagsWithValuesIntoTheEnvironment) {
    flags.commandLineArgs = {"-bundleVersion",  "2.9.3", "-targetPlatform", "android", "-empty",
                             "-verboseLogging", "YES"};
    loader.bootstrap();
    EXPECT_EQ(Env::stringForKey("bundleversion"), "2.9.3");
    EXPECT_EQ(Env::stringForKey("targetPlatform"), "android");
    EXPECT_FALSE(Env::stringForKey("empty"));
    EXPECT_EQ(countLogged("Arg: 2.9.3 key: bundleVersion"), 1);
    EXPECT_EQ(countLogged("bundleVersion 2.9.3"), 1);
    flags.commandLineArgs = {"-verboseLogging", "no"};
    loader.bootstrap();
    clearLog();
    Tarnwick::VDebug::Log("silent");
    EXPECT_EQ(countLogged("silent"), 0);
    EXPECT_EQ(Env::stringForKey("verboseLogging"), "no");
}

}  // namespace
}  // namespace zorbly
