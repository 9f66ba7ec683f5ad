/*
 * Registers callbacks on a world's notification hub, posts names and compares the calls recorded,
 * in order, with an expected list. Owners are objects of that world, so destroying one affects
 * delivery. The cases fix how a post walks a snapshot of its observers, when queued names go out,
 * and when registration counts. Two of them warm the hub's buffers and then count heap
 * allocations.
 */
#include "foundation/events/NotificationServer.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/AllocationCounter.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using Calls = std::vector<std::string>;

class NotificationServerTest : public ::testing::Test {
protected:
    testing_support::LoggedWorld logged;
    // Must come after logged: each world has its own hub, and members are initialised in the order
    // they are declared.
    NotificationServer& hub = NotificationServer::instance();
    engine::SceneObject& owner = logged.world().createObject("Owner");
    engine::SceneObject& other = logged.world().createObject("Other");
    Calls calls;

    // The action holds its own copy of the text but only a pointer to the fixture, so it must not
    // run after the test has ended.
    NotificationServer::SimpleAction record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST_F(NotificationServerTest, NamesIgnoreCaseAndDuplicatesAreKept) {
    // One action is registered under two spellings. Both entries stay and match a third spelling,
    // so a single post calls it twice.
    auto action = record("a");
    hub.addObserver(&owner, "GameOverNotification", action);
    hub.addObserver(&owner, "GAMEOVERNOTIFICATION", action);
    hub.postNotification("gameovernotification");
    EXPECT_EQ(calls, (Calls{"a", "a"}));
}

TEST_F(NotificationServerTest, RemovalIsByOwnerAndName) {
    hub.addObserver(&owner, "Tick", record("simple"));
    hub.addObserver(&owner, "Tick", NotificationServer::ObjectAction([this](const engine::Value&) {
        calls.push_back("object");
    }));
    hub.addObserver(&other, "Tick", record("other"));
    hub.addObserver(&owner, "Tock", record("tock"));
    // One call removes both of the owner's Tick entries, the plain one and the one that takes a
    // value. The entry of the other owner and the Tock entry remain.
    hub.removeObserver(&owner, "TICK");
    hub.postNotification("Tick");
    hub.postNotification("Tock");
    EXPECT_EQ(calls, (Calls{"other", "tock"}));
    hub.removeObserver(&other, "Tick");
    hub.postNotification("Tick");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NotificationServerTest, ObserversOfDestroyedOwnersAreSkipped) {
    engine::SceneObject& doomed = logged.world().createObject("Doomed");
    hub.addObserver(&doomed, "Tick", record("doomed"));
    // A null owner at registration is not treated like a destroyed one: this entry is called by
    // the first post.
    hub.addObserver(nullptr, "Tick", record("ownerless"));
    // Destroys the owner of the next entry while the post is running. Owners are checked as the
    // post goes along, so "doomed" has already run but "doomed later" is skipped.
    hub.addObserver(&owner, "Tick", [&] { logged.world().destroyImmediate(doomed); });
    hub.addObserver(&doomed, "Tick", record("doomed later"));
    hub.postNotification("Tick");
    EXPECT_EQ(calls, (Calls{"doomed", "ownerless"}));
    hub.removeObserver(nullptr, "Tick");  // removes the entries of the destroyed owner
    calls.clear();
    hub.postNotification("Tick");
    EXPECT_EQ(calls, (Calls{}));
}

TEST_F(NotificationServerTest, ThePostWorksOnASnapshot) {
    // Changes the list during the post: the removed observer still hears this one, and the added
    // one waits for the next. The second post adds another entry, again too late to be heard, so
    // "added" is recorded once.
    hub.addObserver(&owner, "Tick", [&] {
        calls.push_back("first");
        hub.removeObserver(&other, "Tick");
        hub.addObserver(&owner, "Tick", record("added"));
    });
    hub.addObserver(&other, "Tick", record("removed"));
    hub.postNotification("Tick");
    EXPECT_EQ(calls, (Calls{"first", "removed"}));
    calls.clear();
    hub.postNotification("Tick");
    EXPECT_EQ(calls, (Calls{"first", "added"}));
}

TEST_F(NotificationServerTest, ObjectCallbackComesFirstAndNoObjectReadsAsNone) {
    std::vector<engine::Value> received;
    // One registration can carry both kinds of callback. A post without a value hands the first
    // one a default Value, and the simple one runs for both posts.
    hub.addObserver(
        &owner, "Scored", [&](const engine::Value& v) { received.push_back(v); }, record("simple"));
    hub.postNotification("Scored", 250);
    hub.postNotification("Scored");
    EXPECT_EQ(received, (std::vector<engine::Value>{250, engine::Value()}));
    EXPECT_EQ(calls, (Calls{"simple", "simple"}));
}

TEST_F(NotificationServerTest, NestedPostsRunCompletelyInsideTheOuterOne) {
    hub.addObserver(&owner, "Outer", [&] {
        calls.push_back("outer 1");
        // This post returns only after its observers have run, so "inner" is recorded before
        // "outer 2".
        hub.postNotification("Inner");
    });
    hub.addObserver(&owner, "Outer", record("outer 2"));
    hub.addObserver(&owner, "Inner", record("inner"));
    hub.postNotification("Outer");
    EXPECT_EQ(calls, (Calls{"outer 1", "inner", "outer 2"}));
}

TEST_F(NotificationServerTest, QueuedNamesWaitForAPostThatReachesObserversAndSurviveClearing) {
    hub.addObserver(&owner, "Tick", record("tick"));
    hub.addObserver(&owner, "Queued", record("queued"));
    // Queued twice and delivered twice. A post that finds no observers leaves the queue alone, and
    // clearing drops the observers but not the queue, so both are registered again below. The post
    // of Tick then calls its own observer before the queued ones.
    hub.AddToThreadSafeNotificationQueue("Queued");
    hub.AddToThreadSafeNotificationQueue("Queued");
    hub.postNotification("Nobody");
    EXPECT_EQ(calls, (Calls{}));
    hub.clearAllNotifications();
    hub.addObserver(&owner, "Tick", record("tick"));
    hub.addObserver(&owner, "Queued", record("queued"));
    hub.postNotification("Tick");
    EXPECT_EQ(calls, (Calls{"tick", "queued", "queued"}));
}

TEST_F(NotificationServerTest, AFailingObserverEndsThePostAndReachesThePoster) {
    hub.addObserver(&owner, "Tick", [] { throw std::runtime_error("boom"); });
    hub.addObserver(&owner, "Tick", record("after"));
    // The exception passes through the post, and the observer after it is not called. The post of
    // Tock then shows that the broken-off one does not block later posts.
    EXPECT_THROW(hub.postNotification("Tick"), std::runtime_error);
    EXPECT_EQ(calls, (Calls{}));
    hub.addObserver(&owner, "Tock", record("tock"));
    hub.postNotification("Tock");
    EXPECT_EQ(calls, (Calls{"tock"}));
}

TEST_F(NotificationServerTest, RegisteringOutsidePlayDoesNothing) {
    hub.addObserver(&owner, "Tick", record("tick"));
    // From here registering and removing are both ignored, while posting still works. The first
    // observer therefore stays and the second is never added, which leaves one call.
    logged.world().setPlaying(false);
    hub.addObserver(&owner, "Tick", record("ignored"));
    hub.removeObserver(&owner, "Tick");
    hub.postNotification("Tick");
    EXPECT_EQ(calls, (Calls{"tick"}));
}

TEST_F(NotificationServerTest, PostingAllocatesNothingOnceWarm) {
    int count = 0;
    for (int i = 0; i < 20; ++i)
        hub.addObserver(&owner, "EnemyDestroyedNotification",
                        [&count](const engine::Value& v) { count += v.asInt(); });
    // The nested post needs a second snapshot while the outer one is still in use, so the warm-up
    // has to prepare buffers for both levels.
    hub.addObserver(&owner, "EnemyDestroyedNotification", [&] { hub.postNotification("ScoreChanged", 1); });
    hub.addObserver(&owner, "ScoreChanged", [&count] { ++count; });
    hub.postNotification("EnemyDestroyedNotification", 2);  // warms the snapshot buffers
    testing_support::AllocationCounter allocations;
    // The other spelling makes sure that matching without regard to case needs no heap either.
    for (int i = 0; i < 100; ++i) hub.postNotification("enemyDestroyedNotification", 2);
    EXPECT_EQ(allocations.count(), 0u);
    // Each post adds 20 times 2 and then 1 from the nested post, which is 41. The warm-up and the
    // 100 counted posts make 101.
    EXPECT_EQ(count, 101 * 41);
}

// Pooled objects join and leave a name's list at every flight: with room reserved, more of them
// than ever before join, hear a post and leave without the heap, in the order they joined.
TEST_F(NotificationServerTest, AReservedListTakesItsObserversAndItsPostsWithoutGrowing) {
    hub.reserveObservers("GameOverNotification", 64);
    std::vector<engine::SceneObject*> flying;
    // Created before counting starts, so that making the objects is not counted. The 48 observers
    // stay within the 64 places reserved.
    for (int i = 0; i < 48; ++i) flying.push_back(&logged.world().createObject("Flying"));
    hub.postNotification("GameOverNotification");  // the snapshot takes the list's room
    int heard = 0;
    std::size_t allocations = 0;
    {
        const testing_support::AllocationCounter counter;
        for (engine::SceneObject* object : flying)
            hub.addObserver(object, "gameOverNotification", [&heard] { ++heard; });
        hub.postNotification("GameOverNotification");
        for (engine::SceneObject* object : flying) hub.removeObserver(object, "GameOverNotification");
        allocations = counter.count();
    }
    EXPECT_EQ(heard, 48);
    EXPECT_EQ(allocations, 0u);
    hub.addObserver(&owner, "GameOverNotification", record("last"));
    hub.postNotification("GameOverNotification");
    EXPECT_EQ(calls, Calls{"last"});
}

TEST_F(NotificationServerTest, DumpWritesOnePinkLinePerObserver) {
    // Lets lines of every level through, so the dump cannot be filtered out.
    VDebug::SetLogLevel(LogLevel::All);
    hub.addObserver(&owner, "Tick", record("a"));
    hub.addObserver(&other, "Tick", record("b"));
    // The lines show the name as passed here, TICK, not as registered. A name without observers
    // writes nothing.
    hub.dumpListForNotification("TICK");
    hub.dumpListForNotification("never registered");
    EXPECT_EQ(logged.texts(),
              (std::vector<std::string>{"<color=#ff80fb>############### Owner TICK</color>",
                                        "<color=#ff80fb>############### Other TICK</color>"}));
}

TEST(NotificationServerAcrossWorlds, EachWorldHasItsOwnHub) {
    int calls = 0;
    {
        testing_support::LoggedWorld first;
        NotificationServer::instance().addObserver(&first.world().createObject("A"), "Tick",
                                                   [&] { ++calls; });
    }
    testing_support::LoggedWorld second;
    NotificationServer::instance().postNotification("Tick");
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Tarnwick
