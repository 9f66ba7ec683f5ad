/*
 * Checks how the object pool lends copies of templates, takes them back and decides whether to
 * reuse or destroy them. The test components record what the exit hook sees or ask for destruction
 * through their key. Tests follow a copy from nextObjectThatMatches to one of the return paths,
 * then lend again to see whether the same object comes back. Active list, idle count and
 * reuseIndex show which path was taken.
 */
#include "world/pools/ComponentObjectPool.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/WorldFixture.hpp"
#include "world/pools/PooledComponent.hpp"

namespace zorbly {
namespace {

// Records what each hook saw.
class HookSpy : public PooledComponent {
public:
    static void describe(engine::Type<HookSpy>&) {}
    void OnExitPool(ComponentObjectPool& pool) override {
        // The state is read before the base hook is called, so it shows what the pool hands over
        // and not what the base hook may change.
        activeAtExit = sceneObject().isActive();
        poolAtExit = myPool();
        exits++;
        PooledComponent::OnExitPool(pool);
    }
    bool activeAtExit = false;
    ComponentObjectPool* poolAtExit = nullptr;
    int exits = 0;
};
ENGINE_REGISTER(HookSpy);

// Its key tells the pool never to queue the object: a return destroys it, and the next request
// makes a new copy.
class Doomed : public PooledComponent {
public:
    static void describe(engine::Type<Doomed>&) {}
    std::string_view poolKey() override { return ComponentObjectPool::killKey; }
};
ENGINE_REGISTER(Doomed);

class PoolTest : public testing_support::WorldFixture {
protected:
    // Two tests search the log for the pool's messages, so the level must let them all through.
    PoolTest() { Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All); }

    template <class T = HookSpy>
    engine::SceneObject& makeTemplate(std::string name) {
        engine::SceneObject& made = world().createTemplate(std::move(name));
        made.addComponent<T>();
        return made;
    }
    // Looks for part of a line in both the information and the error log, so a test need not know
    // at which level the pool reports.
    bool logsContain(std::string_view text) const {
        for (auto kind : {engine::LogKind::information, engine::LogKind::error})
            for (const auto& line : logged(kind))
                if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<ComponentObjectPool> pool = ComponentObjectPool::create();
};

TEST_F(PoolTest, CopiesCarryTheTemplateNameAndTemplatesDifferingInCaseShareAQueue) {
    engine::SceneObject& upper = makeTemplate("Enemy_A");
    engine::SceneObject& lower = makeTemplate("enemy_a");
    engine::SceneObject* first = pool->nextObjectThatMatches(&upper);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Enemy_A");
    EXPECT_TRUE(first->isActive());
    EXPECT_EQ(pool->activeItems().size(), 1u);

    pool->returnObject(first);
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(pool->activeItems().empty());
    // reuseIndex goes up on an ordinary return, so 1 means one completed life.
    EXPECT_EQ(first->getComponent<PooledComponent>()->reuseIndex, 1);
    // The request comes from the other template, yet it gets the same object: "Enemy_A" and
    // "enemy_a" lead to one queue.
    EXPECT_EQ(pool->nextObjectThatMatches(&lower), first);
}

TEST_F(PoolTest, ExitHookSeesTheObjectActiveAndThePreviousPool) {
    engine::SceneObject& source = makeTemplate("Bolt");
    engine::SceneObject* object = pool->nextObjectThatMatches(&source);
    auto* spy = object->getComponent<HookSpy>();
    EXPECT_TRUE(spy->activeAtExit);
    // On its first way out the object has belonged to no pool; on the second, after a return, it
    // still knows the pool it came from.
    EXPECT_EQ(spy->poolAtExit, nullptr);
    pool->returnObject(object);
    pool->nextObjectThatMatches(&source);
    EXPECT_EQ(spy->poolAtExit, pool.get());
    EXPECT_EQ(spy->exits, 2);
}

TEST_F(PoolTest, KillKeyMakesAFreshCopyEachTimeAndDestroysOnReturn) {
    engine::SceneObject& source = makeTemplate<Doomed>("Feature");
    // A Ref is used because it can tell that its object is gone, which a raw pointer cannot. It
    // must read none right after the return, with no step in between.
    engine::Ref<engine::SceneObject> first = pool->nextObjectThatMatches(&source);
    pool->returnObject(first.get());
    EXPECT_TRUE(first.isNone());
    engine::SceneObject* second = pool->nextObjectThatMatches(&source);
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(pool->queueWithKey(ComponentObjectPool::killKey).empty());
}

TEST_F(PoolTest, FastReturnParksInPlaceWithoutTheEntryHook) {
    engine::SceneObject& parent = world().createObject("Parent");
    engine::SceneObject& home = world().createObject("Home");
    // Home differs from the object's current parent, so a return that moved the object would be
    // visible below.
    pool->containerParent = &home;
    engine::SceneObject& source = makeTemplate("Bullet");
    engine::SceneObject* object = pool->nextObjectThatMatches(&source);
    object->transform().setParent(&parent.transform());

    pool->returnAllObjects();
    EXPECT_FALSE(object->isActive());
    EXPECT_EQ(object->transform().parent(), &parent.transform());
    // Still 0 although the object is parked and can be lent again: the fast path leaves out the
    // entry hook that counts returns.
    EXPECT_EQ(object->getComponent<PooledComponent>()->reuseIndex, 0);
    EXPECT_TRUE(pool->activeItems().empty());
    EXPECT_EQ(pool->nextObjectThatMatches(&source), object);
}

TEST_F(PoolTest, InactiveReturnTakesOnlyObjectsThatSwitchedThemselvesOff) {
    engine::SceneObject& home = world().createObject("Home");
    pool->containerParent = &home;
    engine::SceneObject& source = makeTemplate("Missile");
    engine::SceneObject* flying = pool->nextObjectThatMatches(&source);
    engine::SceneObject* spent = pool->nextObjectThatMatches(&source);
    // The object switches off but stays on the active list until the pool collects it. Unlike the
    // fast return, this path does move it under containerParent.
    spent->setActive(false);

    pool->returnInactiveObjects();
    ASSERT_EQ(pool->activeItems().size(), 1u);
    EXPECT_EQ(pool->activeItems()[0].get(), flying);
    EXPECT_EQ(spent->transform().parent(), &home.transform());
    EXPECT_EQ(pool->idleCount(), 1u);
}

// A second return used to queue the object twice, so two owners were later lent the same one.
TEST_F(PoolTest, ReturningAnObjectTwiceParksItOnce) {
    engine::SceneObject& source = makeTemplate("Goal");
    engine::SceneObject* object = pool->nextObjectThatMatches(&source);
    pool->returnObject(object);
    pool->returnObject(object);
    // The bulk return must not park the object a third time either, which requires that the first
    // return took it off the active list.
    pool->returnAllObjects();
    EXPECT_EQ(pool->idleCount(), 1u);
    EXPECT_EQ(object->getComponent<PooledComponent>()->reuseIndex, 1);
    engine::SceneObject* a = pool->nextObjectThatMatches(&source);
    engine::SceneObject* b = pool->nextObjectThatMatches(&source);
    // With one object idle, the first request takes it and the second has to make a copy. A
    // doubled queue entry would give the same pointer twice.
    EXPECT_NE(a, b);
}

TEST_F(PoolTest, ObjectsNeverLentOutAreAcceptedAndOnesWithoutTheBaseRefused) {
    engine::SceneObject& stranger = world().createObject("Stranger");
    // The base component is what counts, not the origin: this object was never lent by the pool
    // and is still parked. The template below has no such component, so the request yields null
    // and a log line.
    stranger.addComponent<HookSpy>();
    pool->returnObject(&stranger);
    EXPECT_EQ(pool->idleCount(), 1u);

    engine::SceneObject& plain = world().createTemplate("Plain");
    EXPECT_EQ(pool->nextObjectThatMatches(&plain), nullptr);
    EXPECT_TRUE(logsContain("only works with types that inherit from PooledComponent: [Plain]"));
    EXPECT_EQ(pool->nextObjectThatMatches(nullptr), nullptr);
}

TEST_F(PoolTest, AQueuedObjectDestroyedElsewhereIsReplacedByANewCopy) {
    engine::SceneObject& source = makeTemplate("Coin");
    engine::SceneObject* object = pool->nextObjectThatMatches(&source);
    pool->returnObject(object);
    // Destroyed at once, so the queue still holds an entry for an object that no longer exists
    // when the next request comes. The pool logs this under the lower-case key and makes a new
    // copy.
    world().destroyImmediate(*object);
    engine::SceneObject* next = pool->nextObjectThatMatches(&source);
    EXPECT_NE(next, nullptr);
    EXPECT_TRUE(logsContain("had trouble dequeing an pooled item for: coin"));
}

TEST_F(PoolTest, ReturnSelfToPoolGoesBackToItsLenderOrIsDestroyed) {
    engine::SceneObject& source = makeTemplate("Pickup");
    engine::SceneObject* lent = pool->nextObjectThatMatches(&source);
    lent->sendMessage("returnSelfToPool");
    EXPECT_EQ(pool->idleCount(), 1u);

    engine::Ref<engine::SceneObject> orphan = &world().createObject("Orphan");
    orphan->addComponent<HookSpy>();
    orphan->sendMessage("returnSelfToPool");
    // No pool has lent the orphan, so the message destroys it. That takes effect with the next
    // step, whereas the lent object above is parked immediately.
    step();
    EXPECT_TRUE(orphan.isNone());
}

}  // namespace
}  // namespace zorbly
