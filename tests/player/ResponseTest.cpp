#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"

namespace zorbly {
namespace {

/// The shipped plane answers the hand: held down and steered directly, it covers nine tenths of a
/// sudden move of the mouse within 0.15 s (nine frames), whichever way the mouse jumps.
class ResponseTest : public ShippedGame {
protected:
    void SetUp() override {
        playFromHangar();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(flight().relativeControlMode) << "direct steering is the default";
        steps(30);
    }
    MovementTouchControl& flight() { return *world->findObjectOfType<MovementTouchControl>(); }
    engine::Vector3 plane() { return flight().sceneObject().transform().position(); }
    engine::Vector2 at(engine::Vector2 fraction) {
        const engine::Screen& screen = engine::Screen::current();
        return {fraction.x * static_cast<float>(screen.width),
                fraction.y * static_cast<float>(screen.height)};
    }
    /// Frames from a jump of the held mouse until the plane is within a tenth of the way it
    /// flies, on the play plane; the way itself is where it comes to rest a second later.
    int framesToCover90(engine::Vector2 from, engine::Vector2 to, float& way) {
        events().mouseMoved(from, {});
        steps(60);
        const engine::Vector3 start = plane();
        events().mouseMoved(to, to - from);
        std::vector<engine::Vector3> path;
        for (int frame = 0; frame < 60; ++frame) {
            steps(1);
            path.push_back(plane());
        }
        auto flat = [](engine::Vector3 a, engine::Vector3 b) {
            return engine::Vector2(a.x - b.x, a.z - b.z).magnitude();
        };
        way = flat(path.back(), start);
        for (std::size_t frame = 0; frame < path.size(); ++frame)
            if (flat(path.back(), path[frame]) <= 0.1f * way) return static_cast<int>(frame) + 1;
        return 61;
    }
};

TEST_F(ResponseTest, ThePlaneCoversNineTenthsOfASuddenMoveWithinASixthOfASecond) {
    struct Jump {
        const char* name;
        engine::Vector2 from, to;  // fractions of the screen, from the bottom left
    };
    const Jump jumps[] = {
        {"sideways", {0.35f, 0.2f}, {0.65f, 0.2f}},
        {"back", {0.65f, 0.2f}, {0.35f, 0.2f}},
        {"up", {0.5f, 0.1f}, {0.5f, 0.35f}},
        {"down and across", {0.6f, 0.35f}, {0.3f, 0.12f}},
    };
    events().mouseMoved(at(jumps[0].from), {});
    steps(1);
    events().mouseButton(engine::MouseButton::left, true);
    steps(2);
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.name);
        float way = 0;
        const int frames = framesToCover90(at(jump.from), at(jump.to), way);
        std::printf("[ RESPONSE ] %s: 90 %% of %.2f units in %d frames (%.3f s)\n", jump.name, way, frames,
                    frames / 60.0);
        EXPECT_GT(way, 1.0f) << "the plane hardly moved";
        EXPECT_LE(frames, 9);
        ASSERT_FALSE(game->player->isDead) << "the plane was shot down while steering";
    }
    events().mouseButton(engine::MouseButton::left, false);
    steps(2);
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
