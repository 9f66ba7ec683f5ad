/*
 * Calls the dice and range handlers directly, without the dispatcher, and reads their results from
 * EnvironmentController. The numbers are random, so the tests repeat the calls and check bounds
 * and sums instead of fixed values.
 */
#include "game/deterministic/Randomness.hpp"

#include <gtest/gtest.h>

#include <string>

#include "config/Command.hpp"
#include "config/EnvironmentController.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using Env = EnvironmentController;

class RandomnessTest : public ::testing::Test {
protected:
    testing_support::LoggedWorld logged;

    // The handler reports through the command it is given, so the command is returned for its
    // success and error to be read.
    Command run(void (*handler)(Command&), std::string_view line) {
        Command command;
        command.setCommand(line);
        handler(command);
        return command;
    }
};

TEST_F(RandomnessTest, RollsStoreEachDieAndTheTotalWithTheBonus) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Spaces around the bonus are allowed. Dice of 1, 5 and 6 give 1 + 5 + 6 + 2 = 14.
        run(Randomness::roll, "roll\t3d6 + 2\tdice");
        int sum = 0;
        for (int i = 0; i < 3; ++i) {
            const int die = Env::intForKey("dice_" + std::to_string(i));
            EXPECT_GE(die, 1);
            EXPECT_LE(die, 6);
            sum += die;
        }
        EXPECT_EQ(Env::intForKey("dice"), sum + 2);
        run(Randomness::roll, "roll\t2d6-1\tdice");
        EXPECT_EQ(Env::intForKey("dice"), Env::intForKey("dice_0") + Env::intForKey("dice_1") - 1);
    }
    struct Case {
        const char* dice;
        int total;
    };
    // Incomplete dice still give a total: without a count nothing is rolled, 2d makes 2, and a
    // bonus counts even after unreadable text, so x+4 makes 4.
    for (const Case& c : {Case{"d6", 0}, Case{"2d", 2}, Case{"junk", 0}, Case{"x+4", 4}}) {
        run(Randomness::roll, std::string("roll\t") + c.dice + "\tplain");
        EXPECT_EQ(Env::intForKey("plain"), c.total) << c.dice;
    }
}

TEST_F(RandomnessTest, RollNeedsExactlyTwoArguments) {
    // A value stored beforehand shows that a refused roll leaves its key alone.
    Env::addEnvironmentValueForKey("untouched", "dice");
    for (const char* line : {"roll\t2d6", "roll\t2d6\tdice\textra"}) {
        const Command command = run(Randomness::roll, line);
        EXPECT_FALSE(command.success) << line;
        EXPECT_NE(command.error.find("syntax error"), std::string::npos);
    }
    EXPECT_EQ(Env::stringForKey("dice"), "untouched");
}

TEST_F(RandomnessTest, RandomRangeStaysWithinBothEnds) {
    for (int i = 0; i < 50; ++i) {
        // The ends may be negative or fractional, and both belong to the allowed range.
        run(Randomness::randomRange, "randomRange\t-1.5\t2\tpick");
        EXPECT_GE(Env::floatForKey("pick"), -1.5f);
        EXPECT_LE(Env::floatForKey("pick"), 2.0f);
    }
}

}  // namespace
}  // namespace zorbly
