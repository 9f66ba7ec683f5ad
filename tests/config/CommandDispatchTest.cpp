/*
 * Covers the parsing of one tab-separated command line and the dispatcher that runs such lines
 * from a stack of queues. Handlers are registered under a name and receive the parsed Command. A
 * handler may itself execute lines, push a queue or stop the processing, and the tests check the
 * order in which the lines then run. That order shows in ran, to which the recording handlers
 * append their raw line.
 */
#include "config/CommandDispatch.hpp"

#include <gtest/gtest.h>

#include "config/ConfigTest.hpp"
#include "support/AllocationCounter.hpp"

namespace zorbly {
namespace {

class CommandDispatchTest : public testing::ConfigTest {
protected:
    CommandDispatch& dispatch = CommandDispatch::dispatcher();
    std::vector<std::string> ran;

    /// Registers a command that records its line, and runs the given lines when it runs.
    void record(std::string_view name, std::vector<std::string> nested = {}) {
        // nested is captured by copy because the handler outlives this call. The line is recorded
        // before the nested ones run, so b stands ahead of b1 and b2 in ran.
        dispatch.registerFunction(name, [this, nested](Command& command) {
            ran.push_back(command.rawCommand);
            if (!nested.empty()) CommandDispatch::execute(nested);
        });
    }
};

TEST_F(CommandDispatchTest, TokensAreLowerCasedWithEmptyPiecesDropped) {
    Command command;
    command.setCommand("SetEnv\t\tGame Over WAIT\t1.5\t");
    // The double tab and the tab at the end would each give an empty piece. With those dropped,
    // the text with blanks is argument 1 and 1.5 is argument 2.
    EXPECT_EQ(command.argList, (std::vector<std::string>{"setenv", "game over wait", "1.5"}));
    EXPECT_EQ(command.argCount(), 3);
    // Past the end the integer read gives a marker value, the float read 0 and the index a null
    // pointer, so a pointer from the index needs a check before use.
    EXPECT_EQ(command.intForArg(5), Command::missingInt);
    EXPECT_EQ(command.floatForArg(5), 0.0f);
    EXPECT_EQ(command[5], nullptr);
    // An argument that is there but is no number reads as 0, which sets it apart from a missing
    // one.
    EXPECT_EQ(command.intForArg(1), 0);
    EXPECT_EQ(command.floatForArg(2), 1.5f);
    command.recapitalize();
    EXPECT_EQ(*command[1], "Game Over WAIT");
    command.setError("syntax error");
    EXPECT_FALSE(command.success);
    EXPECT_EQ(command.error, "syntax error :: SetEnv\t\tGame Over WAIT\t1.5\t");
}

TEST_F(CommandDispatchTest, ReadsFlagsAndSlices) {
    Command command;
    command.setCommand("give\t-count\t 3 \t-to");
    // The value of a flag is the argument after it, with its blanks kept. A flag at the end of the
    // line has no value and gives null, just like a flag that is absent.
    EXPECT_EQ(*command.argForFlag("-count"), " 3 ");
    EXPECT_EQ(command.argForFlag("-to"), nullptr);
    EXPECT_EQ(command.argForFlag("-from"), nullptr);
    // Joining trims the pieces, so the 3 loses the blanks that argForFlag kept.
    EXPECT_EQ(command.joinedArgs(1), "-count\t3\t-to");
    EXPECT_TRUE(command.slicedArgList(9).empty());
    command.setCommand("\t\t");
    EXPECT_EQ(command.commandName(), "NOP");
}

TEST_F(CommandDispatchTest, HandlerOfEitherCaseRunsAndTheLastRegistrationWins) {
    int first = 0, second = 0;
    dispatch.registerFunction("setEnv", [&](Command&) { ++first; });
    // Both names are the same once the case is ignored, so this handler replaces the first one.
    dispatch.registerFunction("SETENV", [&](Command&) { ++second; });
    CommandDispatch::execute("SetEnv\tx\t1");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CommandDispatchTest, UnknownAndFailedLinesAreLoggedAndProcessingGoesOn) {
    record("ok");
    dispatch.registerFunction("broken", [](Command& command) { command.setError("syntax error"); });
    // A line of nothing but tabs is reported as unknown, and neither that nor a failing handler
    // keeps the ok on the last line from running.
    CommandDispatch::splitAndExecute("nosuch\t1\n\t\t\nbroken\na\n\nok");
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_EQ(countLogged("<color=red>Unknown Command: nosuch\t1 </color>"), 1);
    EXPECT_EQ(countLogged("Unknown Command: \t\t"), 1);
    EXPECT_EQ(countLogged("<color=yello>Command Failed: syntax error :: broken </color>"), 1);
    // One queue is left when all lines are done; a larger depth would mean that a pushed queue was
    // never taken off.
    EXPECT_EQ(dispatch.queueDepth(), 1u);
}

TEST_F(CommandDispatchTest, NestedLinesRunBeforeTheRestOfTheirQueue) {
    record("a");
    record("c");
    record("b", {"b1", "b2"});
    record("b1");
    record("b2");
    // The lines run by b go into a queue above the one that still holds c, so c waits until b2 is
    // done.
    CommandDispatch::execute(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b1", "b2", "c"}));
}

TEST_F(CommandDispatchTest, AStoppedDispatcherRunsOneLinePerCallAndResumesInOrder) {
    record("a");
    record("b");
    record("c");
    dispatch.registerFunction("call", [this](Command& command) {
        ran.push_back(command.rawCommand);
        // The new queue keeps these three lines apart from older ones that still wait below, and
        // it is emptied first.
        dispatch.pushCommandQueue();
        dispatch.addCommands(std::vector<std::string>{"a", "b", "c"});
    });
    dispatch.registerFunction("wait", [this](Command&) { dispatch.stopProcessing(); });
    // wait stops the dispatcher before c has its turn, so c stays queued.
    CommandDispatch::execute(std::vector<std::string>{"wait", "c"});
    EXPECT_TRUE(ran.empty());
    // While stopped, this call runs its own line and no more: the a, b and c added by the handler
    // wait on top of the c left from before.
    CommandDispatch::execute("call");
    EXPECT_EQ(ran, std::vector<std::string>{"call"});
    dispatch.startProcessing();
    // The upper queue empties first and the older one after it, which is why c ends the list
    // twice.
    dispatch.processCommandQueue();
    EXPECT_EQ(ran, (std::vector<std::string>{"call", "a", "b", "c", "c"}));
}

TEST_F(CommandDispatchTest, ExpandsReferences) {
    EXPECT_EQ(Command::lexToken("a${br}b"), "a\nb");
    // The blanks around the token are trimmed, and an unknown name is replaced by a message
    // instead of failing the whole token.
    EXPECT_EQ(Command::lexToken(" x${missing} "), "xcannot find value for missing");
    EXPECT_EQ(Command::lexToken("plain {br}"), "plain {br}");
    Command::setPlayerValues([](std::string_view name) -> std::optional<std::string> {
        if (name == "coins") return "12";
        return std::nullopt;
    });
    EXPECT_EQ(Command::lexToken("${coins}${coins}"), "1212");
}

TEST_F(CommandDispatchTest, AScriptThatCallsItselfStopsWithAnError) {
    int calls = 0;
    dispatch.registerFunction("again", [&](Command& command) {
        ++calls;
        // The push returns false when the stack is full. The handler must stop there, since adding
        // the line again would keep the recursion going.
        if (!dispatch.pushCommandQueue()) return command.setError("scripts nested too deep");
        dispatch.addCommand("again");
    });
    CommandDispatch::execute("again");
    EXPECT_EQ(calls, static_cast<int>(CommandDispatch::maxQueueDepth) - 1);  // below the first call's queue
    // Only the deepest call fails to push, so the error is logged once and the calls above it end
    // normally.
    EXPECT_EQ(countLogged("Command Failed: scripts nested too deep :: again"), 1);
    EXPECT_EQ(dispatch.queueDepth(), 1u);
}

TEST_F(CommandDispatchTest, AScriptRunAgainQueuesItsLinesInTheRoomOfThoseThatRan) {
    int marks = 0;
    dispatch.registerFunction("mark", [&](Command&) { ++marks; });
    const std::vector<std::string> nested{"mark\tfrom a nested queue", "mark\tand once more"};
    dispatch.registerFunction("nest", [&](Command&) { CommandDispatch::execute(nested); });
    const std::string block = "mark\tthe first of the lines\nnest\tinto a second queue\nmark\tthe last line";
    // This first run lets the queues grow to the size they need; the counter starts after it and
    // sees only the repeat.
    CommandDispatch::splitAndExecute(block);
    EXPECT_EQ(marks, 4);
    const testing_support::AllocationCounter allocations;
    CommandDispatch::splitAndExecute(block);
    CommandDispatch::execute("mark\ta line run on its own");
    EXPECT_EQ(allocations.count(), 0U);
    // A block marks four times, twice by its own lines and twice by the nested ones, so 4 + 4 + 1
    // for the single line makes 9.
    EXPECT_EQ(marks, 9);
    EXPECT_EQ(dispatch.queueDepth(), 1U);
}

}  // namespace
}  // namespace zorbly
