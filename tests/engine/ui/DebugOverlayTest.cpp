/*
 * Checks the debug overlay, whose controls are declared afresh in each frame. A first frame() lays
 * them out, pointer and key input comes between frames, and the next frame() returns the press or
 * changes the text.
 */
#include "engine/ui/DebugOverlay.hpp"

#include "engine/scene/World.hpp"
#include "engine/ui/UIFixture.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
class DebugOverlayTest : public uitest::UIFixture {
protected:
    /// One frame of a small tool: a label, a button and a field.
    bool frame() {
        DebugOverlay& overlay = DebugOverlay::current();
        overlay.begin();
        overlay.label("frame " + std::to_string(world().frameCount()));
        const bool pressed = overlay.button("Restart");
        overlay.textField("seed", seed_);
        return pressed;
    }
    Vector2 centreOf(int control) {
        // Controls stack from the top-left corner, one line each.
        const DebugOverlay& overlay = DebugOverlay::current();
        // Has to match the overlay's own line height, or the presses miss.
        const float line = overlay.textSize * 1.3f + 12;
        // y counts up from the bottom of the 1334 high screen. Control 1 has its centre one and a
        // half lines and one gap of 4 below the margin.
        return {overlay.margin.x + 20, 1334 - overlay.margin.y - line * (static_cast<float>(control) + 0.5f) -
                                           4 * static_cast<float>(control)};
    }
    std::string seed_ = "42";
};
}  // namespace

TEST_F(DebugOverlayTest, AButtonAnswersOnceAfterAPressAndReleaseOnIt) {
    frame();
    DebugOverlay& overlay = DebugOverlay::current();
    EXPECT_TRUE(overlay.pointerDown(centreOf(1)));
    EXPECT_TRUE(overlay.pointerUp(centreOf(1)));
    EXPECT_TRUE(frame());
    // The answer is used up by the frame that reads it.
    EXPECT_FALSE(frame());
    overlay.pointerDown(centreOf(1));
    overlay.pointerUp(centreOf(0));  // released on the label
    EXPECT_FALSE(frame());
    EXPECT_FALSE(overlay.pointerDown({700, 100}));  // not the overlay's
}

TEST_F(DebugOverlayTest, AFieldTakesTheKeyboardOncePressed) {
    frame();
    DebugOverlay& overlay = DebugOverlay::current();
    overlay.typeText("7");  // nothing has the keyboard yet
    frame();
    EXPECT_EQ(seed_, "42");
    overlay.pointerDown(centreOf(2));
    overlay.pointerUp(centreOf(2));
    EXPECT_TRUE(overlay.hasKeyboard());
    // Takes the 2 off 42, and the text typed next follows the 4.
    overlay.backspace();
    overlay.typeText("7\u00e9");
    frame();
    EXPECT_EQ(seed_, "47\u00e9");
    // The last character is two bytes long in UTF-8; one backspace takes both.
    overlay.backspace();
    frame();
    EXPECT_EQ(seed_, "47");
    overlay.submit();
    EXPECT_FALSE(overlay.hasKeyboard());
}
