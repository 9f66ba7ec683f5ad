/*
 * Times the launch from the frame callbacks and logs two figures, each once; a zero figure means
 * it is not yet known.
 */
#include "app/LaunchTimer.hpp"

#include <fmt/format.h>

#include "engine/platform/Log.hpp"
#include "engine/scene/World.hpp"

namespace app {

void LaunchTimer::beginFrame() {
    if (firstScene_.empty()) firstScene_ = world_.sceneName();
    // Restarts each frame until endFrame sees a new scene name, so the watch then holds the start
    // of the frame that changed it.
    if (nextSceneMillis_ == 0 && loadBegan_ < 0) frameWatch_.restart();
}

void LaunchTimer::endFrame() {
    if (drew_ && firstFrameMillis_ == 0) {
        firstFrameMillis_ = sinceStart_.seconds() * 1e3;
        world_.log().info(
            fmt::format("[LAUNCH] first frame drawn {:.0f} ms after the start", firstFrameMillis_));
    }
    if (nextSceneMillis_ != 0) return;
    if (loadBegan_ >= 0) {
        // The floor keeps a measured time from reading as "not yet known".
        nextSceneMillis_ = std::max(frameWatch_.seconds() * 1e3, 0.001);
        world_.log().info(fmt::format("[LAUNCH] {} ready {:.0f} ms after it was asked for",
                                      world_.sceneName(), nextSceneMillis_));
    } else if (!firstScene_.empty() && world_.sceneName() != firstScene_) {
        loadBegan_ = 0;
    }
}

}  // namespace app
