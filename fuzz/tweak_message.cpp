// A tweak message of any bytes: decoding never crashes or reads past the end, and a message it
// accepts encodes to bytes it accepts again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "toolkit/tweak/NodeData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto message = Tarnwick::SettingsCodec::decode(bytes);
    if (!message) return 0;
    if (!Tarnwick::SettingsCodec::decode(Tarnwick::SettingsCodec::encode(*message))) std::abort();
    return 0;
}
