#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/input/Key.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {
namespace {

struct Shape {
    int width, height;
};

/// The shipped plane flown hard against each side of the window, by the mouse and by the keys, in
/// tall and wide windows: its wings stay on the screen, and it still gets close to the edge.
class EdgeReachTest : public ShippedGame {
protected:
    void SetUp() override {
        playFromHangar();
        if (HasFatalFailure()) return;
        game->player->godMode = true;  // the edges are what is tried here, not the dodging
    }
    MovementTouchControl& flight() { return *world->findObjectOfType<MovementTouchControl>(); }
    void resize(Shape shape) {
        engine::Screen& screen = engine::Screen::current();
        screen.setResolution(shape.width, shape.height, false);
        screen.width = shape.width;
        screen.height = shape.height;
        steps(2);
    }
    /// Where the plane's model shows across the screen, in pixels: its leftmost and rightmost.
    std::pair<float, float> drawnAcross() {
        const engine::Camera& camera = *game->mainCamera;
        std::vector<engine::MeshRenderer*> renderers;
        flight().sceneObject().transform().find("Geometry")->sceneObject().getComponentsInChildren(renderers);
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (const engine::MeshRenderer* renderer : renderers) {
            if (!renderer->isActiveAndEnabled()) continue;
            const engine::Bounds box = renderer->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vector3 e = box.extents;
                const engine::Vector3 offset((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y,
                                             (corner & 4) ? e.z : -e.z);
                const float x = camera.worldToScreenPoint(box.center + offset).x;
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        return {left, right};
    }
    /// The plane's edges after it has flown against one side, the mouse held at the window's edge.
    std::pair<float, float> flyByMouse(bool toRight) {
        const engine::Screen& screen = engine::Screen::current();
        const float y = 0.2f * static_cast<float>(screen.height);
        const float x = toRight ? static_cast<float>(screen.width) - 1 : 0;
        events().mouseMoved({0.5f * static_cast<float>(screen.width), y},
                            {4, 0});  // the hand takes the mouse
        steps(1);
        events().mouseButton(engine::MouseButton::left, true);
        steps(20);
        events().mouseMoved({x, y}, {toRight ? 4.0f : -4.0f, 0});
        steps(150);  // there, and levelled out of its bank
        const auto across = drawnAcross();
        events().mouseButton(engine::MouseButton::left, false);
        steps(2);
        return across;
    }
    std::pair<float, float> flyByKeys(bool toRight) {
        holdKey(toRight ? engine::Key::RightArrow : engine::Key::LeftArrow, 240);
        steps(90);
        return drawnAcross();
    }
};

TEST_F(EdgeReachTest, ThePlaneStaysWhollyOnTheScreenAndGetsCloseToEachSide) {
    const Shape shapes[] = {{540, 960}, {375, 812}, {900, 600}, {1920, 1080}};
    for (const Shape shape : shapes) {
        resize(shape);
        const auto w = static_cast<float>(shape.width);
        for (const bool byKeys : {false, true})
            for (const bool toRight : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << shape.width << "x" << shape.height << (byKeys ? " keys " : " mouse ")
                             << (toRight ? "right" : "left"));
                const auto [left, right] = byKeys ? flyByKeys(toRight) : flyByMouse(toRight);
                std::printf("[ EDGE ] %dx%d %s %s: the plane from %.0f to %.0f px\n", shape.width,
                            shape.height, byKeys ? "keys" : "mouse", toRight ? "right" : "left", left, right);
                EXPECT_GE(left, -1.0f) << "a wing leaves the screen";
                EXPECT_LE(right, w + 1) << "a wing leaves the screen";
                // Close: the wingtip within 4 % of the width of the edge it flew to.
                if (toRight)
                    EXPECT_GE(right, 0.96f * w) << "the plane stops short of the edge";
                else
                    EXPECT_LE(left, 0.04f * w) << "the plane stops short of the edge";
            }
    }
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
