// A content file (JSON with comments) of any text: it parses or reports an error, never crashes
// or recurses without bound.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Node.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::string_view name = "fuzzed.jsonc";
    try {
        engine::parseContent(std::string_view(reinterpret_cast<const char*>(data), size), name);
    } catch (const std::exception&) {
    }
    return 0;
}
