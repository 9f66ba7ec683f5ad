#pragma once
#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

/// How long a test waits for what another thread, another program or the loopback brings about.
/// A wait ends as soon as its condition holds, so the limit only ends the wait for what never
/// comes; it is wide enough for a machine that runs the sanitizers beside other builds, where a
/// thread or a program may get no processor for seconds at a time.
inline constexpr std::chrono::seconds patience{60};

/// Checks `condition` every `poll` until it holds or `limit` has passed on the real clock; whether
/// it held. `between`, when given, runs before each new check (a frame of a world that must turn
/// for the condition to come about, say).
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = patience,
                       const std::function<void()>& between = {},
                       std::chrono::milliseconds poll = std::chrono::milliseconds(2)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(poll);
        if (between) between();
    }
    return true;
}

}  // namespace testing_support
