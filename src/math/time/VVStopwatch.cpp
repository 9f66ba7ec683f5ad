/*
 * Turns the clock's running total into milliseconds between checks; a logged mark counts as a
 * check too.
 */
#include "math/time/VVStopwatch.hpp"

#include <fmt/format.h>

#include "foundation/logging/EngineConsole.hpp"

namespace Tarnwick {

std::int64_t VVStopwatch::ElapsedSinceLastCheck() {
    // Dividing the total, not the difference, carries fractions over: totals of 15'000 and 30'000
    // ticks give 1, then 2.
    std::int64_t now = watch_.elapsedTicks() / 10'000;
    std::int64_t elapsed = now - lastElapsedMilliseconds_;
    lastElapsedMilliseconds_ = now;
    return elapsed;
}

void VVStopwatch::Mark(std::optional<std::string_view> identifier) {
    std::int64_t elapsed = ElapsedSinceLastCheck();
    EngineConsole::info(identifier ? fmt::format("{} = {}", *identifier, elapsed)
                                   : fmt::format("{}", elapsed));
}

}  // namespace Tarnwick
