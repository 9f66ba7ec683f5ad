/*
 * Exercises the containers through their public calls and compares the results with literal lists
 * or, for the ring, with a plain vector used as a model. The shuffle bag tests share a fixture,
 * while the other containers are created inside their tests. Where the order is random, the draws
 * are sorted before comparison. Where reuse of memory matters, a warm-up runs first and an
 * AllocationCounter is read around the steady part alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/containers/FastQueue.hpp"
#include "foundation/containers/HistoricalSet.hpp"
#include "foundation/containers/RingQueue.hpp"
#include "foundation/containers/ShuffleBag.hpp"
#include "foundation/containers/SortArray.hpp"
#include "foundation/containers/SortedList.hpp"
#include "foundation/containers/TextRoom.hpp"
#include "support/AllocationCounter.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using Items = std::vector<std::string>;

// Each call uses up n draws of the bag's cycle, so a test may ignore the result and call this just
// to move the cycle on.
std::vector<std::string> draw(ShuffleBag<std::string>& bag, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(bag.Next());
    return out;
}

// The parameter is a copy, so the caller's list keeps its order. Sorting turns a random draw order
// into one that can be compared.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class ShuffleBagTest : public ::testing::Test {
protected:
    // Declared before the bag, so the world exists first and is destroyed last.
    testing_support::LoggedWorld logged;
    ShuffleBag<std::string> bag;
};

TEST_F(ShuffleBagTest, EachCycleDrawsEveryItemOnce) {
    Items abc{"a", "b", "c"};
    bag.AddRange(abc);
    for (int cycle = 0; cycle < 20; ++cycle) EXPECT_EQ(sorted(draw(bag, 3)), abc) << cycle;
}

TEST_F(ShuffleBagTest, TheLastDrawOfACycleIsPositionZero) {
    bag.AddRange(Items{"a", "b", "c"});
    // Two of the three draws are spent, so the third must return what now stands at index 0. The
    // item is read after these draws, not before, as they may reorder the bag.
    draw(bag, 2);
    std::string atZero = bag[0];
    EXPECT_EQ(bag.Next(), atZero);
}

TEST_F(ShuffleBagTest, AddingRestartsTheCycle) {
    bag.AddRange(Items{"a", "b", "c"});
    draw(bag, 2);
    // One item of the first cycle is still undrawn here. Adding d starts over with all four, so
    // the next four draws give each item once instead of finishing the old cycle first.
    bag.Add("d");
    EXPECT_EQ(sorted(draw(bag, 4)), (Items{"a", "b", "c", "d"}));
}

TEST_F(ShuffleBagTest, EmptyAndSingleBags) {
    // Next on a bag with nothing in it returns without throwing, while the index operator and
    // RemoveAt throw for a position outside the bag.
    EXPECT_EQ(bag.Next(), "");
    bag.Add("only");
    EXPECT_EQ(draw(bag, 3), (Items{"only", "only", "only"}));
    bag.AddRange(Items{"x"});
    bag.Clear();
    EXPECT_EQ(bag.Next(), "");
    bag.AddRange(Items{"new1", "new2"});
    EXPECT_EQ(sorted(draw(bag, 2)), (Items{"new1", "new2"}));
    EXPECT_THROW(bag[5], std::out_of_range);
    EXPECT_THROW(bag.RemoveAt(-1), std::out_of_range);
}

TEST_F(ShuffleBagTest, DrawingAllocatesNothing) {
    ShuffleBag<int> numbers;
    for (int i = 0; i < 50; ++i) numbers.Add(i);
    // Counting starts after the bag is filled, so growth during Add is left out. The 500 draws
    // over 50 items cover ten cycles, including the restart after each.
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 500; ++i) numbers.Next();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(SortedList, KeepsTheComparersOrder) {
    SortedList<int> list([](const int& a, const int& b) { return a - b; });
    for (int v : {5, 1, 3}) list.Add(v);
    // The index does not decide the place: 4 goes between 3 and 5. Set(0, 9) then replaces the 1
    // at index 0 and 9 moves to the end, which gives 3, 4, 5, 9.
    list.Insert(0, 4);
    list.Set(0, 9);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{3, 4, 5, 9}));
    EXPECT_TRUE(list.Remove(4));
    EXPECT_EQ(list.IndexOf(9), 2);
    std::vector<int> target(5, 0);
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<int>{0, 3, 5, 9, 0}));
    // Though the index does not place the value, it is still checked: 7 is outside a list of
    // three.
    EXPECT_THROW(list.Insert(7, 1), std::out_of_range);
}

// Growing while the ring has wrapped keeps the order; once it has held the most, taking and adding
// in turn allocates nothing.
TEST(RingQueue, KeepsItsOrderAcrossWrapAndGrowthThenStopsAllocating) {
    // The vector receives the same pushes and pops. Each round adds two and takes one, so the
    // queue ends at 40 values after holding 41 for a moment.
    Collections::RingQueue<int> queue;
    std::vector<int> expected;
    int next = 0;
    for (int round = 0; round < 40; ++round) {  // the front moves on as the queue grows past 8 and 16
        queue.emplace_back(next), expected.push_back(next++);
        queue.emplace_back(next), expected.push_back(next++);
        EXPECT_EQ(queue.front(), expected.front());
        queue.pop_front(), expected.erase(expected.begin());
    }
    EXPECT_EQ(std::vector<int>(queue.begin(), queue.end()), expected);
    testing_support::AllocationCounter allocations;
    // The copy of the front is added before the front is popped, so the size swings between 40 and
    // 41, which the ring has already held.
    for (int i = 0; i < 1000; ++i) {
        queue.emplace_back(queue.front());
        queue.pop_front();
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(queue.size(), expected.size());
    // Room made ahead keeps a wrapped queue in order, and what it holds then takes nothing more.
    const std::vector<int> held(queue.begin(), queue.end());
    queue.reserve(queue.size() + 100);
    EXPECT_EQ(std::vector<int>(queue.begin(), queue.end()), held);
    {
        const testing_support::AllocationCounter reserved;
        // Room was asked for the 40 held values plus 100, so these additions fill exactly the 140
        // places.
        for (int i = 0; i < 100; ++i) queue.emplace_back(i);
        EXPECT_EQ(reserved.count(), 0u);
    }
    EXPECT_EQ(queue.front(), held.front());
    queue.clear();
    EXPECT_TRUE(queue.empty());
}

TEST(FastQueue, GrowsByItsStepAndWrapsAround) {
    // Capacity starts at 2 and grows by 3, so the third item raises it to 5. After a and b are
    // taken, d to g fill the five places again, and the last of them reuse the places freed at the
    // start.
    Collections::FastQueue<std::string> queue(2, 3);
    for (const char* s : {"a", "b", "c"}) queue.Enqueue(s);
    EXPECT_EQ(queue.Capacity(), 5);
    EXPECT_EQ(queue.Dequeue(), "a");
    EXPECT_EQ(queue.Dequeue(), "b");
    for (const char* s : {"d", "e", "f", "g"}) queue.Enqueue(s);
    EXPECT_EQ(queue.Capacity(), 5);
    EXPECT_EQ(queue.Count(), 5);
    std::vector<std::string> front;
    for (int i = 0; i < queue.Count(); ++i) front.push_back(queue[i]);
    EXPECT_EQ(front, (Items{"c", "d", "e", "f", "g"}));
    EXPECT_THROW(queue.Get(5), std::out_of_range);
    EXPECT_THROW(queue.Get(-1), std::out_of_range);

    // A capacity of zero is allowed: the first Enqueue makes room by the step of 1.
    Collections::FastQueue<int> empty(0, 1);
    EXPECT_THROW(empty.Dequeue(), std::out_of_range);
    empty.Enqueue(4);
    EXPECT_EQ(empty.Dequeue(), 4);
}

TEST(HistoricalSet, RemembersTheMostRecent) {
    // There are three slots, filled in turn. After a, b and c, the d overwrites slot 0, so a is
    // forgotten and the history reads d, b, c by slot, not by age.
    HistoricalSet<std::string> recent(3);
    EXPECT_FALSE(recent.Contains(""));
    for (const char* s : {"a", "b", "c", "d"}) recent.Add(s);
    EXPECT_FALSE(recent.Contains("a"));
    EXPECT_TRUE(recent.Contains("b") && recent.Contains("c") && recent.Contains("d"));
    auto history = recent.History();
    EXPECT_EQ(*history[0], "d");
    EXPECT_EQ(*history[1], "b");
    EXPECT_EQ(*history[2], "c");
}

TEST(SortArray, SortsTextsAndCoordinatesBothWays) {
    // Byte order would put Apple before a. Here letters are compared without case first, so it
    // lands between a and b.
    std::vector<std::string> texts{"b", "a", "c", "Apple"};
    SortArray::SortStrings(texts, false);
    EXPECT_EQ(texts, (Items{"c", "b", "Apple", "a"}));
    SortArray::SortStrings(texts, true);
    EXPECT_EQ(texts, (Items{"a", "Apple", "b", "c"}));
    // NaN is neither less nor greater than a number, so it needs a fixed place: first when
    // ascending. The check uses isnan because NaN does not equal itself.
    std::vector<engine::Vector3> points{{2, 0, 0}, {NAN, 0, 0}, {-1, 0, 0}};
    SortArray::SortVector3OnX(points, true);
    EXPECT_TRUE(std::isnan(points[0].x));
    EXPECT_EQ(points[1].x, -1);
    EXPECT_EQ(points[2].x, 2);
}

TEST(TextRoom, ListsRefilledWithTextsOfTheirLengthsTakeBackTheRoomOfThoseDropped) {
    const Items three{"enemy_food_cherry_1", "enemy_animal_duck_1", "enemy_bot_spinner_1"};
    const Items one{"enemy_special_destructable_gift_1"};
    Items list;
    Items shorter;
    ShuffleBag<std::string> bag;
    // One refill takes list from three texts to one and back to two, and cuts shorter and the bag
    // down to one. The dropped texts go to the store, from which later growth takes them back.
    auto refill = [&] {
        TextRoom::assign(list, three);
        TextRoom::assign(shorter, three);
        TextRoom::assign(list, one);
        TextRoom::append(list, "enemy_bot_blimp_carrier_1");
        TextRoom::resize(shorter, 1);
        bag.Assign(three);
        bag.Assign(one);
    };
    // The texts' room settles at the longest each has held: then the store serves every refill.
    for (int warm = 0; warm < 5; ++warm) refill();
    std::size_t made = 0;
    {
        const testing_support::AllocationCounter allocations;
        refill();
        TextRoom::resize(list, 4);
        // Read before the checks below, whose literal lists allocate on their own.
        made = allocations.count();
    }
    EXPECT_EQ(made, 0U);
    EXPECT_EQ(list, (Items{one[0], "enemy_bot_blimp_carrier_1", "", ""})) << "texts from the store are empty";
    EXPECT_EQ(shorter, Items{three[0]});
    EXPECT_EQ(bag.Next(), one[0]);
}

}  // namespace
}  // namespace Tarnwick
