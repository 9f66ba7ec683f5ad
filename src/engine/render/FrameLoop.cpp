/*
 * Drives a world from a window, one turn at a time: poll events, copy the window's state into the
 * Screen, advance the world by the elapsed time, present, then sleep. Window events arrive through
 * the listener methods, which either ask for a repaint or go through the pause gate. Screen access
 * is wrapped in a World::Scope, so that Screen::current() is the one belonging to this world.
 */
#include "engine/render/FrameLoop.hpp"

#include <chrono>
#include <thread>

#include "engine/platform/Log.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
constexpr int pausedWaitMilliseconds = 100;
constexpr double idleSeconds = 0.001;  // when no frame was due, so the loop never spins
}  // namespace

FrameLoop::FrameLoop(World& world, Window& window) : world_(world), window_(window) {
    window_.addListener(*this);
    World::Scope scope(world_);
    Screen& screen = Screen::current();
    screen.resolutions = window_.displayModes();
    screen.currentResolution = window_.desktopMode();
    // Taken from the window before syncScreen runs, which would otherwise see a difference and
    // push the Screen's own initial value onto the window.
    screen.vSyncCount = window_.vSyncCount();
    screen.resize = [this](int width, int height, bool fullScreen) {
        window_.setFullScreen(fullScreen);
        if (!fullScreen) window_.setSize(width, height);
    };
    syncScreen();
}

FrameLoop::~FrameLoop() {
    window_.removeListener(*this);
    World::Scope scope(world_);
    // The callback captures this loop, so it must not outlive it.
    Screen::current().resize = nullptr;
}

void FrameLoop::run(const std::atomic<bool>& stop) {
    last_ = clock_.seconds();
    while (!stop.load() && turn()) {
    }
}

bool FrameLoop::turn() {
    window_.pollEvents();
    if (window_.wantsToClose() || world_.quitRequested() || !world_.contentFailure().empty()) return false;
    if (gate_.isPaused()) {
        if (repaint_ && !window_.isMinimised()) repaint();
        window_.waitEvents(pausedWaitMilliseconds);
        last_ = clock_.seconds();  // no catch-up for the time away
        return true;
    }
    syncScreen();
    const double now = clock_.seconds();
    const int frames = world_.advance(now - last_);
    // Uses the time sampled before advance, so the time spent inside advance counts towards the
    // next turn's step.
    last_ = now;
    // With no frame due, an uncovered or resized window would stay stale, so the world is drawn
    // again without a step.
    if (frames == 0 && repaint_) world_.redraw();
    repaint_ = false;
    present();
    double sleep = pacer_.sleepBefore(clock_.seconds(), targetFrameRate(), window_.vSyncCount() > 0);
    if (frames == 0) sleep = std::max(sleep, idleSeconds);
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    return true;
}

void FrameLoop::repaint() {
    repaint_ = false;
    syncScreen();
    world_.redraw();
    present();
}

void FrameLoop::present() {
    Renderer* renderer = world_.system<Renderer>();
    if (!renderer || !renderer->hasFrameToPresent()) return;
    window_.present();
    renderer->framePresented();
}

void FrameLoop::focusChanged(bool focused) { apply(gate_.focusChanged(focused)); }

void FrameLoop::minimisedChanged(bool minimised) { apply(gate_.minimisedChanged(minimised)); }

void FrameLoop::apply(PauseGate::Change change) {
    if (change == PauseGate::Change::none) return;
    World::Scope scope(world_);
    if (change == PauseGate::Change::paused) {
        world_.log().info("paused: the window lost its focus or was minimised");
        world_.sendApplicationFocus(false);
        world_.sendApplicationPause(true);
    } else {
        world_.log().info("resumed: the window has its focus back");
        // Mirrors the order used on pausing: focus goes first and returns last.
        world_.sendApplicationPause(false);
        world_.sendApplicationFocus(true);
        pacer_.reset();
        // Together with the pacer reset, this keeps the paused time out of the next step and out
        // of the frame pacing.
        last_ = clock_.seconds();
    }
}

int FrameLoop::targetFrameRate() const {
    World::Scope scope(world_);
    return Screen::current().targetFrameRate;
}

void FrameLoop::syncScreen() {
    World::Scope scope(world_);
    Screen& screen = Screen::current();
    screen.width = window_.drawableWidth();
    screen.height = window_.drawableHeight();
    screen.fullScreen = window_.isFullScreen();
    screen.hasFocus = window_.hasFocus();
    // Scales 96 by drawable pixels per window unit: 2880 pixels across a window 1440 wide give
    // 192. The max keeps a zero width from dividing by zero.
    screen.dpi = 96.0f * static_cast<float>(screen.width) / static_cast<float>(std::max(window_.width(), 1));
    if (screen.vSyncCount != window_.vSyncCount()) {
        window_.setVSyncCount(screen.vSyncCount);
        // Read back after setting, so the Screen shows what the window reports and a refused value
        // is not requested again every turn.
        screen.vSyncCount = window_.vSyncCount();
    }
}

}  // namespace engine
