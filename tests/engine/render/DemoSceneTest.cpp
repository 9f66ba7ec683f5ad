// The demo scene from content, drawn as the program draws it: lit models, shadows and particles.
// With ZORBLY_SCREENSHOTS set to a folder, the frames are also written there as PNG files.
#include <cstdlib>
#include <fstream>

#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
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
        addRenderLoaders(world().content());
        addAudioLoaders(world().content());
        world().loadScene("engine/demo/scene");
    }

    Image frameAt(int width, int height) {
        screen().width = width;
        screen().height = height;
        for (int i = 0; i < 30; ++i) world().step();  // let the exhaust and the sparks get going
        Image frame = drawFrame();
        if (const char* folder = std::getenv("ZORBLY_SCREENSHOTS")) {
            std::ofstream(std::string(folder) + "/demo-" + std::to_string(width) + "x" +
                              std::to_string(height) + ".png",
                          std::ios::binary)
                << encodePng(frame);
        }
        return frame;
    }

    static int brightness(Color32 c) { return c.r + c.g + c.b; }
};
}  // namespace

TEST_F(DemoSceneTest, TheContentLoadsWhole) {
    EXPECT_EQ(world().content().checkAll(), std::vector<std::string>{});
    ASSERT_NE(world().find("Ship"), nullptr);
    EXPECT_GT(world().find("Ship")->getComponent<MeshRenderer>()->bounds().size().x, 1);
}

TEST_F(DemoSceneTest, TheShipIsLitFromTheKeySideAndCastsAShadow) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1920, 1080}}) {
        const Image frame = frameAt(width, height);
        const Camera& camera = *Camera::main();
        const Vector3 ship = world().find("Ship")->transform().position();
        const Vector3 onShip = camera.worldToScreenPoint(ship + Vector3(0, 0.2f, 0));
        const Vector3 shadow = camera.worldToScreenPoint({ship.x + 1, 0, ship.z});  // beside the hull, under a wing
        const Vector3 bareGround = camera.worldToScreenPoint({ship.x + 2.8f, 0, ship.z - 2.5f});
        auto pixel = [&](Vector3 p) { return at(frame, static_cast<int>(p.x), static_cast<int>(p.y)); };
        EXPECT_NE(pixel(onShip), pixel(bareGround)) << width;
        EXPECT_LT(brightness(pixel(shadow)), brightness(pixel(bareGround)) - 20) << width;
    }
}

TEST_F(DemoSceneTest, TheParticlesAreAliveAndDrawn) {
    for (int i = 0; i < 30; ++i) world().step();
    ParticleSystem* exhaust = world().find("Ship/Exhaust")->getComponent<ParticleSystem>();
    ASSERT_NE(exhaust, nullptr);
    EXPECT_GT(exhaust->particleCount(), 5);
    drawFrame();
    EXPECT_GT(renderer().statistics().drawCalls, 3);
}
