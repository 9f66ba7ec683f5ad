#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/tweak/EngineSerializableType.hpp"

namespace Tarnwick {

/// One settings record: a node's identifier and its table.
struct NodeData {
    std::string nodeId;
    SettingsTable data;

    bool operator==(const NodeData&) const = default;
};

/// What travels over the live settings link and lies in its settings file: a bare text (a
/// command such as "SaveToDisk") or a list of records.
using SettingsMessage = std::variant<std::string, std::vector<NodeData>>;

/// The byte form of a message. It is closed: it can hold only a text or a list of records with the
/// value kinds of `SettingValue`, each part length-checked, so a reader follows nothing named in
/// the bytes. All numbers are little-endian:
///
///     "ZNS1"  u8 kind (1 text, 2 records)
///     text:    u32 length, UTF-8 bytes
///     records: u32 count, then per record: text nodeId, u32 entries, then per entry:
///              text key, u8 value kind, the value (1 to 16 bytes, fixed by its kind)
namespace SettingsCodec {

std::vector<std::uint8_t> encode(const SettingsMessage& message);
/// None for anything that is not exactly one whole message: a wrong mark, an unknown kind, a
/// length past the end, or bytes left over.
std::optional<SettingsMessage> decode(std::span<const std::uint8_t> bytes);

}  // namespace SettingsCodec

}  // namespace Tarnwick
