#pragma once
#include "math/time/ElapsedClock.hpp"

namespace Tarnwick {

/// The process's clock of real seconds since it was first read. It measures time and holds no
/// game state, so it is shared by every world, and may be read from any thread.
class VVTime {
public:
    /// The shared clock, started on first use (once, whichever thread gets there first).
    static VVTime& instance();
    static float SecondsSinceStart() { return instance().GetElapsedSeconds(); }

    VVTime() { watch_.start(); }
    float GetElapsedSeconds() const { return static_cast<float>(watch_.elapsedTicks()) / 10000000.0f; }
    /// Stops the clock at zero.
    void Reset() { watch_.reset(); }

private:
    ElapsedClock watch_;
};

}  // namespace Tarnwick
