/*
 * Banks finished runs and adds the current one on reading.
 */
#include "math/time/ElapsedClock.hpp"

namespace Tarnwick {

std::int64_t ElapsedClock::nowTicks() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since)
        .count();
}

void ElapsedClock::start() {
    // A second start while running keeps the earlier start time.
    if (runningSince_.load() < 0) runningSince_.store(nowTicks());
}

void ElapsedClock::stop() {
    // The exchange takes the start and marks the clock stopped in one step, so a repeated stop
    // finds -1 and banks nothing.
    std::int64_t since = runningSince_.exchange(-1);
    if (since >= 0) banked_.fetch_add(nowTicks() - since);
}

void ElapsedClock::reset() {
    runningSince_.store(-1);
    banked_.store(0);
}

std::int64_t ElapsedClock::elapsedTicks() const {
    std::int64_t since = runningSince_.load();
    return banked_.load() + (since >= 0 ? nowTicks() - since : 0);
}

}  // namespace Tarnwick
