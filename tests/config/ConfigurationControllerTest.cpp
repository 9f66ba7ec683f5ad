/*
 * Checks how the configuration text is cut into named scripts, filtered by the application version
 * and traced back to its source lines. Further tests cover the version texts, the single load, the
 * exhibition mode and the sweep of cached files. Tests of the text hand it to configure and read
 * the pieces back through script or the controller's lists. The version is read from bundleVersion
 * in the environment, so a test sets that before it configures the text.
 */
#include "config/ConfigurationController.hpp"

#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "config/SharedCommands.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"

namespace zorbly {
namespace {

using Lines = std::vector<std::string>;
using Env = EnvironmentController;

class ConfigurationControllerTest : public testing::ScriptFixture {};

TEST_F(ConfigurationControllerTest, SplitsTheTextIntoNamedScripts) {
    // The first line stands above any script header and belongs to no script, yet the character it
    // names is still collected.
    configure(
        "enablecharacter\tgoodguy_early\n"
        "::Bootstrap\n"
        "run\tfirst\n"
        "x\n"
        "// a comment\n"
        "\tindented\n"
        " // a blank first: a command\n"
        ":: other\tnotes\n"
        "setEnv\tA\t1\r\n"
        "::bootstrap\tsecond copy\n"
        "run\tsecond\n"
        "::empty\n");
    // A later script of the same name replaces the earlier one instead of adding to it, so run
    // first is gone.
    EXPECT_EQ(script("BOOTSTRAP"), (Lines{"run\tsecond"}));
    // The name ends at the tab, and the blank after the colons is not part of it. Lines are cut at
    // the newline only, so the carriage return stays at the end of the command.
    EXPECT_EQ(script("other"), (Lines{"setEnv\tA\t1\r"}));
    EXPECT_TRUE(script("empty").empty());
    EXPECT_TRUE(script("unknown").empty());
    EXPECT_EQ(controller.allPilotsAllVersions, Lines{"goodguy_early"});
    // Without a second copy to replace it, the first script shows what is kept: a leading blank
    // stays, and slashes after a blank do not make a comment.
    configure("::bootstrap\nrun\tfirst\n x\n // note\n");
    EXPECT_EQ(script("bootstrap"), (Lines{"run\tfirst", " x", " // note"}));
}

TEST_F(ConfigurationControllerTest, KeepsOnlyTheLinesTheAppVersionMaySee) {
    // A requiredversion line governs the lines below it, up to the next such line or the next
    // script header.
    const std::string text =
        "::shop\nsetEnv\told\t1\nrequiredversion:2.9\nsetEnv\tnew\t1\n"
        "requiredversion:3\nenablecharacter\tgoodguy_future\nenablecharacter\tgoodguy_random\n"
        "::shop\nrequiredversion:9\nsetEnv\tlater\t1\n";
    Env::addEnvironmentValueForKey("2.9.3", "bundleVersion");
    configure(text);
    // The second shop script has no line that 2.9.3 may see, and so it does not replace the first.
    EXPECT_EQ(script("shop"), (Lines{"setEnv\told\t1", "setEnv\tnew\t1"}));
    // goodguy_future is listed although its line needs version 3: the list ignores the version.
    // goodguy_random is left out of it.
    EXPECT_EQ(controller.allPilotsAllVersions, Lines{"goodguy_future"});
    Env::addEnvironmentValueForKey("2.10.1", "bundleVersion");
    configure(text);
    // 2.10.1 counts as release 2.1, which is below 2.9, so the line under requiredversion:2.9
    // drops out.
    EXPECT_EQ(script("shop"), (Lines{"setEnv\told\t1"}));
}

// The game runs an unknown command's line as nothing, and its log says where the line is written:
// the script and the file and line of the text, which is joined from a file per area.
TEST_F(ConfigurationControllerTest, AnUnknownCommandIsLoggedWithItsScriptFileAndLine) {
    engine::TextAsset& text =
        textAsset("::first\nsetEnv\tA\t1\n// b.txt\n::second\nsetEnv\tB\t2\nfly\tnow\n");
    text.setParts({{"a.txt", 0}, {"b.txt", 2}});
    controller.localConfigFile = &text;
    controller.loadConfiguration();
    SharedCommands::registerSharedCommands();
    EXPECT_EQ(controller.placeOfLine("fly\tnow"), "script \"second\", b.txt:4");
    EXPECT_EQ(controller.placeOfLine("setEnv\tA\t1"), "script \"first\", a.txt:2");
    EXPECT_EQ(controller.placeOfLine("never written"), std::nullopt);
    clearLog();
    CommandDispatch::run("second");
    EXPECT_EQ(Env::stringForKey("B"), "2");
    EXPECT_EQ(countLogged("Unknown Command: fly\tnow </color> (in script \"second\", b.txt:4)"), 1);
    CommandDispatch::execute("fly\tlater");  // typed, in no script
    EXPECT_EQ(countLogged("Unknown Command: fly\tlater </color>"), 1);
    // Still the one entry from the script run: the typed line is logged without a place.
    EXPECT_EQ(countLogged("(in script"), 1);
}

TEST_F(ConfigurationControllerTest, ReadsTheAppVersion) {
    EXPECT_EQ(ConfigurationController::majorVersion(), "0.000");
    EXPECT_EQ(ConfigurationController::decimalVersion(), 0.0);
    Env::addEnvironmentValueForKey("2.10.3", "bundleVersion");
    // For 2.10.3 majorVersion keeps the whole second part, 2.10, while the release keeps only its
    // first digit, 2.1. The decimal version follows the release.
    EXPECT_EQ(ConfigurationController::majorVersion(), "2.10");
    EXPECT_EQ(ConfigurationController::majorReleaseVersion(), "2.1");
    EXPECT_DOUBLE_EQ(ConfigurationController::decimalVersion(), 2.1);
    // A version without a second part reads the same as no version at all.
    Env::addEnvironmentValueForKey("2", "bundleVersion");
    EXPECT_EQ(ConfigurationController::majorVersion(), "0.000");
    // The release: the first part and the first digit of the second, when there is a second.
    for (const auto& [version, release] : std::vector<std::pair<std::string, std::string>>{{"2", "0.000"},
                                                                                           {"2.", "0.000"},
                                                                                           {"2..3", "0.000"},
                                                                                           {"12.34", "12.3"},
                                                                                           {".5", ".5"},
                                                                                           {"", "0.000"}}) {
        Env::addEnvironmentValueForKey(version, "bundleVersion");
        EXPECT_EQ(ConfigurationController::majorReleaseVersion(), release) << version;
    }
}

TEST_F(ConfigurationControllerTest, LoadsOnceAndCallsBackOnce) {
    configure("::a\nx\n");
    int calls = 0;
    controller.getLatestConfigFromCloud([&] { ++calls; });
    controller.getLatestConfigFromCloud([&] { ++calls; });
    // Both callbacks raise the same counter, so one of the two calls goes unanswered. Code that
    // may ask late can use isBootstrapped instead of waiting to be told.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(controller.isBootstrapped());
}

TEST_F(ConfigurationControllerTest, TheExhibitionModeFollowsTheEnvironmentOrTheScene) {
    EXPECT_FALSE(ConfigurationController::DazMode());
    Env::addEnvironmentValueForKey("yes", "ispaxdemo");
    EXPECT_TRUE(ConfigurationController::DazMode());
    Env::addEnvironmentValueForKey("no", "ispaxdemo");
    // The environment now says no and the scene says yes: either one is enough to turn the mode
    // on.
    controller.dazMode = true;
    EXPECT_TRUE(ConfigurationController::DazMode());
}

TEST_F(ConfigurationControllerTest, FindsLinesByTheirCommand) {
    // The command is matched in any case, and the lines come back in lower case, not as they were
    // written.
    EXPECT_EQ(ConfigurationController::hackParse("lootEntry\tA\nrun\tb\nLOOTENTRY\tc", "lootentry", true),
              (Lines{"lootentry\ta", "lootentry\tc"}));
}

// The other areas' scripts need the game's own commands; the game's tests run the whole boot.
TEST_F(ConfigurationControllerTest, TheShippedConfigurationsOwnDefaultsRunCleanly) {
    // Needed before the run, or lines that use the shared commands would be logged as unknown and
    // fail the checks below.
    SharedCommands::registerSharedCommands();
    configure(world.content().text("config").text());
    EXPECT_FALSE(script("bootstrap").empty());
    CommandDispatch::run("configDefaults");
    EXPECT_EQ(countLogged("Unknown Command"), 0);
    EXPECT_EQ(countLogged("Command Failed"), 0);
    EXPECT_FALSE(Env::boolForKey("showQAPanel"));
}

TEST_F(ConfigurationControllerTest, TheSweepDeletesTheVisibleFilesAndTheCachedGames) {
    engine::FileSystem& files = *world.platform().files;
    const std::string folder = world.platform().dataFolder;
    for (std::string name :
         {"core.dmp.2.1", "configuration", ".settings", "moregames/icon.png", "keep/file"}) {
        // Cuts the name at its last slash: keep/file gives keep, and a name without a slash gives
        // an empty part, which leaves the data folder itself.
        files.createDirectories(folder + "/" +
                                name.substr(0, name.rfind('/') == std::string::npos ? 0 : name.rfind('/')));
        ASSERT_EQ(files.replace(folder + "/" + name, "x"), engine::FileError::none);
    }
    ConfigurationController::sandblastCachedConfig();
    // The name with a leading dot and the folder other than moregames remain. The list shows keep
    // but not what is inside it.
    EXPECT_EQ(files.list(folder), (Lines{".settings", "keep"}));
}

}  // namespace
}  // namespace zorbly
