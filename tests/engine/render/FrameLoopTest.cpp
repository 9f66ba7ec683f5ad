#include "engine/render/FrameLoop.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.hpp"

namespace rendertest {
namespace {

/// Counts the frames that were drawn, stepped or not.
class DrawCounter : public engine::WorldSystem {
public:
    void draw() override { ++draws; }
    int draws = 0;
};

/// The real-time loop over the hidden window, fed window events as the system would send them.
class FrameLoopTest : public PixelFixture {
protected:
    FrameLoopTest() { world().addSystem(counter); }
    void windowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        push(event);
    }
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void click() {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        push(event);
    }
    std::shared_ptr<DrawCounter> counter = std::make_shared<DrawCounter>();
    engine::FrameLoop loop{world(), offscreenWindow()};
};

TEST_F(FrameLoopTest, AWindowThatLostItsFocusIsPaintedAgainWhenUncoveredAndAClickGivesItBack) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.turn();
    ASSERT_TRUE(loop.isPaused());
    const std::int64_t frames = world().frameCount();
    int draws = counter->draws;
    loop.turn();
    EXPECT_EQ(counter->draws, draws) << "a held game draws nothing unasked";
    // Uncovered, and then resized, it paints the world as it stands, without a step.
    for (SDL_WindowEventID event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        windowEvent(event);
        loop.turn();
        loop.turn();
        EXPECT_EQ(counter->draws, draws + 1) << "once for each event";
        EXPECT_FALSE(renderer().hasFrameToPresent()) << "and shows it";
        EXPECT_EQ(world().frameCount(), frames);
        EXPECT_TRUE(loop.isPaused());
        ++draws;
    }
    // No window manager hands the focus back: the click does.
    click();
    loop.turn();
    EXPECT_FALSE(loop.isPaused());
    EXPECT_TRUE(offscreenWindow().hasFocus());
}

}  // namespace
}  // namespace rendertest
