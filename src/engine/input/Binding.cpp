/*
 * Gives a binding its device kind and its names, using the code as an index into the table of its
 * source.
 */
#include "engine/input/Binding.hpp"

#include <array>

namespace engine {

namespace {
// The order must follow `PadControl`: code 17 is `leftStickLeft`, the eighteenth name. A control
// inserted in only one of the two shifts the names after it without any error.
constexpr std::array<const char*, 25> padNames = {
    "face1",          "face2",       "face3",         "face4",           "leftBumper",       "rightBumper",
    "start",          "menu",        "options",       "leftStickButton", "rightStickButton", "dpadLeft",
    "dpadRight",      "dpadUp",      "dpadDown",      "leftTrigger",     "rightTrigger",     "leftStickLeft",
    "leftStickRight", "leftStickUp", "leftStickDown", "rightStickLeft",  "rightStickRight",  "rightStickUp",
    "rightStickDown",
};
constexpr std::array<const char*, 5> buttonNames = {"mouseLeft", "mouseRight", "mouseMiddle", "mouseBack",
                                                    "mouseForward"};
constexpr std::array<const char*, 4> motionNames = {"mouseMovesLeft", "mouseMovesRight", "mouseMovesUp",
                                                    "mouseMovesDown"};
}  // namespace

InputKind Binding::kind() const {
    switch (source) {
        case Source::key:
            return InputKind::key;
        case Source::pad:
            return InputKind::pad;
        default:
            // Buttons and movement both count as mouse, so code that must tell them apart, such as
            // `Action::update`, looks at `source`.
            return InputKind::mouse;
    }
}

std::string Binding::deviceName() const {
    switch (kind()) {
        case InputKind::key:
            return "Key";
        case InputKind::pad:
            return "Gamepad";
        default:
            return "Mouse";
    }
}

std::string Binding::name() const {
    const auto at = static_cast<std::size_t>(code);
    switch (source) {
        case Source::key:
            return std::string(keyName(key()));
        case Source::pad:
            // `at` throws `std::out_of_range` for a code beyond the table, including a negative
            // one, which the cast turns into a huge index.
            return padNames.at(at);
        case Source::mouseButton:
            return buttonNames.at(at);
        case Source::mouseMotion:
            return motionNames.at(at);
    }
    return {};
}

}  // namespace engine
