#pragma once
#include <atomic>

#include "engine/platform/Clock.hpp"
#include "engine/platform/PauseGate.hpp"
#include "engine/platform/Window.hpp"

namespace engine {

class World;

/// Runs a world in real time in a window: reads the window's events, steps the world by the real
/// time that passed (fixed steps with bounded catch-up, so the game runs at one speed at any
/// refresh rate), shows drawn frames and sleeps to the frame-rate target. Minimising, or losing a
/// focus the window had, sends "paused"; no frame runs until the focus is back, which sends
/// "resumed" with no catch-up. Keeps the world's Screen true to the window, and paints it again
/// at once when it is uncovered or resized, paused or not.
class FrameLoop : public WindowListener {
public:
    FrameLoop(World& world, Window& window);
    ~FrameLoop() override;
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Turns until the window is closed, the game asks to quit, its content is found broken, or
    /// `stop` becomes true.
    void run(const std::atomic<bool>& stop);
    /// One turn: false once the loop should end.
    bool turn();
    bool isPaused() const { return gate_.isPaused(); }

    void focusChanged(bool focused) override;
    void minimisedChanged(bool minimised) override;
    void exposed() override { repaint_ = true; }
    void resized(int, int) override { repaint_ = true; }

private:
    void apply(PauseGate::Change change);
    void syncScreen();
    /// Draws the world as it stands, with no step, and shows it.
    void repaint();
    void present();
    int targetFrameRate() const;
    World& world_;
    Window& window_;
    PauseGate gate_;
    FramePacer pacer_;
    Stopwatch clock_;
    double last_ = 0;
    bool repaint_ = false;
};

}  // namespace engine
