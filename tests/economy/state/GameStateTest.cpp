/*
 * Checks two kinds of saved player state, a set of bit flags and a comma-separated list, against
 * the values the player store holds for the same keys. Each test calls launch() before it touches
 * either. Flags built on a key store a change at once, while a list is stored by save() and read
 * back through a second object on the same key.
 */
#include <gtest/gtest.h>

#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyLaunch.hpp"
#include "economy/state/GameStateFlags.hpp"
#include "economy/state/GameStateList.hpp"

namespace zorbly {
namespace {

using E = EconomyController;
using GameStateTest = testing::EconomyLaunch;

TEST_F(GameStateTest, FlagsWriteThroughAndCoverAllThirtyTwoBits) {
    launch();
    GameStateFlags flags("segment flags");
    flags.setFlag(31, true);
    // Bit 31 is the sign bit of the int, so setting it alone makes the value negative.
    EXPECT_LT(flags.intValue(), 0);
    EXPECT_TRUE(flags[31]);
    EXPECT_EQ(E::playerIntForKey("segment flags", 0), flags.intValue());
    flags.setFlag(31, false);
    EXPECT_EQ(flags.intValue(), 0);
    // Indices outside 0 to 31 change nothing and read as false.
    flags.setFlag(32, true);
    flags.setFlag(-1, true);
    EXPECT_EQ(flags.intValue(), 0);
    EXPECT_FALSE(flags[32]);
    // clear(5) replaces the whole value: 5 is binary 101, so flags 0 and 2 are on and 1 is off.
    flags.clear(5);
    EXPECT_TRUE(flags[0] && !flags[1] && flags[2]);
    EXPECT_EQ(GameStateFlags("segment flags").intValue(), 5);
    // Built from a number, the flags have no key: 6 becomes 7 here while the stored value stays 5.
    GameStateFlags raw(6);
    raw.setFlag(0, true);
    EXPECT_EQ(raw.intValue(), 7);
    EXPECT_EQ(E::playerIntForKey("segment flags", 0), 5);
}

TEST_F(GameStateTest, AListRoundTripsItsValuesInOrderAndReadsPastTheEndAsDefaults) {
    launch();
    GameStateList list("segc");
    list.pushState(1);
    list.pushState(std::nullopt);
    list.pushState(3);
    list.pushState(true);
    list.pushState(2.5f);
    list.pushState("a,b");
    list.save();
    EXPECT_EQ(E::playerStringForKey("segc"), "1,,3,True,2.5,a,b");
    GameStateList loaded("segc");
    // Six values were pushed but seven come back, since the comma inside "a,b" is not escaped.
    EXPECT_EQ(loaded.stateCount(), 7);
    EXPECT_EQ(loaded.nextInt(9), 1);
    // An entry that is present but empty reads as 0, not as the default 9.
    EXPECT_EQ(loaded.nextInt(9), 0);
    EXPECT_EQ(loaded.nextInt(9), 3);
    EXPECT_TRUE(loaded.nextBool(false));
    EXPECT_FLOAT_EQ(loaded.nextFloat(0), 2.5f);
    EXPECT_EQ(loaded.nextString("-"), "a");
    EXPECT_EQ(loaded.nextString("-"), "b");
    EXPECT_EQ(loaded.nextString("-"), "-");
    EXPECT_EQ(loaded.nextInt(7), 7);
    loaded.reset();
    EXPECT_EQ(loaded.nextInt(7), 7);
}

TEST_F(GameStateTest, AnEmptyTextIsAnEmptyListAndABadDateGivesTheDefault) {
    launch();
    E::setPlayerStringForKey("dates", "");
    GameStateList empty("dates");
    EXPECT_EQ(empty.stateCount(), 0);
    EXPECT_EQ(empty.nextInt(7), 7);
    E::setPlayerStringForKey("dates", "06/03/2024 10:00:00,soon");
    GameStateList dates("dates");
    // The month comes first in the stored text: 06/03 is 3 June.
    EXPECT_EQ(dates.nextDate({}), engine::DateTime::make(2024, 6, 3, 10));
    EXPECT_EQ(dates.nextDate({}), engine::DateTime{});
}

}  // namespace
}  // namespace zorbly
