#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "economy/player/EconomyController.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly::testing {

/// Launches of the game on one device: each a new world over the same data folder and clock,
/// with a booted player model. Launching again quits the last launch.
class EconomyLaunch : public ::testing::Test {
protected:
    EconomyController& launch() {
        device.reset();
        device = std::make_unique<testing_support::LoggedWorld>(platform);
        model = &device->world().createObject("Economy").addComponent<EconomyController>();
        model->bootstrap();
        return *model;
    }
    void step(int frames = 1) { device->step(frames); }
    /// Lets time pass on the device.
    void wait(double seconds) { platform.manualClock->advance(seconds); }

    engine::Platform platform = engine::Platform::forTests();
    std::unique_ptr<testing_support::LoggedWorld> device;
    EconomyController* model = nullptr;
};

}  // namespace zorbly::testing
