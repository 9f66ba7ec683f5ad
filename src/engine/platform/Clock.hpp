#pragma once
#include <chrono>
#include <cstdint>

#include "engine/values/DateTime.hpp"

namespace engine {

/// The device's clocks as the world sees them. Handed in, so that tests own time.
class SystemClock {
public:
    virtual ~SystemClock() = default;
    /// Seconds since the clock was made; monotonic, and does not stop in the background.
    virtual double realtime() const = 0;
    /// Microseconds since boot; counts through suspend.
    virtual std::int64_t uptimeMicroseconds() const = 0;
    /// The device's idea of UTC, which the player can set wrong.
    virtual DateTime utcNow() const = 0;
    /// Offset of the local zone from UTC at `utc`, summer time included.
    virtual TimeSpan localOffset(DateTime utc) const = 0;
    DateTime localNow() const {
        const DateTime utc = utcNow();
        return (utc + localOffset(utc)).withKind(DateTime::Kind::local);
    }
};

/// The real clocks of this machine.
class DeviceClock final : public SystemClock {
public:
    DeviceClock();
    double realtime() const override;
    std::int64_t uptimeMicroseconds() const override;
    DateTime utcNow() const override;
    TimeSpan localOffset(DateTime utc) const override;

private:
    std::chrono::steady_clock::time_point start_;
};

/// A clock that moves only when told: tests and the playtest driver.
class ManualClock final : public SystemClock {
public:
    explicit ManualClock(DateTime utcStart, TimeSpan zone = {});
    double realtime() const override { return realtime_; }
    std::int64_t uptimeMicroseconds() const override;
    DateTime utcNow() const override;
    TimeSpan localOffset(DateTime) const override { return zone_; }

    void advance(double seconds) { realtime_ += seconds; }
    /// Moves the device's UTC only, as a player changing the date in the settings does.
    void setUtc(DateTime utc);

private:
    double realtime_ = 0;
    DateTime utcStart_;
    TimeSpan utcShift_;
    TimeSpan zone_;
};

/// Measures elapsed real time; usable from any thread.
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    void restart() { start_ = std::chrono::steady_clock::now(); }
    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    std::int64_t milliseconds() const { return static_cast<std::int64_t>(seconds() * 1000.0); }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
