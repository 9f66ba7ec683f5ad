/*
 * Reads the machine's clocks, or simulates them from one hand-moved count of seconds from which
 * uptime and UTC both follow.
 */
#include "engine/platform/Clock.hpp"

#include <time.h>

#include <cmath>

namespace engine {

DeviceClock::DeviceClock() : start_(std::chrono::steady_clock::now()) {}

double DeviceClock::realtime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t DeviceClock::uptimeMicroseconds() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);  // unlike the monotonic clock, it goes on through suspend
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

DateTime DeviceClock::utcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    // The system clock's own unit can differ from a tick, so the count is converted before the
    // epoch's ticks are added.
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::unixEpochTicks + sinceEpoch.count(), DateTime::Kind::utc);
}

TimeSpan DeviceClock::localOffset(DateTime utc) const {
    const auto seconds = static_cast<time_t>(utc.toUnixSeconds());
    tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::fromSeconds(static_cast<double>(local.tm_gmtoff));
}

ManualClock::ManualClock(DateTime utcStart, TimeSpan zone)
    : utcStart_(utcStart.withKind(DateTime::Kind::utc)), zone_(zone) {}

std::int64_t ManualClock::uptimeMicroseconds() const { return std::llround(realtime_ * 1e6); }

DateTime ManualClock::utcNow() const { return utcStart_ + utcShift_ + TimeSpan::fromSeconds(realtime_); }

// Stores only the difference, leaving realtime and uptime alone. Started at 12:00, advanced 60
// seconds and set to 15:00, the shift is 2:59 and later advances count on from 15:00.
void ManualClock::setUtc(DateTime utc) { utcShift_ = utc - (utcStart_ + TimeSpan::fromSeconds(realtime_)); }

}  // namespace engine
