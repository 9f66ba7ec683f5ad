/*
 * Steps a world holding 2-D colliders and bodies and compares where they end up, how fast they
 * move and which contacts were heard. Bodies2D gives its objects a Listener2D, and these all write
 * to the one log of the fixture, so a single list shows both sides of a contact in the order they
 * were told. Tests build objects with ball, floor or add, advance frames with run, and clear the
 * log before the next phase.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ContactListener2D.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

/// Writes down the 2-D contact steps its object hears.
class Listener2D : public Component, public ContactListener2D {
public:
    // Must be set before the first contact, since note writes through it unchecked; Bodies2D::add
    // points it at the fixture's log.
    std::vector<std::string>* log = nullptr;
    // Called after the line is logged, so a callback that disables an object cannot lose the event
    // that set it off.
    std::function<void()> onEnter;
    Collision2D last;
    static void describe(Type<Listener2D>&) {}

    void onCollisionEnter2D(const Collision2D& c) override {
        last = c;
        note("hit", *c.collider);
        if (onEnter) onEnter();
    }
    void onCollisionExit2D(const Collision2D& c) override { note("left", *c.collider); }
    void onTriggerEnter2D(Collider2D& other) override {
        note("enter", other);
        if (onEnter) onEnter();
    }
    void onTriggerExit2D(Collider2D& other) override { note("exit", other); }

private:
    void note(const char* what, Collider2D& other) {
        log->push_back(sceneObject().name() + " " + what + " " + other.sceneObject().name());
    }
};

class Bodies2D : public testing_support::WorldFixture {
protected:
    std::vector<std::string> log;

    Bodies2D() { world().physics().bodies2D().setGravity({0, -1000}); }

    template <class C>
    C& add(std::string name, Vector2 at) {
        SceneObject& object = world().createObject(std::move(name));
        // The depth of 5 means nothing to 2-D physics; it is there so that tests can see it
        // survive when a body writes its transform.
        object.transform().setPosition({at.x, at.y, 5});
        object.addComponent<Listener2D>().log = &log;
        return object.addComponent<C>();
    }
    // With a radius of 20 the ball touches a floor at height 0, whose top is at 10, when its
    // centre is at 30.
    Rigidbody2D& ball(Vector2 at, float bounciness = 0) {
        auto& circle = add<CircleCollider2D>("Ball", at);
        circle.radius = 20;
        circle.bounciness = bounciness;
        return circle.sceneObject().addComponent<Rigidbody2D>();
    }
    BoxCollider2D& floor(float y = 0) {
        auto& box = add<BoxCollider2D>("Floor", {0, y});
        box.size = {1000, 20};
        return box;
    }
    void run(int frames) { step(frames); }
};

TEST_F(Bodies2D, ADynamicBodyFallsInPixelsAndMovesItsTransform) {
    Rigidbody2D& body = ball({0, 500});
    run(60);
    const Vector3 at = body.transform().position();
    // Sixty frames make one second, so the exact fall is 500 and ends near 0; the tolerance takes
    // up the error of moving in steps.
    EXPECT_NEAR(at.y, 500 - 0.5f * 1000, 25) << "about half of g in a second";
    EXPECT_EQ(at.z, 5);
    EXPECT_NEAR(body.velocity().y, -1000, 30);
    body.gravityScale = 0;
    body.setVelocity({60, 0});
    // Half a second at 60 a second gives 30, with gravity switched off so that only the set
    // velocity acts.
    run(30);
    EXPECT_NEAR(body.transform().position().x, 30, 1);
}

TEST_F(Bodies2D, ABallBouncesOffAStaticWallAndBothSidesHearIt) {
    floor();
    Rigidbody2D& body = ball({0, 100}, 1);
    // Stops at the first frame that logs anything, so the log holds the hit alone; the limit of 60
    // ends the loop if no contact ever comes.
    for (int i = 0; i < 60 && log.empty(); ++i) run(1);
    EXPECT_THAT(log, ElementsAre("Floor hit Ball", "Ball hit Floor"));
    const Collision2D& hit = body.getComponent<Listener2D>()->last;
    EXPECT_NEAR(hit.normal.y, -1, 1e-3f) << "from the ball towards the floor";
    // Falling 70 from 100 to 30 gives about sqrt(2 * 1000 * 70) = 374, well over the bound.
    EXPECT_GT(hit.relativeVelocity.y, 250) << "the floor comes up at the ball";
    // The floor is a collider with no Rigidbody2D, and the collision reports that as null.
    EXPECT_EQ(hit.rigidbody, nullptr);
    log.clear();
    run(10);
    EXPECT_GT(body.velocity().y, 0) << "on its way up again";
    EXPECT_THAT(log, ElementsAre("Floor left Ball", "Ball left Floor"));
}

TEST_F(Bodies2D, KinematicBodiesIgnoreGravityAndPushWhatTheyMeet) {
    Rigidbody2D& paddle = add<BoxCollider2D>("Paddle", {0, 0}).sceneObject().addComponent<Rigidbody2D>();
    paddle.bodyType = BodyType2D::kinematic;
    paddle.getComponent<BoxCollider2D>()->size = {200, 20};
    run(30);
    EXPECT_EQ(paddle.transform().position().y, 0);
    Rigidbody2D& body = ball({0, 40});
    body.gravityScale = 0;
    // The paddle's top goes from 10 to 30 while the ball's underside is at 20, so they overlap by
    // 10 and the ball has to give way.
    paddle.movePosition({0, 20});
    run(1);
    EXPECT_NEAR(paddle.transform().position().y, 20, 1e-3f);
    run(2);
    EXPECT_NEAR(paddle.transform().position().y, 20, 1e-3f) << "a move lasts one step";
    EXPECT_GT(body.transform().position().y, 40.5f) << "pushed up";
    EXPECT_THAT(log, ElementsAre("Paddle hit Ball", "Ball hit Paddle"));
}

TEST_F(Bodies2D, PausedBodiesHoldStillAndGoOnWhereTheyWere) {
    Rigidbody2D& body = ball({0, 500});
    run(10);
    // Velocity has to be read before the pause, because the pause sets it to zero.
    const Vector2 saved = body.velocity();
    const float y = body.transform().position().y;
    body.bodyType = BodyType2D::kinematic;
    body.setVelocity({});
    run(30);
    EXPECT_EQ(body.transform().position().y, y);
    body.bodyType = BodyType2D::dynamic;
    body.setVelocity(saved);
    run(1);
    // Ten frames of gravity give about -167, or 2.8 a frame. A body that restarted from rest would
    // drop only about 0.3 and fail this, even with the slack of 1.
    EXPECT_LT(body.transform().position().y, y + saved.y / 60 + 1);
    EXPECT_LT(saved.y, -100);
}

TEST_F(Bodies2D, MovingTheTransformMovesTheBody) {
    Rigidbody2D& body = ball({0, 500});
    body.gravityScale = 0;
    run(2);
    // Set between steps, the transform wins over the place the body had; without gravity the
    // result can be compared exactly.
    body.transform().setPosition({300, 200, 5});
    run(1);
    EXPECT_TRUE(body.position() == Vector2(300, 200));
    EXPECT_TRUE(body.transform().position() == Vector3(300, 200, 5));
}

TEST_F(Bodies2D, TriggersSenseWithoutPushingAndMayDisableEitherSide) {
    auto& catcher = add<BoxCollider2D>("Catcher", {0, 0});
    // The catcher spans -25 to 25, so a ball of radius 20 overlaps it while its centre is between
    // -45 and 45.
    catcher.size = {1000, 50};
    catcher.isTrigger = true;
    Rigidbody2D& body = ball({0, 100});
    for (int i = 0; i < 60 && log.empty(); ++i) run(1);
    EXPECT_THAT(log, ElementsAre("Catcher enter Ball", "Ball enter Catcher"));
    log.clear();
    run(30);
    EXPECT_LT(body.transform().position().y, -45) << "fell through";
    EXPECT_THAT(log, ElementsAre("Catcher exit Ball", "Ball exit Catcher"));

    log.clear();
    body.transform().setPosition({0, 100, 5});
    body.setVelocity({});
    // The catcher is told first, and its callback disables the ball before the ball's turn. The
    // ball therefore logs nothing, while the catcher still hears the exit that matches its enter.
    catcher.getComponent<Listener2D>()->onEnter = [&] { body.sceneObject().setActive(false); };
    run(40);
    EXPECT_THAT(log, ElementsAre("Catcher enter Ball", "Catcher exit Ball"))
        << "the ball left before it heard";
}

TEST_F(Bodies2D, ABodyDisabledLeavesItsCollidersAsWalls) {
    floor();
    Rigidbody2D& body = ball({0, 100});
    body.setEnabled(false);
    run(30);
    EXPECT_EQ(body.transform().position().y, 100);
    EXPECT_EQ(body.getComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
    body.setEnabled(true);
    // The collider is attached again as soon as the body is enabled, with no step in between.
    EXPECT_EQ(body.getComponent<CircleCollider2D>()->attachedRigidbody(), &body);
    run(30);
    // Half a second of free fall would cover 125; the floor stops the centre near 30, which is
    // still below 50.
    EXPECT_LT(body.transform().position().y, 50);
}

}  // namespace
}  // namespace engine

ENGINE_REGISTER(engine::Listener2D);
