/*
 * Translates keys to and from the names they are stored under, and finds the shared key of a left
 * or right one. The names table is indexed by the value of Key, so both must keep the same order;
 * storeKey and storedKey go through it in opposite directions.
 */
#include "engine/input/Key.hpp"

#include <array>

#include "engine/platform/StoredSettings.hpp"

namespace engine {

namespace {
// In the order of the enumeration.
constexpr std::array<std::string_view, keyCount> names = {
    "None",
    "Shift",
    "Alt",
    "Command",
    "Control",
    "LeftShift",
    "LeftAlt",
    "LeftCommand",
    "LeftControl",
    "RightShift",
    "RightAlt",
    "RightCommand",
    "RightControl",
    "Escape",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Key0",
    "Key1",
    "Key2",
    "Key3",
    "Key4",
    "Key5",
    "Key6",
    "Key7",
    "Key8",
    "Key9",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Backquote",
    "Minus",
    "Equals",
    "Backspace",
    "Tab",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Semicolon",
    "Quote",
    "Return",
    "Comma",
    "Period",
    "Slash",
    "Space",
    "Insert",
    "Delete",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftArrow",
    "RightArrow",
    "UpArrow",
    "DownArrow",
    "Pad0",
    "Pad1",
    "Pad2",
    "Pad3",
    "Pad4",
    "Pad5",
    "Pad6",
    "Pad7",
    "Pad8",
    "Pad9",
    "Numlock",
    "PadDivide",
    "PadMultiply",
    "PadMinus",
    "PadPlus",
    "PadEnter",
    "PadPeriod",
    "Clear",
    "PadEquals",
    "F13",
    "F14",
    "F15",
    "AltGr",
    "CapsLock",
};
}  // namespace

// The key must be a real enumerator, as the index is not checked.
std::string_view keyName(Key key) { return names[static_cast<std::size_t>(key)]; }

std::optional<Key> parseKey(std::string_view name) {
    // A plain search through the table. "None" is a name like the others and gives Key::None,
    // which is not the same as an empty result.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

Key eitherSideOf(Key key) {
    switch (key) {
        case Key::LeftShift:
        case Key::RightShift:
            return Key::Shift;
        case Key::LeftAlt:
        case Key::RightAlt:
            return Key::Alt;
        case Key::LeftCommand:
        case Key::RightCommand:
            return Key::Command;
        case Key::LeftControl:
        case Key::RightControl:
            return Key::Control;
        // The shared keys themselves land here too: Shift gives None, not Shift.
        default:
            return Key::None;
    }
}

std::optional<Key> storedKey(const StoredSettings& settings, const std::string& setting) {
    if (!settings.hasKey(setting)) return std::nullopt;
    // A stored name that matches no key gives an empty result, just as an absent setting does.
    return parseKey(settings.getString(setting));
}

void storeKey(StoredSettings& settings, const std::string& setting, Key key) {
    // Stores the name rather than the number, so renaming an entry in the table would lose
    // bindings already saved.
    settings.setString(setting, std::string(keyName(key)));
}

}  // namespace engine
