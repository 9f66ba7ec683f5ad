#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>

namespace Tarnwick {

/// A monotonic stopwatch that can be paused, resumed and zeroed, counting 100 ns ticks. Reading
/// it takes no lock, so another thread may read while the main thread starts and stops it.
class ElapsedClock {
public:
    void start();
    void stop();
    /// Stops it and sets the reading to zero.
    void reset();
    std::int64_t elapsedTicks() const;

private:
    static std::int64_t nowTicks();
    std::atomic<std::int64_t> banked_{0};         // ticks counted before the current run
    std::atomic<std::int64_t> runningSince_{-1};  // start of the current run, or -1 when stopped
};

}  // namespace Tarnwick
