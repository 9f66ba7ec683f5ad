/*
 * Runs the mystery box through a scene of ten dots and checks what happens to the points of a
 * finished game. The stored points are loaded when the panel moves in, the current score is added
 * when the machine starts, and stepping the world lets the fill play out. One test overfills the
 * box and follows the remainder and the safe; the other stops part way and looks at the dots.
 */
#include <gtest/gtest.h>

#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/mystery/MysteryBoxController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class MysteryBoxTest : public testing_support::WorldFixture {
protected:
    MysteryBoxTest() {
        world().createObject("Random").addComponent<DeterministicController>();
        world().createObject("Economy").addComponent<EconomyController>().bootstrap();
        // A single row makes the goal certain: each draw from this table gives 5000, even for a
        // value above the threshold of 1000, which falls back to the largest chunk.
        LootDropTableController::instance().addChunkedLootEntry(MysteryBoxController::goalTable, 1000, "5000",
                                                                1);
        auto& holder = world().createObject("Dots");
        for (int i = 0; i < 10; ++i) {
            auto& dot = world().createObject("Dot", &holder.transform());
            dot.transform().setLocalPosition({static_cast<float>(i), 0, 0});
            dot.addComponent<engine::ui::Image>();
        }
        box = &world().createObject("Box").addComponent<MysteryBoxController>();
        // The holder and the curve are set by hand, and have to be in place before
        // panelWillMoveIn() and startMachine() run.
        box->dotsHolder = &holder;
        box->boxMoveTimeCurve = engine::AnimationCurve::linear(0, 0.5f, 1, 1);
    }
    int lit() const {
        int count = 0;
        // A dot counts as lit when its colour equals the box's completed colour exactly, so a dot
        // still fading would not count.
        for (const auto& dot : box->dots) count += dot->color == box->completedColor;
        return count;
    }
    MysteryBoxController* box = nullptr;
};

// The scene has no menu hub here: the safe still opens 2 s after the box is full.
TEST_F(MysteryBoxTest, AFullBoxOpensAndCarriesTheRestIntoTheNext) {
    auto& safe = world().createObject("Safe").addComponent<QuestGiftDisplay>();
    safe.theCamera = &world().createObject("Safe Camera").addComponent<engine::Camera>();
    EconomyController::setPlayerStringForKey(MysteryBoxController::storedPointsKey, "4000");
    box->panelWillMoveIn();
    EXPECT_EQ(box->currentPoints, 4000);
    EXPECT_EQ(box->unlockPoints, 5000);
    // 4000 stored and 1800 scored make 5800. The box takes 5000, the counter goes up by one and
    // 800 starts the next box.
    EconomyController::setCurrentScore(1800);
    box->startMachine();
    step(90);
    EXPECT_EQ(EconomyController::playerStringForKey(MysteryBoxController::storedPointsKey), "800");
    EXPECT_EQ(EconomyController::playerIntForKey(box->counterKey), 1);
    EXPECT_EQ(box->currentPoints, 800);
    step(60);
    // The two checks bracket the opening: the safe is still closed after 150 steps in all and open
    // after 240.
    EXPECT_FALSE(safe.theCamera->sceneObject().isActive()) << "the safe waits for the unlock banner";
    step(90);
    EXPECT_TRUE(safe.theCamera->sceneObject().isActive()) << "the safe did not open";
}

TEST_F(MysteryBoxTest, APartFillKeepsItsPointsAndLightsTheDotsReached) {
    box->panelWillMoveIn();
    EXPECT_EQ(box->currentPoints, 0) << "a first launch starts empty";
    EconomyController::setCurrentScore(1800);
    box->startMachine();
    step(90);
    EXPECT_EQ(EconomyController::playerStringForKey(MysteryBoxController::storedPointsKey), "1800");
    // 1800 of 5000 is 0.36, so the box is not full: the points are stored whole and the counter
    // does not move.
    EXPECT_EQ(EconomyController::playerIntForKey(box->counterKey), 0);
    EXPECT_EQ(lit(), 4) << "at 0.36 of ten dots, dots 0 to 3";
}

}  // namespace
}  // namespace zorbly
