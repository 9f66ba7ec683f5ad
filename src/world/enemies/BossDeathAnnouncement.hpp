#pragma once
#include <cstdint>

#include "engine/scene/World.hpp"

namespace zorbly {

/// A boss's death is announced ("BossDidDieNotification") during the death and again a frame
/// later; a cull announces it once. Observers that count kills take the first of a pair.
struct BossDeathAnnouncement {
    static constexpr std::int64_t repeatFrames = 2;

    /// True for the first announcement of a death; `lastFrame` is the observer's own memory.
    static bool isNew(std::int64_t& lastFrame) {
        const std::int64_t frame = engine::World::current().frameIndex();
        const bool repeat = frame - lastFrame <= repeatFrames;
        lastFrame = frame;
        return !repeat;
    }
};

}  // namespace zorbly
