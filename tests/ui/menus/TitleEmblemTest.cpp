/*
 * Measures the title emblem and the counters, labels and button row around it on the running
 * game's hangar screen, and fails where the emblem overlaps one of them. The emblem is a 3D model,
 * so its bounds are projected through the logo's own camera, while the interface parts give their
 * rectangle corners. Both become a Box in the same screen pixels, which is what makes them
 * comparable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "game/boot/LogoMover.hpp"

namespace zorbly {
namespace {

/// The title emblem stands at the top of the hangar clear of every counter and label there.
class TitleEmblemTest : public ShippedGame {
protected:
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at 100 is
    // clear of one starting at 100.
    struct Box {
        float left, bottom, right, top;
        bool overlaps(const Box& o) const {
            return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
        }
    };

    /// The emblem on the screen, in pixels from the bottom left; none when it is not drawn.
    std::optional<Box> emblem() {
        auto* mover = world->findObjectOfType<LogoMover>();
        if (!mover || !mover->geometry || !mover->geometry->isActiveInHierarchy() || !mover->myCamera ||
            !mover->myCamera->isActiveAndEnabled())
            return std::nullopt;
        const auto* model = mover->geometry->getComponent<engine::MeshRenderer>();
        const engine::Bounds b = model->bounds();
        // Starts inside out, so the first corner projected replaces all four sides.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        // The three lowest bits of i choose the larger or smaller x, y and z: 5 takes the largest
        // x, the smallest y and the largest z. All eight corners are needed, as any of them may
        // end up outermost once the camera has projected them.
        for (int i = 0; i < 8; ++i) {
            const engine::Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                                         i & 4 ? b.max().z : b.min().z);
            const engine::Vector3 p = mover->myCamera->worldToScreenPoint(corner);
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        }
        return box;
    }

    // Corner 0 is the bottom left and corner 2 the top right, which is enough for a rectangle that
    // is not rotated.
    Box boxOf(const std::string& path) {
        const auto corners = find(path).getComponent<engine::ui::RectTransform>()->worldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};

TEST_F(TitleEmblemTest, ItKeepsClearOfTheCountersAndTheBestScore) {
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    steps(120);
    const auto drawn = emblem();
    // Without an emblem there is no box to compare, so the test stops here instead of reading an
    // empty optional.
    ASSERT_TRUE(drawn) << "no emblem over the hangar";
    for (const char* path : {"/Menus/Play/TopScorePanel/Best", "/Menus/Screens/TicketsPanel/Amount",
                             "/Menus/Screens/TicketsPanel/Shop", "/Menus/Screens/CoinsPanel/Amount",
                             "/Menus/Play/FitoutTopButtons/Row"}) {
        const Box other = boxOf(path);
        EXPECT_FALSE(drawn->overlaps(other))
            << path << " spans " << other.left << ".." << other.right << " by " << other.bottom << ".."
            << other.top << "; the emblem " << drawn->left << ".." << drawn->right << " by " << drawn->bottom
            << ".." << drawn->top;
    }
}

}  // namespace
}  // namespace zorbly
