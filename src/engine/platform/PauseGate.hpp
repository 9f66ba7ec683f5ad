#pragma once
#include <cstdint>

namespace engine {

/// Turns the window's focus and minimised state into the game's pause. Minimising, or losing a
/// focus that the window had, pauses; the focus coming back (and not minimised) resumes. A window
/// that never had the focus runs.
class PauseGate {
public:
    enum class Change : std::uint8_t { none, paused, resumed };

    Change focusChanged(bool focused);
    Change minimisedChanged(bool minimised);
    bool isPaused() const { return paused_; }

private:
    Change settle();
    bool hadFocus_ = false;
    bool focused_ = false;
    bool minimised_ = false;
    bool paused_ = false;
};

/// Paces the real-time loop: how long to sleep before the next frame, for a frame-rate target,
/// unless vertical sync paces it already.
class FramePacer {
public:
    /// `targetFrameRate` of 0 or less means "as the display": vertical sync when on, else 60.
    /// Returns the seconds to sleep at real time `now`, and books the frame that follows.
    double sleepBefore(double now, int targetFrameRate, bool vSync);
    /// Forgets the past (after a pause), so that no burst of frames follows.
    void reset() { next_ = -1; }

private:
    double next_ = -1;
};

}  // namespace engine
