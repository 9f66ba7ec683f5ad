#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "math/time/ElapsedClock.hpp"

namespace Tarnwick {

/// Measures the milliseconds between checks, and logs named marks.
class VVStopwatch {
public:
    explicit VVStopwatch(bool autoStart) {
        if (autoStart) Start();
    }
    /// Starts or resumes; the reading is kept.
    void Start() {
        watch_.start();
        lastElapsedMilliseconds_ = 0;
    }
    void Stop() { watch_.stop(); }
    void Reset() {
        watch_.reset();
        lastElapsedMilliseconds_ = 0;
    }
    /// Milliseconds since the previous check; reading it is a check.
    std::int64_t ElapsedSinceLastCheck();
    /// Logs "identifier = <ms>", or the milliseconds alone without an identifier.
    void Mark(std::optional<std::string_view> identifier = std::nullopt);

private:
    ElapsedClock watch_;
    std::int64_t lastElapsedMilliseconds_ = 0;
};

}  // namespace Tarnwick
