/*
 * Follows pictures made at run time to the place where they are shown or kept: heads and items
 * drawn on a stage, icons in a cache, a death photo, a scrolling backdrop and selfies on a banner.
 * The fixtures assemble small scenes from bare objects and wire the component fields by hand.
 * Where a component reads its fields on waking, its object is kept inactive until they are set.
 * The tests then compare names, transforms and texture pointers, since an equal pointer means that
 * a picture was reused and not drawn again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/CharacterSelectionController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/BackgroundTileAnimator.hpp"
#include "fx/DeathCameraController.hpp"
#include "fx/HeadDisplayRenderer.hpp"
#include "game/GameController.hpp"
#include "support/WorldFixture.hpp"
#include "ui/menus/NoticeComponents.hpp"
#include "ui/panels/ItemIconCache.hpp"
#include "world/terrain/SpecialTerrains.hpp"

namespace zorbly {
namespace {

/// The head stage with a carousel that knows two heads.
class HeadDisplayRendererTest : public testing_support::WorldFixture {
protected:
    HeadDisplayRendererTest() {
        engine::SceneObject& heads = world().createObject("Heads");
        // The templates sit under an inactive parent, so they take no part in the scene
        // themselves; only their clones do.
        heads.setActive(false);
        for (const char* id : {"goodguy_piggy", "goodguy_random"}) {
            engine::SceneObject& head = world().createObject(id, &heads.transform());
            world().createObject("Model", &head.transform());
        }
        engine::SceneObject& carouselObject = world().createObject("Carousel");
        auto& carousel = carouselObject.addComponent<CharacterSelectionController>();
        carousel.headTemplates = {&heads.transform().child(0).sceneObject(),
                                  &heads.transform().child(1).sceneObject()};
        // The random head doubles as the fallback for a pilot without a template of its own.
        carousel.defaultHeadTemplate = carousel.headTemplates[1];

        engine::SceneObject& stage = world().createObject("Stage");
        // Switched off while the camera and the mounts are assigned, so that the renderer finds
        // them when the stage is activated below.
        stage.setActive(false);
        renderer = &stage.addComponent<HeadDisplayRenderer>();
        renderer->headCam =
            &world().createObject("Camera", &stage.transform()).addComponent<engine::Camera>();
        renderer->singleHeadMount = &world().createObject("Mount", &stage.transform());
        renderer->mounts = {renderer->singleHeadMount};
        stage.setActive(true);
    }
    HeadDisplayRenderer* renderer = nullptr;
};

TEST_F(HeadDisplayRendererTest, EveryPilotGoldAndRandomIncludedGetsItsHeadOnTheStage) {
    struct Case {
        const char* id;
        const char* head;
    };
    // Ids are compared without regard to case and with the gold ending set aside, so
    // "GOODGUY_PIGGY_gold" leads to the template "goodguy_piggy".
    const Case cases[] = {
        {"goodguy_piggy", "goodguy_piggy"},
        {"GOODGUY_PIGGY_gold", "goodguy_piggy"},  // gold pilots wear the plain head
        {"goodguy_random", "goodguy_random"},
        {"goodguy_nobody", "goodguy_random"},  // the carousel's default head
    };
    renderer->activateHead(true);
    for (const Case& c : cases) {
        // With true as the second argument the head holds still at iconRotation, as checked below;
        // the spinning test passes false.
        renderer->loadupHead(c.id, true, false);
        ASSERT_NE(renderer->mounted(), nullptr) << c.id;
        // The suffix shows that a copy stands on the stage and the template stays where it was.
        EXPECT_EQ(renderer->mounted()->name(), std::string(c.head) + "(Clone)") << c.id;
        EXPECT_EQ(renderer->mounted()->transform().localEulerAngles(), renderer->iconRotation) << c.id;
        // A frame passes between loads, so that a replaced head is gone before the children of the
        // mount are counted.
        step();
    }
    EXPECT_EQ(renderer->singleHeadMount->transform().childCount(), 1u) << "each load replaces the last";
    EXPECT_TRUE(renderer->headCam->enabled());
    renderer->activateHead(false);
    EXPECT_FALSE(renderer->headCam->enabled());
    EXPECT_FALSE(renderer->singleHeadMount->isActive());
}

TEST_F(HeadDisplayRendererTest, PortraitsAreDrawnOnceAndBoostsNeedTheirCarousel) {
    // The stage was not switched on before, so the drawing has to turn the camera on for itself
    // and off again afterwards.
    engine::RenderTarget* first = renderer->portraitFor("goodguy_piggy");
    ASSERT_NE(first, nullptr);
    // The same pointer for another spelling: portraits are kept under an id that ignores case.
    EXPECT_EQ(renderer->portraitFor("GoodGuy_Piggy"), first);
    EXPECT_NE(renderer->portraitFor("goodguy_random"), first);
    EXPECT_EQ(renderer->headCam->targetTexture.get(), renderer->headSpinTexture.get())
        << "the spinning picture keeps its camera";
    EXPECT_FALSE(renderer->headCam->enabled()) << "switched back off after the portraits";

    EXPECT_FALSE(renderer->loadupItem("item_chainsaw")) << "no boost carousel in the scene";

    // Added after the failed attempt above: the renderer has to find the carousel at the time of
    // the call and may not remember its absence.
    auto& boosts = world().createObject("Boosts").addComponent<VendingItemController>();
    engine::SceneObject& slotObject =
        world().createObject("item_chainsaw", &boosts.sceneObject().transform());
    auto& slot = slotObject.addComponent<CarouselItemSlot>();
    slot.itemIdKey = "item_chainsaw";
    // The geometry is what gets cloned, not the slot around it, hence the expected name
    // "Saw(Clone)".
    slot.geometry = &world().createObject("Saw", &slotObject.transform());
    boosts.allItems = {&slot};
    EXPECT_TRUE(renderer->loadupItem("item_chainsaw"));
    EXPECT_EQ(renderer->mounted()->name(), "Saw(Clone)");
    // Unlike a pilot, an unknown item has no default to fall back on.
    EXPECT_FALSE(renderer->loadupItem("item_unknown"));
}

// Icons for lists are drawn on the head stage once and kept; a forced drawing makes a new one,
// kept only when asked, and the stage is left as it was found.
TEST_F(HeadDisplayRendererTest, IconsAreDrawnOnceAtTheirSizeUnlessForcedAndKeptOnlyWhenStored) {
    // The third argument asks for the icon to be kept and the fourth forces a new drawing. This
    // call does not force, so it draws only because no icon is there yet.
    engine::Texture* piggy = ItemIconCache::IconForItem("goodguy_piggy", false, true, false, 128);
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(piggy->width(), 128);
    EXPECT_EQ(piggy->name(), "ICON_goodguy_piggy");
    EXPECT_EQ(ItemIconCache::IconForItem("goodguy_piggy", false, true, false, 128), piggy);
    // Forced but not kept: the caller gets a new picture, and the next ordinary request still
    // finds the first one.
    engine::Texture* unkept = ItemIconCache::IconForItem("goodguy_piggy", false, false, true, 64);
    ASSERT_NE(unkept, nullptr);
    EXPECT_NE(unkept, piggy);
    EXPECT_EQ(ItemIconCache::IconForItem("goodguy_piggy", false, true, false, 128), piggy);
    // Forced and kept: from now on the new picture is handed out. The old one must stay alive,
    // since callers may still hold it; the comparison of pointers also relies on that, as the
    // address of a freed picture could be used again.
    engine::Texture* redrawn = ItemIconCache::IconForItem("goodguy_piggy", false, true, true, 128);
    EXPECT_NE(redrawn, piggy);
    EXPECT_EQ(ItemIconCache::IconForItem("goodguy_piggy", false, true, false, 128), redrawn);
    EXPECT_EQ(piggy->width(), 128) << "an icon handed out earlier stays usable";
    EXPECT_FALSE(renderer->headCam->enabled());
    EXPECT_EQ(renderer->headCam->targetTexture.get(), renderer->headSpinTexture.get());
}

TEST_F(HeadDisplayRendererTest, AHeadLoadedToSpinTurnsWhileTheStageIsOn) {
    renderer->activateHead(true);
    renderer->loadupHead("goodguy_piggy", false, false);
    step(30);
    // Thirty steps are half a second, so half of the speed per second is the expected angle, give
    // or take one degree.
    EXPECT_NEAR(renderer->mounted()->transform().localEulerAngles().y, renderer->spinSpeed / 2, 1);
}

TEST_F(HeadDisplayRendererTest, TheDeathPhotoPosesThePilotsHeadAndIsAPictureToReadBack) {
    world().createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
    PlayerStore::install(std::make_shared<MapPlayerStore>());
    engine::SceneObject& gameObject = world().createObject("Game");
    // Kept inactive until bootOnStart is cleared, so that the game does not boot on waking; the
    // photo needs no more of it than the key of the current pilot.
    gameObject.setActive(false);
    auto& game = gameObject.addComponent<GameController>();
    game.bootOnStart = false;
    game.currentCharacterKey = "goodguy_piggy";
    gameObject.setActive(true);

    engine::SceneObject& object = world().createObject("Death Camera");
    object.setActive(false);
    auto& photographer = object.addComponent<DeathCameraController>();
    photographer.photoCamera =
        &world().createObject("Lens", &object.transform()).addComponent<engine::Camera>();
    engine::SceneObject& pose =
        world().createObject("Pose", &photographer.photoCamera->sceneObject().transform());
    world().createObject("Player Head", &pose.transform());
    world().createObject("Killer Head", &pose.transform());
    // With a single group there is no choice of pose, so the test can check this very object
    // below.
    photographer.placementGroups = {&pose};
    object.setActive(true);
    step();

    // The pilot's key leads to one of the head templates of the fixture, and a copy of it is
    // posed. It goes on the photo layer, away from the camera used in play.
    photographer.prepareShot();
    ASSERT_NE(photographer.playerHead(), nullptr);
    EXPECT_EQ(photographer.playerHead()->name(), "goodguy_piggy(Clone)");
    EXPECT_EQ(photographer.playerHead()->layer(), photographer.photoLayer)
        << "out of the play camera's sight";
    EXPECT_EQ(photographer.killerHead(), nullptr) << "nobody shot the plane down";
    EXPECT_TRUE(pose.isActive());

    // Only asks for the photo; the picture can be read after the step that completes the frame.
    photographer.takePhotoAtEndOfFrame();
    step();
    EXPECT_TRUE(photographer.hasPhoto());
    ASSERT_NE(photographer.photo(), nullptr);
    EXPECT_EQ(photographer.photo()->width(), photographer.photoSize);
}

class BackgroundTileAnimatorTest : public testing_support::WorldFixture {
protected:
    BackgroundTileAnimatorTest() {
        engine::SceneObject& eye = world().createObject("Eye");
        camera = &eye.addComponent<engine::Camera>();
        // Chosen for easy numbers: at 90 degrees the view is twice as high as it is far away,
        // because the tangent of half the angle is 1, and the aspect of 0.5 makes it half as wide
        // as high.
        camera->farClipPlane = 100;
        camera->fieldOfView = 90;
        camera->setAspect(0.5f);
        engine::SceneObject& quad = world().createObject("Backdrop", &eye.transform());
        // The animator works on the material of this renderer, so both sit on the same object.
        quad.addComponent<engine::MeshRenderer>();
        tiles = &quad.addComponent<BackgroundTileAnimator>();
    }
    // In this vector x and y carry the tiling and w the vertical offset. It is fetched anew on
    // each call, so it shows the state after the latest step.
    engine::Vector4 scroll() {
        return tiles->getComponent<engine::MeshRenderer>()->material().getVector("_MainTex_ST");
    }

    engine::Camera* camera = nullptr;
    BackgroundTileAnimator* tiles = nullptr;
};

TEST_F(BackgroundTileAnimatorTest, ThePictureScrollsAtItsSpeedAndWrapsRound) {
    tiles->ySpeed = 0.25f;
    tiles->tiling = {2, 3};
    step(60);
    EXPECT_NEAR(scroll().w, 0.25f, 1e-3f);
    EXPECT_EQ(scroll().x, 2);
    EXPECT_EQ(scroll().y, 3);
    // Four more seconds at 0.25 add a full 1.0. The sum of 1.25 is wrapped to 0.25, which keeps
    // the offset small however long the game runs.
    step(60 * 4);
    EXPECT_NEAR(scroll().w, 0.25f, 1e-3f) << "five picture heights later it stands where a quarter did";
    tiles->ySpeed = -0.5f;
    step(30);
    // Half a second at -0.5 takes 0.25 away and ends at about 0. Rounding may land just below,
    // which wraps to just under 1, so the last check measures the distance to the nearer end.
    const float w = scroll().w;
    EXPECT_GE(w, 0.0f);
    EXPECT_LT(w, 1.0f);
    EXPECT_NEAR(std::min(w, 1 - w), 0.0f, 1e-3f) << "back where it started, within one turn";
}

TEST_F(BackgroundTileAnimatorTest, ItFillsTheViewJustInsideTheFarPlane) {
    camera->sceneObject().transform().setPosition({1, 2, 3});
    // Called directly, so the result does not depend on a step.
    tiles->placeAndSize();
    const engine::Transform& quad = tiles->sceneObject().transform();
    // The backdrop stands at 95 of the 100 units to the far plane, so that it is not clipped: 3 +
    // 95 = 98. At that distance the view is 190 high and, with the aspect of 0.5, 95 wide.
    EXPECT_NEAR(quad.position().z, 3 + 95, 1e-3f);
    EXPECT_NEAR(quad.localScale().y, 2 * 95, 1e-2f) << "90 degrees of view: twice the distance high";
    EXPECT_NEAR(quad.localScale().x, 95, 1e-2f);
    // A stage that owns backgrounds fits all of them from its root, as the prize machine does.
    camera->sceneObject().transform().setPosition({1, 2, -3});
    // Starts from the camera's object and reaches the backdrop as its child, which moves along to
    // -3 + 95 = 92.
    BackgroundTileAnimator::fitAllIn(camera->sceneObject());
    EXPECT_NEAR(quad.position().z, -3 + 95, 1e-3f);
}

TEST_F(BackgroundTileAnimatorTest, TheSpaceTerrainSetsTheScrollByTheWayTheGroundRuns) {
    auto& space = world().createObject("Terrain").addComponent<SpecialTerrainSpace>();
    // The terrain is given the object and finds the animator on it.
    space.spaceBackground = &tiles->sceneObject();
    space.terrainSpeedChange(true);
    EXPECT_EQ(tiles->ySpeed, space.forwardSpeed);
    space.terrainSpeedChange(false);
    EXPECT_EQ(tiles->ySpeed, space.reverseSpeed);
}

class MiniPolaroidBannerTest : public testing_support::WorldFixture {};

TEST_F(MiniPolaroidBannerTest, ASelfieArrivesByMessageOnAlternateSides) {
    engine::SceneObject& object = world().createObject("MiniPolaroidBanner");
    auto& banner = object.addComponent<MiniPolaroidBanner>();
    banner.renderTextureImageRight =
        &world().createObject("Right", &object.transform()).addComponent<engine::ui::RawImage>();
    banner.renderTextureImageLeft =
        &world().createObject("Left", &object.transform()).addComponent<engine::ui::RawImage>();
    // Makes a small picture and passes its ownership to the content store. The raw pointer is
    // taken before the move, which leaves made empty, and stays valid while the store holds the
    // picture.
    auto picture = [this](const char* path) {
        auto made = std::make_unique<engine::RenderTarget>(8, 8);
        engine::RenderTarget* kept = made.get();
        world().content().add(path, std::move(made));
        return kept;
    };
    engine::RenderTarget* first = picture("test/first");
    engine::RenderTarget* second = picture("test/second");
    object.broadcastMessage("showPolaroid", engine::Value(first));
    object.broadcastMessage("showPolaroid", engine::Value(second));
    // Text instead of a picture. The first selfie went right and the second left, so the right
    // side is next again; had this message counted, showRight would be false and an image would
    // have changed.
    object.broadcastMessage("showPolaroid", engine::Value(std::string("not a picture")));
    EXPECT_EQ(banner.renderTextureImageRight->texture.get(), first);
    EXPECT_EQ(banner.renderTextureImageLeft->texture.get(), second);
    EXPECT_TRUE(banner.showRight) << "a wrong message changes no side";
}

}  // namespace
}  // namespace zorbly
