// The JSON reader on any text: no crash, and what it accepts encodes to a text it reads again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/json/GenericsJSONParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tarnwick::GenericsJSONParser;
    bool success = false;
    const auto value =
        GenericsJSONParser::JsonDecode(std::string_view(reinterpret_cast<const char*>(data), size), success);
    if (!success) return 0;
    bool again = false;
    GenericsJSONParser::JsonDecode(GenericsJSONParser::JsonEncode(value), again);
    if (!again) std::abort();
    return 0;
}
