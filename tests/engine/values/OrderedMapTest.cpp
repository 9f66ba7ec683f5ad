/*
 * Checks that the map walks its entries in insertion order while lookups by key stay right through
 * overwrites, erasures and a fresh start. Both tests read the order as a string of joined keys, so
 * one comparison covers which keys are present and where they stand.
 */
#include "engine/values/OrderedMap.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string keysOf(const OrderedMap<std::string, int>& map) {
    std::string out;
    for (const auto& [key, value] : map) out += key;
    return out;
}

TEST(OrderedMap, IteratesInInsertionOrder) {
    OrderedMap<std::string, int> map;
    for (const char* key : {"c", "a", "d", "b"}) map.insert(key, 1);
    EXPECT_EQ(keysOf(map), "cadb");
    EXPECT_FALSE(map.insert("a", 9)) << "an existing key keeps its value and place";
    EXPECT_EQ(map.at("a"), 1);
    map.set("a", 5);
    map["e"] = 2;
    EXPECT_EQ(keysOf(map), "cadbe");
    EXPECT_EQ(map.at("a"), 5);
}

TEST(OrderedMap, EraseKeepsTheOthersFindable) {
    OrderedMap<std::string, int> map;
    map.insert("x", 1);
    map.insert("y", 2);
    map.insert("z", 3);
    EXPECT_TRUE(map.erase("x"));
    EXPECT_FALSE(map.erase("x"));
    EXPECT_EQ(keysOf(map), "yz");
    ASSERT_NE(map.find("z"), nullptr);
    EXPECT_EQ(*map.find("z"), 3);
    EXPECT_EQ(map.find("x"), nullptr);
    // An erased key does not get its old place back: inserted again it goes to the end, so "yz"
    // becomes "yzx".
    map.insert("x", 4);
    EXPECT_EQ(keysOf(map), "yzx");
    EXPECT_THROW(map.at("w"), std::out_of_range);
    map.clear();
    EXPECT_TRUE(map.empty());
}

}  // namespace
}  // namespace engine
