#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "game/ShippedGame.hpp"

namespace zorbly {
namespace {

/// The claw machines' stage: nothing held in a cabinet, or set on its front, drops a shadow, which
/// would fall through the cabinet onto the floor beside it as a stray dark streak.
class PrizeStageShadowTest : public ShippedGame {};

TEST_F(PrizeStageShadowTest, NothingInsideACabinetCastsAShadow) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    steps(60);
    for (const char* button : {"Prizes", "GoldPrizes"}) {
        SCOPED_TRACE(button);
        stepUntil([this] { return inHangar(); }, 300);
        steps(30);
        click(find(std::string("/Menus/Play/FitoutBottomButtons/Row/") + button));
        steps(240);
        std::vector<engine::MeshRenderer*> renderers;
        world->findObjectsOfType(renderers);
        std::vector<engine::Bounds> cabinets;
        for (const engine::MeshRenderer* renderer : renderers)
            if (renderer->isActiveAndEnabled() && renderer->sceneObject().name() == "Cabinet")
                cabinets.push_back(renderer->bounds());
        ASSERT_FALSE(cabinets.empty());
        int seen = 0;
        for (const engine::MeshRenderer* renderer : renderers) {
            if (!renderer->isActiveAndEnabled() || renderer->sceneObject().name() == "Cabinet") continue;
            const engine::Bounds own = renderer->bounds();
            for (const engine::Bounds& cabinet : cabinets)
                if (cabinet.contains(own.center)) {
                    ++seen;
                    EXPECT_FALSE(renderer->castShadows) << renderer->sceneObject().name();
                }
        }
        EXPECT_GT(seen, 7) << "the prizes, the claw and the buttons";
        back(Hands::mouse);
    }
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
