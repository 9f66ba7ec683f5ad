/*
 * Checks the bridge between SDL and input, with events pushed into SDL's own queue and with a
 * virtual pad driven by a script file. Polling the window hands what SDL has to the bridge, and
 * the step after it lets input show the result, so both are needed in that order for every frame.
 * The pad's script has to be on disk before the bridge is built, because the bridge is given its
 * path at construction.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/input/InputFixture.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/render/OffscreenWindow.hpp"

namespace input_tests {
namespace {

using engine::Key;
using engine::Vector2;

/// SDL events pushed into a hidden window reach input as the player's would.
class WindowInput : public InputFixture {
protected:
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void key(SDL_Keycode code, bool down) {
        // Everything else stays zero, scancode included, so only the keycode can tell one key from
        // another.
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = code;
        push(event);
    }
    void deliver() {
        window.pollEvents();
        step();
    }
    // Declared ahead of the bridge, which takes the window in its constructor; members are built
    // in this order.
    engine::Window& window = rendertest::offscreenWindow();
    engine::SdlInput bridge{window, input()};
};

TEST_F(WindowInput, KeysMouseAndFingersArriveInScreenPixelsFromTheBottomLeft) {
    key(SDLK_a, true);
    key(SDLK_LSHIFT, true);
    key(SDLK_KP_5, true);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10, motion.motion.y = 20, motion.motion.xrel = 3, motion.motion.yrel = 4;
    push(motion);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77, finger.tfinger.x = 0.5f, finger.tfinger.y = 0.25f;
    push(finger);
    deliver();
    EXPECT_TRUE(input().keyDown(Key::A) && input().key(Key::Shift) && input().key(Key::Pad5));
    const float scale = float(window.drawableWidth()) / float(window.width());
    const float height = float(window.drawableHeight());
    // SDL measures the mouse in window units from the top, input in drawable pixels from the
    // bottom. With a window 600 high drawn at 1200, y = 20 becomes 1200 - 40 = 1160, and a
    // downward motion of 4 becomes -8.
    EXPECT_EQ(input().mousePosition(), (Vector2{10 * scale, height - 20 * scale}));
    EXPECT_EQ(input().mouseDelta(), (Vector2{3 * scale, -4 * scale}));
    ASSERT_EQ(input().touches().size(), 1u);
    // SDL's finger id of 77 is replaced by a small number counted from 0.
    EXPECT_EQ(input().touches()[0].finger, 0);
    // Finger positions come as fractions of the window, so 0.25 from the top is 0.75 of the height
    // from the bottom.
    EXPECT_EQ(input().touches()[0].position, (Vector2{0.5f * float(window.drawableWidth()), 0.75f * height}));
    key(SDLK_a, false);
    deliver();
    EXPECT_TRUE(input().keyUp(Key::A));
}

/// The developer's pad: the file's lines, read frame by frame, reach input as a plugged-in pad's.
class VirtualPadInput : public InputFixture {
protected:
    explicit VirtualPadInput(std::string script =
                                 "press a\naxis leftx -1\nwait 10\nrelease a\ntap dpdown\nhop a\naxis "
                                 "lefty 2\n")
        : commands(written(script)) {}
    ~VirtualPadInput() override { std::filesystem::remove(commands); }
    // Null until the pad has arrived, which is why held() tests it before looking at a button.
    const engine::Pad* pad() { return input().pads().empty() ? nullptr : &input().pads().front(); }
    bool held(engine::PadButton button) { return pad() && pad()->buttons[std::size_t(button)].held; }
    /// Frames until `what` holds, at most a second's.
    int framesUntil(const std::function<bool()>& what) {
        for (int frame = 1; frame <= 60; ++frame) {
            window.pollEvents();
            step();
            if (what()) return frame;
        }
        return -1;
    }
    // The process id keeps test runs side by side from sharing a file. The temporary stream closes
    // at the end of its statement, so the script is complete before the path is returned.
    static std::string written(const std::string& script) {
        const auto file = std::filesystem::temp_directory_path() / ("zorbly-pad-" + std::to_string(getpid()));
        std::ofstream(file) << script;
        return file.string();
    }
    const std::string commands;
    engine::Window& window = rendertest::offscreenWindow();
    engine::SdlInput bridge{window, input(), commands};
};

TEST_F(VirtualPadInput, PressesWaitsTapsAndMovesTheStickThroughSdl) {
    using engine::PadButton;
    ASSERT_GT(framesUntil([&] { return held(PadButton::face1); }), 0) << "the pad's press never arrived";
    EXPECT_FLOAT_EQ(pad()->axes[std::size_t(engine::PadAxis::leftX)], -1.0f);
    // The release follows a wait of 10, so a wait that was skipped would end this in far fewer
    // than 9 frames.
    EXPECT_GE(framesUntil([&] { return !held(PadButton::face1); }), 9)
        << "the wait did not hold the release back";
    // The tap's press arrives in the same frame as the release before it, as no wait lies between
    // them.
    EXPECT_TRUE(held(PadButton::dpadDown));
    EXPECT_GT(framesUntil([&] { return !held(PadButton::dpadDown); }), 0) << "the tap never let go";
    // Neither the unknown word "hop" nor the value 2 may disturb the pad.
    EXPECT_FLOAT_EQ(pad()->axes[std::size_t(engine::PadAxis::leftY)], 0.0f) << "an axis out of range moved";
}

/// A script that presses and lets go with no wait between, as a quick hand does: SDL reads the
/// pad once a frame, and a press let go before that read was never heard.
class QuickPadPresses : public VirtualPadInput {
protected:
    QuickPadPresses()
        : VirtualPadInput("press b\nrelease b\npress b\nrelease b\ntap a\npress a\nrelease a\n") {}
};

TEST_F(QuickPadPresses, EveryPressArrivesThoughItsLinesComeInOneFrame) {
    using engine::PadButton;
    int b = 0, a = 0;
    // Never satisfied on purpose, so it runs all 60 frames and counts each frame that reports a
    // new press.
    framesUntil([&] {
        b += pad() && pad()->buttons[std::size_t(PadButton::face2)].pressed;
        a += pad() && pad()->buttons[std::size_t(PadButton::face1)].pressed;
        return false;
    });
    // Two presses can be counted only if the release between them was seen as well.
    EXPECT_EQ(b, 2) << "presses of B heard";
    EXPECT_EQ(a, 2) << "presses of A heard (a tap, then a press let go at once)";
    EXPECT_FALSE(held(PadButton::face1) || held(PadButton::face2));
}

}  // namespace
}  // namespace input_tests
