/*
 * Runs tab-separated command scripts and reads their effects back from the environment, the
 * notification server and the log. A test hands configure a text in which "::name" opens a script,
 * then starts a script by name with CommandDispatch::run or passes single lines to execute. The
 * dispatcher, the environment and the notification server are reached through static calls rather
 * than through the fixture, so results are looked up there by key.
 */
#include "config/SharedCommands.hpp"

#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly {
namespace {

using Env = EnvironmentController;

class SharedCommandsTest : public testing::ScriptFixture {
protected:
    // Registers before the test body runs, so that words such as setEnv and run are known when the
    // first line is dispatched.
    SharedCommandsTest() { SharedCommands::registerSharedCommands(); }
};

TEST_F(SharedCommandsTest, AScriptOfSeveralPartsRunsThroughCallsConditionsWritersAndNotifications) {
    std::vector<std::string> posted;
    // The script writes levelDidLoad and Forest, while the observer listens for LevelDidLoad and
    // receives forest: the first letter of the name and the case of the argument are both adjusted
    // on the way.
    Tarnwick::NotificationServer::instance().addObserver(
        &controller, "LevelDidLoad", [&](const engine::Value& object) { posted.push_back(object.asText()); });
    // Running level with forest and 2 sets argv0 and argv1, and they outlast that call. The
    // condition therefore sees lives 3 > 2 and argv1 = 2 and runs bonus, whose own call has no
    // arguments and leaves argv0 at forest.
    configure(
        "::bootstrap\n"
        "setEnv\tLives\t3\n"
        "run\tlevel\tforest\t2\n"
        "nosuchcommand\tx\n"
        "if\t(lives > 2) & (argv1 = 2)\tthen\trun\tbonus\telse\trun\tpenalty\n"
        "if\tno\trun\tpenalty\n"
        "postNotification\n"
        "setEnv\tFinished\tyes\n"
        "::level\n"
        "setEnv\tlevel\tstarted\n"
        "evaluate\tlives * 10\tscore\n"
        "postNotification\tlevelDidLoad\tForest\n"
        "::bonus\n"
        "sethealth\tBoss\t40\n"
        "::penalty\n"
        "setEnv\tpenalised\tyes\n");
    CommandDispatch::run("bootstrap");
    EXPECT_EQ(*Env::stringForKey("argv0"), "forest");
    EXPECT_EQ(Env::intForKey("score"), 30);
    EXPECT_EQ(Env::intForKey("enemy health boss"), 40);
    EXPECT_FALSE(Env::stringForKey("penalised"));
    EXPECT_EQ(posted, std::vector<std::string>{"forest"});
    // Set by the last line of bootstrap, which is reached only if the unknown command and the
    // postNotification without a name are logged without ending the script.
    EXPECT_TRUE(Env::boolForKey("finished"));
    EXPECT_EQ(countLogged("Unknown Command: nosuchcommand"), 1);
    EXPECT_EQ(countLogged("Command Failed: syntax error :: postNotification"), 1);
}

TEST_F(SharedCommandsTest, AScriptThatRunsItselfEndsWithAnError) {
    configure("::loop\nsetEnv\tturns\t1\nrun\tloop\n");
    CommandDispatch::run("loop");
    EXPECT_EQ(countLogged("Command Failed: scripts nested too deep :: run\tloop"), 1);
    // One queue is left, not one for each nested call that was given up.
    EXPECT_EQ(CommandDispatch::dispatcher().queueDepth(), 1u);
}

// Calling itself twice stays within the depth but doubles at every level: the line limit ends it,
// and the next command runs as usual.
TEST_F(SharedCommandsTest, AScriptThatRunsItselfTwiceEndsAtTheLineLimit) {
    configure("::loop\nrun\tloop\nrun\tloop\n");
    CommandDispatch::run("loop");
    // Fifteen full levels of doubling run 65534 lines and a sixteenth would bring them to 131070,
    // so the limit falls within that level. The message appears once, however many calls were
    // still waiting.
    EXPECT_EQ(countLogged("scripts ran more than 100000 lines; the rest dropped"), 1);
    EXPECT_EQ(CommandDispatch::dispatcher().queueDepth(), 1u);
    CommandDispatch::execute("setEnv\tafter\tyes");
    EXPECT_TRUE(Env::boolForKey("after"));
}

TEST_F(SharedCommandsTest, WritersStoreLowerCasedValues) {
    configure("::x\naddCommand\tsetEnv\tlate\t1\nsetEnv\tearly\t1\n");
    CommandDispatch::execute(std::vector<std::string>{"setEnv\tSpeed Scale\t1.5", "secretCharacter\tAce",
                                                      "tallCharacter\tace\t(0, 1, 0)\t2", "setArgs\ta\tb"});
    EXPECT_EQ(Env::floatForKey("SPEED SCALE"), 1.5f);
    EXPECT_EQ(*Env::stringForKey("ace is secret"), "yes");
    EXPECT_EQ(*Env::stringForKey("ace logo position"), "(0, 1, 0)");
    EXPECT_EQ(*Env::stringForKey("argv1"), "b");
    // The value comes first and the key second. With steam as the marketplace, the first address
    // after the key is stored, not one of the three that follow it.
    Env::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    CommandDispatch::execute("setExternalURL\tstore\tdefault\tios\tgoogle\tamazon");
    EXPECT_EQ(*Env::stringForKey("store"), "default");
    CommandDispatch::execute("setEnv");
    EXPECT_EQ(countLogged("Command Failed: syntax error :: setEnv"), 1);
}

TEST_F(SharedCommandsTest, AddCommandRunsItsLineAfterTheRestOfTheScript) {
    std::vector<std::string> order;
    CommandDispatch::dispatcher().registerFunction("mark",
                                                   [&](Command& command) { order.push_back(*command[1]); });
    // The added line waits for the whole of x, including y, which x runs as its last line.
    configure("::x\naddCommand\tmark\tlast\nmark\tfirst\nrun\ty\n::y\nmark\tinner\n");
    CommandDispatch::run("x");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "inner", "last"}));
}

TEST_F(SharedCommandsTest, AnUnknownScriptRunsNothingAndLogsNothing) {
    configure("::x\nmark\ty\n");
    // Drops what configuring may have logged, so the count covers the run alone. "Command" occurs
    // in both the unknown and the failed message.
    clearLog();
    CommandDispatch::run("nothing");
    EXPECT_EQ(countLogged("Command"), 0);
}

}  // namespace
}  // namespace zorbly
