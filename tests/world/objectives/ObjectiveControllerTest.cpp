/*
 * Drives the objective controller through notifications and direct calls, and watches score, play
 * state and the completed and failed announcements. The fixture sets up the controller, marks the
 * player as active and counts both announcements in completed and failed. A test then creates an
 * Objective, starts it and posts the events that feed it. Spawning and escort tests also advance
 * the world, because their results depend on elapsed time.
 */
#include "world/objectives/ObjectiveController.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "economy/PlayerStore.hpp"
#include "engine/assets/Content.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "world/factory/ObjectFactory.hpp"
#include "world/followers/MovementTransformFollower.hpp"
#include "world/objectives/ObjectiveGoal.hpp"
#include "world/pools/ComponentObjectPool.hpp"
#include "world/support/MoverFixture.hpp"

namespace zorbly {
namespace {

class ObjectiveControllerTest : public MoverFixture {
protected:
    ObjectiveControllerTest() {
        world().createObject("Streams").addComponent<DeterministicController>();
        controller = &world().createObject("Objectives").addComponent<ObjectiveController>();
        controller->bootstrap();
        // Scores are dropped while the player is inactive, so without this line the counting tests
        // would stay at 0.
        game->playerIsActive = true;
        auto& hub = Tarnwick::NotificationServer::instance();
        hub.addObserver(controller->objectRef(), Objective::OBJECTIVE_COMPLETE_NOTIFICATION,
                        [this] { ++completed; });
        hub.addObserver(controller->objectRef(), Objective::OBJECTIVE_FAILED_NOTIFICATION,
                        [this] { ++failed; });
    }
    Objective& objective(Objective::ScoringType kind, int goal) {
        auto made = std::make_unique<Objective>();
        made->scoringType = kind;
        made->goalScore = goal;
        Objective& kept = *made;
        // The content store takes ownership, but the Objective itself does not move, so the
        // reference taken before stays valid. The running number gives each one its own path.
        world().content().add("objectives/test" + std::to_string(++count_), std::move(made));
        return kept;
    }
    // The payload is empty unless given; the collectable tests pass the collectable's number in
    // it.
    static void post(std::string_view name, const engine::Value& object = {}) {
        Tarnwick::NotificationServer::instance().postNotification(name, object);
    }
    ObjectiveController* controller = nullptr;
    int completed = 0;
    int failed = 0;

private:
    int count_ = 0;
};

TEST_F(ObjectiveControllerTest, EachCountedKindIsWonByItsOwnNotificationOnly) {
    struct Case {
        Objective::ScoringType kind;
        const char* feed;
    };
    for (Case c : {Case{Objective::ScoringType::Kills, "EnemyWasDestroyedNotification"},
                   Case{Objective::ScoringType::Coins, "CoinWasPickedUpNotification"},
                   Case{Objective::ScoringType::Bounces, "BallDidBounce"},
                   Case{Objective::ScoringType::EscortSeconds, "EscortScoreDidIncrement"},
                   Case{Objective::ScoringType::DefeatWave, "QuestCompleted"}}) {
        // The observers add to the same counter throughout the loop, so it is reset for each kind.
        completed = 0;
        Objective& o = objective(c.kind, 3);
        controller->StartNewObjective(o);
        post("SomethingElseHappened");
        // Posts an event that belongs to a different kind: coins for the kill objective, a kill
        // for the others. The exact score of 3 below shows that neither stray event was counted.
        post(c.kind == Objective::ScoringType::Kills ? "CoinWasPickedUpNotification"
                                                     : "EnemyWasDestroyedNotification");
        for (int i = 0; i < 3; ++i) post(c.feed);
        EXPECT_EQ(controller->objectiveCurrentScore, 3) << c.feed;
        EXPECT_EQ(completed, 1) << c.feed;
        EXPECT_EQ(controller->playState, ObjectivePlayState::Completed) << c.feed;
        EXPECT_TRUE(PlayerStore::current().boolForKey(o.completedStateKey()));
        // Ends the completed objective so that the next kind starts from a clean state; the play
        // state has to be read before this.
        controller->EndObjective();
    }
}

TEST_F(ObjectiveControllerTest, ACompletedObjectiveStaysCompleted) {
    controller->StartNewObjective(objective(Objective::ScoringType::Kills, 1));
    post("EnemyWasDestroyedNotification");
    post("EnemyWasDestroyedNotification");
    // Failing after completion must change nothing: completion is final, although the second kill
    // above still raised the score to 2.
    controller->FailObjective();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(controller->playState, ObjectivePlayState::Completed);
    EXPECT_EQ(controller->objectiveCurrentScore, 2);  // the score still counts
}

TEST_F(ObjectiveControllerTest, ScoresOutsideARunAreDropped) {
    controller->StartNewObjective(objective(Objective::ScoringType::Coins, 1));
    game->playerIsActive = false;
    post("CoinWasPickedUpNotification");
    EXPECT_EQ(controller->objectiveCurrentScore, 0);
}

TEST_F(ObjectiveControllerTest, ABounceObjectiveIsLostWhenTheBallDrops) {
    controller->StartNewObjective(objective(Objective::ScoringType::Bounces, 5));
    post("BallDidBounce");
    post("BallWasDropped");
    EXPECT_EQ(failed, 1);
    // One bounce was counted before the drop, so these four would bring the score to the goal, 1 +
    // 4 = 5. The earlier failure must still rule out a completion.
    post("BallDidBounce");
    post("BallDidBounce");
    post("BallDidBounce");
    post("BallDidBounce");
    EXPECT_EQ(completed, 0);  // no completion after a failure
}

TEST_F(ObjectiveControllerTest, CollectablesOutOfOrderFailAndMissesFailOnlyWhenAsked) {
    Objective& inOrder = objective(Objective::ScoringType::Collectables, 5);
    inOrder.collectInOrder = true;
    controller->StartNewObjective(inOrder);
    post("GotObjectiveCollectable", 1);
    // After number 1 the next in order is 2, so 3 fails the objective. It is scored all the same,
    // which is why the score ends at 2.
    post("GotObjectiveCollectable", 3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(controller->objectiveCurrentScore, 2);

    Objective& misses = objective(Objective::ScoringType::Collectables, 2);
    controller->StartNewObjective(misses);
    controller->MissedGoalObject();
    EXPECT_EQ(failed, 1);
    // The flag is changed while the objective is running, so the controller has to read it at the
    // moment of the miss. failed goes from 1, left by the first half of the test, to 2.
    misses.failOnMiss = true;
    controller->MissedGoalObject();
    EXPECT_EQ(failed, 2);
}

TEST_F(ObjectiveControllerTest, GoalObjectsComeAtTheirSpawnTimes) {
    engine::SceneObject& goalTemplate = world().createTemplate("Goal");
    goalTemplate.addComponent<ObjectiveGoal>();
    Objective& o = objective(Objective::ScoringType::Collectables, 10);
    o.scoreObject = &goalTemplate;
    // Equal limits take the chance out of the spawn time: every interval is exactly 5 s, 300
    // frames.
    o.minSpawnTime = o.maxSpawnTime = 5;
    controller->StartNewObjective(o);
    // 298 frames are just short of the spawn and 302 just past it. The 600 paused frames would be
    // enough for two more goals, so an unchanged count shows that the timer stands still; another
    // 302 running frames then bring the second.
    step(5 * 60 - 2);
    EXPECT_EQ(controller->goalObjectCount, 0);
    step(4);
    EXPECT_EQ(controller->goalObjectCount, 1);
    game->gameIsPaused = true;
    step(10 * 60);
    EXPECT_EQ(controller->goalObjectCount, 1);
    game->gameIsPaused = false;
    step(5 * 60 + 2);
    EXPECT_EQ(controller->goalObjectCount, 2);
    controller->EndObjective();
    // Ending the objective must also hand back the goal objects it has lent out.
    EXPECT_TRUE(factory->objectPool().activeItems().empty());
}

TEST_F(ObjectiveControllerTest, TheEscortScoresEverySecondAndItsShieldTakesTheFirstHit) {
    engine::SceneObject& escortTemplate = world().createTemplate("Escort");
    escortTemplate.addComponent<MovementTransformFollower>();
    escortTemplate.addComponent<ObjectiveEscorted>();
    Objective& o = objective(Objective::ScoringType::EscortSeconds, 100);
    o.scoreObject = &escortTemplate;
    controller->StartNewObjective(o);
    std::vector<ObjectiveEscorted*> escorts;
    world().findObjectsOfType(escorts);
    ASSERT_EQ(escorts.size(), 1u);
    ObjectiveEscorted& escort = *escorts[0];
    // 122 frames are a little over 2 s, which gives two points. The goal of 100 is far away, so
    // scoring cannot complete the objective during the test.
    step(2 * 60 + 2);
    EXPECT_EQ(controller->objectiveCurrentScore, 2);

    auto& rock = world().createObject("Rock").addComponent<engine::BoxCollider>();
    // The hits are delivered by calling the handler, with no physics involved. The first takes the
    // shield; the second comes in the same frame, so the grace period swallows it.
    escort.onTriggerEnter(rock);
    escort.onTriggerEnter(rock);  // within the grace period
    EXPECT_FALSE(escort.shieldActive);
    EXPECT_EQ(failed, 0);
    game->playerIsActive = false;  // the player has died: hits no longer count
    // Half a second lets the grace period run out. The next hit is then ignored because the player
    // is inactive, and the same hit fails the objective as soon as the player is active again.
    step(30);
    escort.onTriggerEnter(rock);
    EXPECT_EQ(failed, 0);
    game->playerIsActive = true;
    escort.onTriggerEnter(rock);
    EXPECT_EQ(failed, 1);
    step();
    // The old pointer must go before the second search, or the list would not be empty even with
    // the escort gone.
    escorts.clear();
    world().findObjectsOfType(escorts, true);
    EXPECT_TRUE(escorts.empty());
}

}  // namespace
}  // namespace zorbly
