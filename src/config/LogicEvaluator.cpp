/*
 * Computes an integer from a one-line infix expression in three passes. The text is split into
 * tokens, the tokens are put in postfix order with an operator stack, and the postfix is run on a
 * stack of operands. Names are resolved only in that last pass, through the resolver that
 * evaluateString stores beforehand. An empty expression, a ")" without its "(" or an operator
 * short of operands gives 0.
 */
#include "config/LogicEvaluator.hpp"

#include <cstdint>
#include <optional>

#include "config/TextHelpers.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/NumberReader.hpp"

namespace zorbly {

namespace {
// '$', '#' and '~' are the one-character forms that tokenize gives ">=", "<=" and "!=", so scan
// can work one character at a time. "!" is not listed and alone becomes part of an operand.
constexpr std::string_view operatorCharacters = "+-*/&|$#~<>=";

bool isOperatorCharacter(char c) { return operatorCharacters.find(c) != std::string_view::npos; }

std::string_view spelled(char c) {
    switch (c) {
        case '$':
            return ">=";
        case '#':
            return "<=";
        case '~':
            return "!=";
        default:
            return {};
    }
}

/// "-" is a sign at the start and after an operator or "(" (tokens made so far only).
bool startsOperand(const std::vector<std::string>& tokens) {
    // In "5 - -2" the first minus follows the token "5" and is an operator; the second follows "-"
    // and begins the operand "-2", so the result is 7.
    return tokens.empty() || tokens.back() == "(" || LogicEvaluator::isOperator(tokens.back());
}

void endOperand(std::string& operand, std::vector<std::string>& tokens) {
    // Repeated spaces find an empty operand and add no token. The clear() gives the moved-from
    // string a known state before scan appends to it again.
    if (!operand.empty()) tokens.push_back(std::move(operand));
    operand.clear();
}

/// Adds one character to the operand being read or to the tokens.
void scan(char c, std::string& operand, std::vector<std::string>& tokens) {
    if (c == ' ') return endOperand(operand, tokens);
    bool sign = c == '-' && startsOperand(tokens);
    if (sign || (c != '(' && c != ')' && !isOperatorCharacter(c))) {
        operand += c;
        return;
    }
    endOperand(operand, tokens);
    std::string_view two = spelled(c);
    tokens.emplace_back(two.empty() ? std::string(1, c) : std::string(two));
}

/// Moves the operators that bind at least as tightly as `op` to the output, then stacks `op`.
void stackOperator(const std::string& op, std::vector<std::string>& stack, std::vector<std::string>& output) {
    // Popping on equal precedence gives left association: in "8 - 3 - 2" the second minus sends
    // the first to the output, for 3 and not 7. A "(" ends the loop, which keeps an inner group
    // apart.
    while (!stack.empty() && LogicEvaluator::isOperator(stack.back()) &&
           LogicEvaluator::precendenceLessThanOrEqual(op, stack.back())) {
        output.push_back(std::move(stack.back()));
        stack.pop_back();
    }
    stack.push_back(op);
}

/// Moves the operators down to the matching "(" to the output; false when there is none.
bool closeParenthesis(std::vector<std::string>& stack, std::vector<std::string>& output) {
    while (!stack.empty() && stack.back() != "(") {
        output.push_back(std::move(stack.back()));
        stack.pop_back();
    }
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// Keeps the low 32 bits, so 2147483647 + 1 becomes -2147483648. The callers compute in 64 bits
// because signed overflow in int is undefined, as it would be for -2147483648 / -1.
int wrapping(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

}  // namespace

int LogicEvaluator::unknownName(std::string_view name) {
    Tarnwick::VDebug::Log("CANNOT PARSE TOKEN: " + std::string(name));
    return 0;
}

int LogicEvaluator::evaluateString(std::string_view raw, Resolver variableFunction) {
    intForVariable_ = std::move(variableFunction);
    // The added parentheses make the last ")" move the operators still stacked to the output.
    auto postfix = convertToPostfix(tokenize("(" + std::string(raw) + ")"));
    return postfix ? evaluateExpression(*postfix) : 0;
}

std::vector<std::string> LogicEvaluator::tokenize(std::string_view raw) {
    // Folding has to precede the split, or ">=" would come out as the two tokens ">" and "=".
    std::string folded =
        text::replaceAll(text::replaceAll(text::replaceAll(raw, ">=", "$"), "<=", "#"), "!=", "~");
    std::vector<std::string> tokens;
    std::string operand;
    for (char c : folded) scan(c, operand, tokens);
    endOperand(operand, tokens);
    return tokens;
}

std::optional<std::vector<std::string>> LogicEvaluator::convertToPostfix(
    const std::vector<std::string>& tokens) {
    std::vector<std::string> output;
    std::vector<std::string> stack;
    for (const std::string& token : tokens) {
        if (isOperator(token))
            stackOperator(token, stack, output);
        else if (token == "(")
            stack.push_back(token);
        else if (token != ")")
            output.push_back(token);
        else if (!closeParenthesis(stack, output))
            return std::nullopt;
    }
    // Needed for tokens passed without outer parentheses: after "1 + 2" the "+" is still stacked.
    // The top goes first, as it would in stackOperator.
    output.insert(output.end(), stack.rbegin(), stack.rend());
    return output;
}

// Entries view the tokens of `postfix`, and an operand is read only when an operator or the final
// return needs it. For "2 3 4 * +", 12 replaces 3 and 4, then 2 + 12 gives 14.
int LogicEvaluator::evaluateExpression(const std::vector<std::string>& postfix) {
    std::vector<Entry> stack;
    for (const std::string& token : postfix) {
        if (!isOperator(token)) {
            stack.push_back({token});
        } else if (stack.size() < 2) {
            Tarnwick::VDebug::Log("Cannot evaluate expression. Syntax Error.");
            return 0;
        } else {
            Entry right = stack.back();
            stack.pop_back();
            stack.back() = {{}, apply(stack.back(), right, token), true};
        }
    }
    return stack.empty() ? 0 : valueOf(stack.back());
}

int LogicEvaluator::valueOf(const Entry& entry) {
    return entry.computed ? entry.value : evaluateToken(entry.token);
}

// Both operands are read before the operator is looked at, so "&" and "|" do not short-circuit and
// the resolver is asked for names on either side.
int LogicEvaluator::apply(const Entry& left, const Entry& right, std::string_view op) {
    int rightValue = valueOf(right);  // the right operand is read first
    return evaluateOperation(valueOf(left), rightValue, op);
}

// Numbers are tried first, so a name that reads as a number never reaches the resolver.
int LogicEvaluator::evaluateToken(std::string_view token) {
    if (auto number = Tarnwick::NumberReader::readInt32(token, Tarnwick::NumberStyles::any())) return *number;
    return intForVariable_(token);
}

int LogicEvaluator::evaluateOperation(int left, int right, std::string_view op) {
    std::int64_t l = left, r = right;
    if (op == "+") return wrapping(l + r);
    if (op == "-") return wrapping(l - r);
    if (op == "*") return wrapping(l * r);
    if (op == "/") return right == 0 ? 0 : wrapping(l / r);
    if (op == "<") return left < right;
    if (op == ">") return left > right;
    if (op == "<=") return left <= right;
    if (op == ">=") return left >= right;
    if (op == "=") return left == right;
    if (op == "!=") return left != right;
    if (op == "&") return left != 0 && right != 0;
    if (op == "|") return left != 0 || right != 0;
    return 0;
}

bool LogicEvaluator::isOperator(std::string_view token) {
    return !token.empty() && (token == "<=" || token == ">=" || token == "!=" ||
                              (token.size() == 1 && token != "$" && token != "#" && token != "~" &&
                               isOperatorCharacter(token[0])));
}

// The first character is enough, since "<=" shares its level with "<" and ">=" with ">". Both
// views must be non-empty.
bool LogicEvaluator::precendenceLessThanOrEqual(std::string_view first, std::string_view second) {
    return operatorPrecendence(first[0]) <= operatorPrecendence(second[0]);
}

// A higher number binds tighter: "2 < 3 & 1" takes 3 & 1 = 1 first, then 2 < 1 gives 0.
int LogicEvaluator::operatorPrecendence(char op) {
    switch (op) {
        case '&':
        case '|':
            return 4;
        case '<':
        case '>':
            return 3;
        case '+':
        case '-':
            return 1;
        default:
            return 2;
    }
}

}  // namespace zorbly
