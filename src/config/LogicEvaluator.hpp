#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

/// The integer value of a one-line infix expression: numbers, names (through a resolver), arithmetic,
/// comparisons and logical and/or. Truth is non-zero. "&" and "|" bind tightest, then the
/// comparisons, then "*", "/", "=" and "!=", and "+" and "-" loosest; all associate to the left.
class LogicEvaluator {
public:
    using Resolver = std::function<int(std::string_view name)>;

    /// Evaluates the text in parentheses; the resolver stays in place until the next evaluation.
    int evaluateString(std::string_view raw, Resolver variableFunction);

    static std::vector<std::string> tokenize(std::string_view text);
    /// Postfix order; none for a ")" without its "(".
    static std::optional<std::vector<std::string>> convertToPostfix(const std::vector<std::string>& tokens);
    int evaluateExpression(const std::vector<std::string>& postfix);
    int evaluateToken(std::string_view token);
    static int evaluateOperation(int left, int right, std::string_view op);
    static bool isOperator(std::string_view token);
    static bool precendenceLessThanOrEqual(std::string_view first, std::string_view second);
    static int operatorPrecendence(char op);

private:
    /// An entry of the evaluation stack: an operand still to be read, or a computed value.
    struct Entry {
        std::string_view token;
        int value = 0;
        bool computed = false;
    };
    int valueOf(const Entry& entry);
    int apply(const Entry& left, const Entry& right, std::string_view op);

    Resolver intForVariable_ = unknownName;
    static int unknownName(std::string_view name);
};

}  // namespace zorbly
