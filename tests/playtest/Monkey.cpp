/*
 * Plays the game with random input, one call of act per frame. Each act first runs the delayed
 * actions that have come due, then now and then starts a new one: a tap, a drag, a key, a pad
 * input, a resize, a spell away or a quit. Whatever needs a second half, such as a release, queues
 * it through later, so gestures overlap and finish in later frames.
 */
#include "Monkey.hpp"

#include <array>

#include "engine/input/InputEvents.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/World.hpp"

namespace playtest {

namespace {
constexpr int framesBetween = 12;  // on average, between two things it starts
// No debug keys: the back quote takes the robot's hands off, which is the developer's business.
constexpr std::array keys = {engine::Key::LeftArrow, engine::Key::RightArrow, engine::Key::UpArrow,
                             engine::Key::DownArrow, engine::Key::Space,      engine::Key::Return,
                             engine::Key::Escape,    engine::Key::W,          engine::Key::A,
                             engine::Key::S,         engine::Key::D,          engine::Key::Z,
                             engine::Key::X,         engine::Key::P,          engine::Key::Tab};
constexpr std::array<std::pair<int, int>, 4> sizes = {{{540, 960}, {960, 540}, {720, 1280}, {600, 800}}};
}  // namespace

void Monkey::act(engine::World& world, engine::InputEvents& events) {
    ++frame_;
    // Read anew each frame, so that after a resize somewhere() picks points within the new size.
    const engine::Screen& screen = engine::Screen::current();
    width_ = screen.width;
    height_ = screen.height;
    // The index stays put after an erase, because the next entry slides into its place.
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].first > frame_) {
            ++i;
            continue;
        }
        // Moved out and erased before the call: the action may queue more through later, which can
        // reallocate the vector it would otherwise be running from.
        Later what = std::move(pending_[i].second);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        what(world, events);
    }
    // Being away holds back new actions only. The queue above must keep running, since the return
    // itself waits in it.
    if (!isAway() && below(framesBetween) == 0) startSomething(world, events);
}

void Monkey::startSomething(engine::World& world, engine::InputEvents& events) {
    // The bounds are cumulative out of 1000: 400 for a tap, 200 each for a drag and a key, 160 for
    // the pad, 20 for a resize, 17 for leaving and 3 for quitting.
    const int roll = below(1000);
    if (roll < 400) return tap(events);
    if (roll < 600) return drag(events);
    if (roll < 800) return key(events);
    if (roll < 960) return pad(events);
    if (roll < 980) return resize();
    if (roll < 997) return leave(world, events);
    if (hands_.quit) hands_.quit();
}

engine::Vector2 Monkey::somewhere() {
    return {static_cast<float>(below(width_)), static_cast<float>(below(height_))};
}

void Monkey::later(int frames, Later what) { pending_.emplace_back(frame_ + frames, std::move(what)); }

void Monkey::tap(engine::InputEvents& events) {
    const engine::Vector2 at = somewhere();
    if (below(2) == 0) {
        events.touch(0, engine::TouchPhase::began, at);
        later(3, [at](engine::World&, engine::InputEvents& e) { e.touch(0, engine::TouchPhase::ended, at); });
        return;
    }
    events.mouseMoved(at, {});
    events.mouseButton(engine::MouseButton::left, true);
    later(3, [](engine::World&, engine::InputEvents& e) { e.mouseButton(engine::MouseButton::left, false); });
}

void Monkey::drag(engine::InputEvents& events) {
    const engine::Vector2 from = somewhere();
    const engine::Vector2 to = somewhere();
    const int steps = 10 + below(30);
    // Finger 1, as taps use finger 0 and may start while a drag is still under way.
    events.touch(1, engine::TouchPhase::began, from);
    // The whole path is queued at once, one point a frame. With 10 steps, step 5 lies halfway, and
    // step 10 lifts the finger at the end point in place of a move.
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const engine::Vector2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        const bool last = step == steps;
        later(step, [at, last](engine::World&, engine::InputEvents& e) {
            e.touch(1, last ? engine::TouchPhase::ended : engine::TouchPhase::moved, at);
        });
    }
}

void Monkey::key(engine::InputEvents& events) {
    const engine::Key key = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
    events.key(key, true);
    later(2 + below(40), [key](engine::World&, engine::InputEvents& e) { e.key(key, false); });
}

void Monkey::pad(engine::InputEvents& events) {
    // The first pad turn only plugs the pad in; buttons and axes come with later turns.
    if (!padPlugged_) {
        events.padAdded(0, "Monkey Pad", engine::DeviceStyle::xboxOne);
        padPlugged_ = true;
        return;
    }
    if (below(4) == 0) {
        const auto axis = static_cast<engine::PadAxis>(below(engine::padAxisCount));
        // Hundredths from -1 to 1: a draw of 150 gives 0.5. The axis goes back to 0 later, or it
        // would stay pushed.
        const float value = static_cast<float>(below(201) - 100) / 100.0f;
        events.padAxis(0, axis, value);
        later(5 + below(60), [axis](engine::World&, engine::InputEvents& e) { e.padAxis(0, axis, 0); });
        return;
    }
    const auto button = static_cast<engine::PadButton>(below(engine::padButtonCount));
    events.padButton(0, button, true);
    later(2 + below(20), [button](engine::World&, engine::InputEvents& e) { e.padButton(0, button, false); });
}

void Monkey::resize() {
    const auto [width, height] = sizes[static_cast<std::size_t>(below(static_cast<int>(sizes.size())))];
    // Without a resize hand the turn passes with nothing done.
    if (hands_.resize) hands_.resize(width, height);
}

void Monkey::leave(engine::World& world, engine::InputEvents& events) {
    events.focusLost();
    world.sendApplicationFocus(false);
    world.sendApplicationPause(true);
    const int away = 30 + below(120);
    // The same frame count serves awayUntil_ and the queued return, which undoes pause and focus
    // in reverse order; the two must stay equal.
    awayUntil_ = frame_ + away;
    later(away, [](engine::World& w, engine::InputEvents&) {
        w.sendApplicationPause(false);
        w.sendApplicationFocus(true);
    });
}

}  // namespace playtest
