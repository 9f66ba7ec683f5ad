#pragma once
#include <string>

#include "engine/platform/Clock.hpp"
#include "engine/scene/WorldSystem.hpp"

namespace engine {
class World;
}  // namespace engine

namespace app {

/// Writes down how long the launch took: the first frame drawn, counted from the program's start,
/// and the scene after the boot scene, from the frame that builds it to the end of the next, in
/// which its objects start.
class LaunchTimer final : public engine::WorldSystem {
public:
    LaunchTimer(engine::World& world, const engine::Stopwatch& sinceStart)
        : world_(world), sinceStart_(sinceStart) {}

    void beginFrame() override;
    void draw() override { drew_ = true; }
    void endFrame() override;

    double firstFrameMillis() const { return firstFrameMillis_; }
    double nextSceneMillis() const { return nextSceneMillis_; }

private:
    engine::World& world_;
    const engine::Stopwatch& sinceStart_;
    std::string firstScene_;
    engine::Stopwatch frameWatch_;
    double loadBegan_ = -1;  // on frameWatch_, in seconds, while the next scene starts
    bool drew_ = false;
    double firstFrameMillis_ = 0, nextSceneMillis_ = 0;
};

}  // namespace app
