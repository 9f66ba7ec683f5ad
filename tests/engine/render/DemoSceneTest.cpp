// The demo scene from content, drawn as the program draws it: lit models, shadows and particles.
// With ZORBLY_SCREENSHOTS set to a folder, the frames are also written there as PNG files.
#include <cstdlib>
#include <fstream>

#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderFixture.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/Transform.hpp"

using namespace engine;

namespace {
class DemoSceneTest : public rendertest::PixelFixture {
protected:
    DemoSceneTest() {
        // The loaders come before the scene, whose assets need them in order to load.
        addRenderLoaders(world().content());
        addAudioLoaders(world().content());
        world().loadScene("engine/demo/scene");
    }

    // Each call moves the world on by 30 steps, so a second size shows a later moment of the
    // scene.
    Image frameAt(int width, int height) {
        screen().width = width;
        screen().height = height;
        for (int i = 0; i < 30; ++i) world().step();  // let the exhaust and the sparks get going
        Image frame = drawFrame();
        // A 540 x 960 frame becomes demo-540x960.png. The folder must exist already: the stream
        // does not create it, and a failed write goes unreported.
        if (const char* folder = std::getenv("ZORBLY_SCREENSHOTS")) {
            std::ofstream(std::string(folder) + "/demo-" + std::to_string(width) + "x" +
                              std::to_string(height) + ".png",
                          std::ios::binary)
                << encodePng(frame);
        }
        return frame;
    }

    // Runs from 0 to 765 and leaves alpha out.
    static int brightness(Color32 c) { return c.r + c.g + c.b; }
};
}  // namespace

TEST_F(DemoSceneTest, TheContentLoadsWhole) {
    // Checked first, as loading can log an error and still carry on.
    EXPECT_EQ(world().log().count(LogKind::error) + world().log().count(LogKind::exception), 0u);
    for (std::string model : {"ship", "drone", "tree", "rock", "ground"})
        EXPECT_FALSE(world().content().asset<Mesh>("engine/demo/" + model).triangles().empty()) << model;
    ASSERT_NE(world().find("Ship"), nullptr);
    EXPECT_GT(world().find("Ship")->getComponent<MeshRenderer>()->bounds().size().x, 1);
}

TEST_F(DemoSceneTest, TheShipShowsAndItsShadowFallsWhereTheKeyLightThrowsIt) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1920, 1080}}) {
        const Image shadowed = frameAt(width, height);
        renderer().shadows.enabled = false;
        // Drawn without another step, so the two frames show the same pose and differ only in the
        // shadows.
        const Image bare = drawFrame();
        renderer().shadows.enabled = true;
        const Camera& camera = *Camera::main();
        const Vector3 ship = world().find("Ship")->getComponent<MeshRenderer>()->bounds().center;
        const Vector3 light = world().find("Key Light")->getComponent<Light>()->towardsLight();
        const Vector3 onShip = camera.worldToScreenPoint(ship);
        // Goes from the ship away from the light until the height is 0. With the ship at height 4
        // and the light towards (0.6, 0.8, 0), the factor is 5 and the shadow falls 3 to the side.
        const Vector3 fallsAt = camera.worldToScreenPoint(ship - light * (ship.y / light.y));
        EXPECT_EQ(at(shadowed, static_cast<int>(onShip.x), static_cast<int>(onShip.y)).b > 150, true)
            << width;
        // Where the two frames differ, the shadowed one is darker, around where the ship's shadow falls.
        double sumX = 0, sumY = 0, darker = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int drop = brightness(at(bare, x, y)) - brightness(at(shadowed, x, y));
                // 30 of 765 is about ten steps in each channel; smaller drops are ignored.
                if (drop < 30) continue;
                const Vector3 p(static_cast<float>(x), static_cast<float>(y), 0);
                // Leaves out shadows further than a quarter of the height from the expected place,
                // as other models may cast them.
                if ((p - Vector3(fallsAt.x, fallsAt.y, 0)).magnitude() > height / 4.0f) continue;
                sumX += x, sumY += y, ++darker;
            }
        // At least half a per cent of the frame, 2592 pixels at 540 x 960. It also keeps the
        // divisions below from dividing by zero.
        ASSERT_GT(darker, width * height / 200) << width;
        // The mean position of the darkened pixels is the shadow's centre; it may be off by a
        // twelfth of the height, 80 pixels at 960.
        EXPECT_NEAR(sumX / darker, fallsAt.x, height / 12.0) << width;
        EXPECT_NEAR(sumY / darker, fallsAt.y, height / 12.0) << width;
    }
}

TEST_F(DemoSceneTest, TheParticlesAreAliveAndDrawn) {
    // Gives the emitter half a second or so to fill before its particles are counted.
    for (int i = 0; i < 30; ++i) world().step();
    ParticleSystem* exhaust = world().find("Ship/Exhaust")->getComponent<ParticleSystem>();
    ASSERT_NE(exhaust, nullptr);
    EXPECT_GT(exhaust->particleCount(), 5);
    drawFrame();
    EXPECT_GT(renderer().statistics().drawCalls, 3);
}
