#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StoredSettings;

/// The keys of a keyboard, by meaning. The values are fixed: stored bindings name them.
/// Shift, Alt, Command and Control are held while either of their two keys is.
enum class Key : std::uint8_t {
    None,
    Shift,
    Alt,
    Command,
    Control,
    LeftShift,
    LeftAlt,
    LeftCommand,
    LeftControl,
    RightShift,
    RightAlt,
    RightCommand,
    RightControl,
    Escape,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Key0,
    Key1,
    Key2,
    Key3,
    Key4,
    Key5,
    Key6,
    Key7,
    Key8,
    Key9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Backquote,
    Minus,
    Equals,
    Backspace,
    Tab,
    LeftBracket,
    RightBracket,
    Backslash,
    Semicolon,
    Quote,
    Return,
    Comma,
    Period,
    Slash,
    Space,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Pad0,
    Pad1,
    Pad2,
    Pad3,
    Pad4,
    Pad5,
    Pad6,
    Pad7,
    Pad8,
    Pad9,
    Numlock,
    PadDivide,
    PadMultiply,
    PadMinus,
    PadPlus,
    PadEnter,
    PadPeriod,
    Clear,
    PadEquals,
    F13,
    F14,
    F15,
    AltGr,
    CapsLock,
};
inline constexpr int keyCount = static_cast<int>(Key::CapsLock) + 1;

/// "Space", "LeftArrow", "Key7": the name a key is stored under.
std::string_view keyName(Key key);
/// The key of a stored name (exact case), or none.
std::optional<Key> parseKey(std::string_view name);
/// The key of both sides that `key` is one side of (LeftShift gives Shift), or None.
Key eitherSideOf(Key key);

/// The key stored as a name under `setting`, or none when absent or not a key name.
std::optional<Key> storedKey(const StoredSettings& settings, const std::string& setting);
void storeKey(StoredSettings& settings, const std::string& setting, Key key);

}  // namespace engine
