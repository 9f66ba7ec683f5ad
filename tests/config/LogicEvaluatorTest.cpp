/*
 * Checks the integer results of a small expression evaluator whose precedence differs from that of
 * C++. The fixture's evaluate() passes each expression with a callback that gives names their
 * values, and failures show as a result of 0, in some cases with a log line.
 */
#include "config/LogicEvaluator.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "config/ConfigTest.hpp"

namespace zorbly {
namespace {

class LogicEvaluatorTest : public testing::ConfigTest {
protected:
    LogicEvaluator evaluator;
    int evaluate(std::string_view expression) {
        return evaluator.evaluateString(expression, [](std::string_view name) {
            if (name == "y") return 5;
            if (name == "yes") return 1;
            return 0;
        });
    }
};

TEST_F(LogicEvaluatorTest, EvaluatesByItsOwnPrecedence) {
    struct Case {
        std::string_view expression;
        int value;
    };
    // Comparison binds tighter than addition: "y + 1 > 9" is 5 + (1 > 9), so 5 + 0 = 5, and
    // parentheses are needed to get 0. Spaces matter too: "y - 3" is 2, but "y-3" style tokens
    // such as "5-3" give 0. Division by zero gives 0, -7 / 2 is cut towards zero to -3, and
    // overflow wraps to the smallest int.
    const Case cases[] = {
        {"3 + 4 * 2", 11},
        {"8 / 2 / 2", 2},
        {"3 - 1 - 1", 1},
        {"-7 / 2", -3},
        {"10 / 0", 0},
        {"2 * -3", -6},
        {"y + 1 > 9", 5},
        {"(y + 1) > 9", 0},
        {"x > 3 & y < 2", 1},
        {"(x > 3) & (y < 2)", 0},
        {"y != 5", 0},
        {"y != 4", 1},
        {"y ~ 4", 1},
        {"y $ 5", 1},
        {"y <= 5", 1},
        {"x-3", 0},
        {"5-3", 0},
        {"y - 3", 2},
        {"yes", 1},
        {"unknown", 0},
        {"1 2", 2},
        {"y = 5 | x", 0},
        {"2147483647 + 1", std::numeric_limits<int>::min()},
        {"", 0},
        {"1)", 0},
        {"1,000 + 1e3", 2000},
    };
    for (const Case& each : cases) EXPECT_EQ(evaluate(each.expression), each.value) << each.expression;
}

TEST_F(LogicEvaluatorTest, TooFewOperandsIsASyntaxError) {
    // A minus apart from its number is an operator and here lacks its left operand; attached, as
    // in "2 * -3", it is a sign.
    EXPECT_EQ(evaluate("- 5"), 0);
    EXPECT_EQ(countLogged("Cannot evaluate expression. Syntax Error."), 1);
}

TEST_F(LogicEvaluatorTest, NestingWithoutEndGivesAValueNotAStackOverflow) {
    // At this depth one call per parenthesis could exhaust the call stack.
    std::string deep = std::string(200000, '(') + "y" + std::string(200000, ')');
    EXPECT_EQ(evaluate(deep), 5);
    EXPECT_EQ(evaluate(std::string(200000, '(')), 0);
}

TEST_F(LogicEvaluatorTest, ANewEvaluatorLogsNamesItCannotRead) {
    // No expression has been evaluated, so this evaluator has not been given a callback for names.
    LogicEvaluator fresh;
    EXPECT_EQ(fresh.evaluateToken("speed"), 0);
    EXPECT_EQ(countLogged("CANNOT PARSE TOKEN: speed"), 1);
}

}  // namespace
}  // namespace zorbly
