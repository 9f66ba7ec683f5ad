#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/OffscreenWindow.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"

namespace rendertest {

/// A world entered for the test, with a screen of a chosen size and no window.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() : world_(engine::Platform::forTests()), scope_(world_) {
        screen().width = 160;
        screen().height = 90;
    }
    ~WorldFixture() override { EXPECT_EQ(world_.caughtFailures(), 0); }

    engine::Screen& screen() { return engine::Screen::current(); }
    engine::World& world() { return world_; }

    /// A camera at `position` looking along +z unless turned.
    engine::Camera& camera(engine::Vector3 position, engine::Vector3 eulerDegrees = {}) {
        engine::SceneObject& object = world_.createObject("Camera");
        object.transform().setPosition(position);
        object.transform().setEulerAngles(eulerDegrees);
        return object.addComponent<engine::Camera>();
    }

private:
    engine::World world_;
    engine::World::Scope scope_;
};

/// A world that draws through the off-screen driver, and reads back what it drew.
class PixelFixture : public WorldFixture {
protected:
    PixelFixture() {
        offscreenWindow();
        renderer_ = std::make_shared<engine::Renderer>();
        world().addSystem(renderer_);
    }

    engine::Renderer& renderer() { return *renderer_; }

    /// Steps one drawn frame and returns the screen's picture, top row first.
    engine::Image drawFrame(int multiplier = 1) {
        std::optional<engine::Image> picture;
        renderer_->captureScreenshot([&picture](engine::Image image) { picture = std::move(image); },
                                     multiplier);
        world().step(true);
        EXPECT_TRUE(picture.has_value());
        return picture ? *picture : engine::Image{};
    }

    /// A pixel by coordinates from the bottom left, as cameras count them.
    static engine::Color32 at(const engine::Image& image, int x, int yFromBottom) {
        const std::uint8_t* p = image.pixel(x, image.height - 1 - yFromBottom);
        return {p[0], p[1], p[2], p[3]};
    }

private:
    std::shared_ptr<engine::Renderer> renderer_;
};

}  // namespace rendertest
