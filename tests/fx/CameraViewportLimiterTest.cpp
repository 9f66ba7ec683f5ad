/*
 * Checks two duties of the viewport limiter: working out which part of the screen the camera draws
 * on, and announcing a changed camera position one frame after its cause. The camera and the
 * limiter share one object, and an observer counts the announcements.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/CameraViewportLimiter.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class CameraViewportLimiterTest : public testing_support::WorldFixture {
protected:
    CameraViewportLimiterTest() {
        auto& object = world().createObject("Main Camera");
        camera = &object.addComponent<engine::Camera>();
        limiter = &object.addComponent<CameraViewportLimiter>();
        // Subscribed before the first step, so announcements made during start-up are counted too.
        Tarnwick::NotificationServer::instance().addObserver(&object, "CameraPositionWasChanged",
                                                             [this] { ++posts; });
    }
    engine::Camera* camera = nullptr;
    CameraViewportLimiter* limiter = nullptr;
    int posts = 0;
};

TEST_F(CameraViewportLimiterTest, TheCockpitViewIsACentredPortraitStrip) {
    struct Case {
        int width, height;
        bool fullWidescreen;
        engine::Rect expected;
    };
    // In the last case the strip is 0.6 * 1000 = 600 pixels wide, which is 600 / 1600 = 0.375 of
    // the screen; the remaining 0.625 is split evenly, so x is 0.3125.
    const Case cases[] = {
        {1080, 1920, false, {0, 0, 1, 1}},             // a phone: always the whole screen
        {1920, 1080, true, {0, 0, 1, 1}},              // the full-widescreen view
        {1600, 1000, false, {0.3125f, 0, 0.375f, 1}},  // 0.6 of the height wide, in the middle
    };
    for (const Case& c : cases) {
        const engine::Rect got = limiter->viewportFor(c.width, c.height, c.fullWidescreen);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(got.width, c.expected.width, 1e-5f) << c.width << "x" << c.height;
    }
}

TEST_F(CameraViewportLimiterTest, BootAndResizesAreAnnouncedAFrameLaterOnce) {
    step();
    // Starting up may have announced something already, so the later counts are taken relative to
    // this one.
    const int settled = posts;
    Tarnwick::NotificationServer::instance().postNotification("BootstrapDidCompleteNotification");
    EXPECT_EQ(posts, settled) << "not in the frame of the boot";
    step();
    EXPECT_EQ(posts, settled + 1);
    step(3);
    EXPECT_EQ(posts, settled + 1);
    // The width changes without any notification, so the limiter has to notice it while stepping,
    // and must announce it once rather than in each of the three frames.
    engine::Screen::current().width += 10;
    step(3);
    EXPECT_EQ(posts, settled + 2);
}

}  // namespace
}  // namespace zorbly
