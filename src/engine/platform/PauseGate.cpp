/*
 * Decides whether the game is paused and how long to sleep before a frame. Both window events
 * store their state and go through settle, which reports only a change.
 */
#include "engine/platform/PauseGate.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr int defaultFrameRate = 60;
}

PauseGate::Change PauseGate::focusChanged(bool focused) {
    focused_ = focused;
    hadFocus_ = hadFocus_ || focused;
    return settle();
}

PauseGate::Change PauseGate::minimisedChanged(bool minimised) {
    minimised_ = minimised;
    return settle();
}

PauseGate::Change PauseGate::settle() {
    const bool pause = minimised_ || (hadFocus_ && !focused_);
    if (pause == paused_) return Change::none;
    paused_ = pause;
    return pause ? Change::paused : Change::resumed;
}

double FramePacer::sleepBefore(double now, int targetFrameRate, bool vSync) {
    if (targetFrameRate <= 0 && vSync) {
        next_ = now;
        return 0;
    }
    const double interval = 1.0 / (targetFrameRate > 0 ? targetFrameRate : defaultFrameRate);
    // Late by more than a frame: start afresh rather than rush to catch up.
    if (next_ < 0 || now - next_ > interval) next_ = now;
    const double wait = std::max(0.0, next_ - now);
    // Booked from the schedule, not from now: at 50 frames a second, with 1.00 booked and a call
    // at 1.01, the next is 1.02.
    next_ += interval;
    return wait;
}

}  // namespace engine
