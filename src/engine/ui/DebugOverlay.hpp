#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/Color.hpp"
#include "engine/values/Rect.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
class UIBatch;
}

namespace engine::ui {

/// A small immediate-mode overlay for the developer tools, drawn over every canvas. Code asks for
/// its controls every frame, in order, and they stack in a column from the top-left corner:
///
///     overlay.begin();
///     overlay.label("seed " + seed);
///     if (overlay.button("Restart")) restart();
///     overlay.textField("command", command);
///
/// A button answers true in the frame after a press and release on it. A text field takes the
/// keyboard once pressed, until a press lands elsewhere or Return. Positions are screen pixels.
class DebugOverlay {
public:
    /// How a label placed by its caller looks: the text's colour and size in pixels, and the
    /// colour of the box behind it.
    struct LabelStyle {
        Color ink{1, 1, 1, 1};
        Color background{0, 0, 0, 0.6f};
        float textSize = 22;
    };

    /// The current world's overlay.
    static DebugOverlay& current();

    Vector2 margin{16, 16};
    float textSize = 22;  // pixels
    Color background{0, 0, 0, 0.6f};
    Color ink{1, 1, 1, 1};
    Color accent{1, 0.55f, 0.2f, 1};

    /// Starts this frame's controls.
    void begin();
    void label(std::string_view text);
    /// A label in a box of the caller's, outside the column; the text keeps to one line.
    void label(std::string_view text, Rect area, const LabelStyle& style);
    bool button(std::string_view text);
    /// Edits `text` while it has the keyboard; true when it changed this frame.
    bool textField(std::string_view id, std::string& text);

    /// Input, from the input system. A press that lands on a control is the overlay's: it answers
    /// true, and the game should ignore it.
    bool pointerDown(Vector2 screenPoint);
    bool pointerUp(Vector2 screenPoint);
    void typeText(std::string_view text);
    void backspace();
    void submit();
    bool hasKeyboard() const { return !focused_.empty(); }

    /// Draws the controls asked for in this frame.
    void draw(UIBatch& batch);
    bool isShowing() const;

private:
    struct Control {
        std::string id;
        std::string text;
        Rect area;
        enum Kind : std::uint8_t { label, button, field } kind;
        std::optional<LabelStyle> style;  // a placed label's; the overlay's own look otherwise
    };
    Rect nextArea(std::string_view text);
    const Control* controlAt(Vector2 screenPoint) const;

    std::vector<Control> controls_, shown_;
    std::int64_t frame_ = -1;
    float cursorY_ = 0;
    std::string pressed_, clicked_, focused_, typed_;
    int erase_ = 0;
};

}  // namespace engine::ui
