// A condition of the configuration text, of any characters: evaluating it never crashes.
#include <cstdint>
#include <string_view>

#include "config/LogicEvaluator.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorbly::LogicEvaluator evaluator;
    evaluator.evaluateString(std::string_view(reinterpret_cast<const char*>(data), size),
                             [](std::string_view name) { return static_cast<int>(name.size()) - 3; });
    return 0;
}
