/*
 * Starts a real run of the game and compares, in screen pixels, the places where enemies hold with
 * what is drawn over them. Zone points are projected through the game's main camera and interface
 * rectangles are read from their world corners, so both become boxes in the same coordinates. The
 * run must have begun and its panels settled before anything is measured, since the boxes are
 * snapshots of one moment. One test takes the images in the upper half of the screen, the other
 * brings in the tutorial banners one after another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "player/MovementTouchControl.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "world/zones/ZoneController.hpp"

namespace zorbly {
namespace {

// Boxes that only touch do not overlap, because the comparisons are strict: one that ends at 100
// is clear of one that begins at 100.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;  // screen pixels from the bottom left
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Walks from the object up to its root, putting each parent's name in front. The result has no
// leading slash and serves to name the image in a failure message.
std::string pathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->sceneObject().name() + "/" + path;
    return path;
}

/// Nothing that the player must dodge hides under the head-up display: in play, the rows where
/// enemies hold stand clear of everything drawn over the top of the screen.
class HudClearanceTest : public ShippedGame {
protected:
    void startRun() {
        ASSERT_TRUE(game && game->hasBooted) << errors();
        // The reward is dealt with before the Play button is pressed, and the wait after it needs
        // both an active player and a closed hangar.
        claimTheDailyReward();
        ASSERT_TRUE(press(Hands::mouse, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
        steps(180);  // the run's panels are in
    }
    /// What the screen shows over its top half in play.
    std::vector<std::pair<Box, std::string>> headUpDisplay() {
        const engine::Screen& screen = engine::Screen::current();
        std::vector<engine::ui::Image*> images;
        world->findObjectsOfType(images);
        std::vector<std::pair<Box, std::string>> shown;
        for (engine::ui::Image* image : images) {
            // An image fainter than a tenth counts as not drawn. Only its own colour is looked at
            // here.
            if (!image->isActiveAndEnabled() || image->color.a < 0.1f) continue;
            const auto corners =
                image->sceneObject().getComponent<engine::ui::RectTransform>()->worldCorners();
            // Starts as a single point at the first corner and grows to take in the others, so the
            // order of the corners does not matter and a turned rectangle gets its upright bounds.
            Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
            for (const engine::Vector3& c : corners) {
                box.left = std::min(box.left, c.x), box.right = std::max(box.right, c.x);
                box.bottom = std::min(box.bottom, c.y), box.top = std::max(box.top, c.y);
            }
            const auto h = static_cast<float>(screen.height), w = static_cast<float>(screen.width);
            const bool onScreen = box.right > 0 && box.left < w && box.top > 0 && box.bottom < h;
            // Anything above nine tenths of the screen in both directions is left out; such an
            // image would overlap every row and say nothing about clearance.
            const bool wholeScreen = box.right - box.left > 0.9f * w && box.top - box.bottom > 0.9f * h;
            // The lower edge decides: on a screen 1000 pixels high an image from 520 to 600
            // counts, while one from 480 to 900 reaches below the middle and does not.
            if (onScreen && !wholeScreen && box.bottom > 0.5f * h)
                shown.emplace_back(box, pathOf(image->sceneObject()));
        }
        return shown;
    }
    /// Where an enemy holding at the zone shows: its body reaches this far round the point.
    Box enemyAt(const engine::SceneObject& zone) {
        constexpr float reach = 0.7f;  // world units, half an ordinary enemy's width and depth
        const engine::Camera& camera = *game->mainCamera;
        const engine::Vector3 p = zone.transform().position();
        // The two opposite corners of a square 1.4 units wide, level with the zone's point, are
        // projected. Depth in the world becomes height on the screen.
        const engine::Vector3 a = camera.worldToScreenPoint(p + engine::Vector3{-reach, 0, -reach});
        const engine::Vector3 b = camera.worldToScreenPoint(p + engine::Vector3{reach, 0, reach});
        // Sorted by min and max, so the box stays valid whichever way the camera turns the two
        // corners. overlaps() relies on left < right and bottom < top.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
};

TEST_F(HudClearanceTest, TheRowsWhereEnemiesHoldStandClearOfTheHeadUpDisplay) {
    startRun();
    const auto* zones = world->findObjectOfType<ZoneController>();
    ASSERT_NE(zones, nullptr);
    // Taken once for all zones, after startRun has let the panels come in.
    const auto hud = headUpDisplay();
    ASSERT_FALSE(hud.empty()) << "the top row shows";
    // The second condition keeps the loop within the list should it hold fewer than 14 zones.
    for (std::size_t i = 0; i < 14 && i < zones->zones.size(); ++i) {  // the boss's two points are its own
        const engine::SceneObject& zone = *zones->zones[i];
        const Box enemy = enemyAt(zone);
        for (const auto& [box, path] : hud)
            EXPECT_FALSE(enemy.overlaps(box))
                << zone.name() << " (" << enemy.bottom << " to " << enemy.top << ") lies under " << path
                << " (" << box.bottom << " to " << box.top << ")";
    }
    EXPECT_TRUE(errors().empty()) << errors();
}

// The tutorial's banners stand over the first flight: they hide no row where an enemy holds.
TEST_F(HudClearanceTest, TheTutorialsBannersStandClearOfTheRowsWhereEnemiesHold) {
    startRun();
    const auto* zones = world->findObjectOfType<ZoneController>();
    ASSERT_NE(zones, nullptr);
    // Each banner is moved in, given 40 frames to arrive, measured, and moved out with 40 more, so
    // the next one is not measured while this one is still leaving.
    for (const char* banner : {"TutorialBannerDrag", "TutorialBannerLift", "TutorialBannerGift"}) {
        panels().moveInPanelWithName(banner, 0);
        steps(40);
        // Measures the Banner child, not the panel around it, whose own rectangle may be larger
        // than the strip that is seen.
        const auto corners = find(std::string("/Menus/Screens/") + banner + "/Banner")
                                 .getComponent<engine::ui::RectTransform>()
                                 ->worldCorners();
        Box strip{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const engine::Vector3& c : corners) {
            strip.left = std::min(strip.left, c.x), strip.right = std::max(strip.right, c.x);
            strip.bottom = std::min(strip.bottom, c.y), strip.top = std::max(strip.top, c.y);
        }
        for (std::size_t i = 0; i < 14 && i < zones->zones.size(); ++i) {
            const Box enemy = enemyAt(*zones->zones[i]);
            EXPECT_FALSE(enemy.overlaps(strip))
                << banner << " (" << strip.bottom << " to " << strip.top << ") hides "
                << zones->zones[i]->name() << " (" << enemy.bottom << " to " << enemy.top << ")";
        }
        panels().moveOutPanelWithName(banner);
        steps(40);
    }
    // Clear boxes are not enough: an error reported along the way fails the test too.
    EXPECT_TRUE(errors().empty()) << errors();
}

}  // namespace
}  // namespace zorbly
