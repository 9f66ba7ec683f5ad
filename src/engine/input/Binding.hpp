#pragma once
#include <cstdint>
#include <string>

#include "engine/input/InputEvents.hpp"

namespace engine {

/// A gamepad control as a button: the buttons, the triggers and each direction of each stick.
enum class PadControl : std::uint8_t {
    face1,
    face2,
    face3,
    face4,
    leftBumper,
    rightBumper,
    start,
    menu,
    options,
    leftStickButton,
    rightStickButton,
    dpadLeft,
    dpadRight,
    dpadUp,
    dpadDown,
    leftTrigger,
    rightTrigger,
    leftStickLeft,
    leftStickRight,
    leftStickUp,
    leftStickDown,
    rightStickLeft,
    rightStickRight,
    rightStickUp,
    rightStickDown,
};

enum class MouseDirection : std::uint8_t { left, right, up, down };

/// The kind of thing that gave input last.
enum class InputKind : std::uint8_t { none, key, mouse, pad };

/// One source an action answers: a key, a gamepad control, a mouse button or mouse movement.
struct Binding {
    enum class Source : std::uint8_t { key, pad, mouseButton, mouseMotion };
    Source source = Source::key;
    int code = 0;

    static Binding of(Key key) { return {Source::key, static_cast<int>(key)}; }
    static Binding of(PadControl control) { return {Source::pad, static_cast<int>(control)}; }
    static Binding of(MouseButton button) { return {Source::mouseButton, static_cast<int>(button)}; }
    static Binding of(MouseDirection direction) { return {Source::mouseMotion, static_cast<int>(direction)}; }

    bool isKey() const { return source == Source::key; }
    Key key() const { return static_cast<Key>(code); }
    InputKind kind() const;
    /// "Key", "Gamepad" or "Mouse": what the binding's device is called.
    std::string deviceName() const;
    /// "Space", "face1", "leftStickUp", "mouseLeft", "mouseMovesUp".
    std::string name() const;
    friend bool operator==(const Binding&, const Binding&) = default;
};

}  // namespace engine
