/*
 * Covers the static store of text values from which game code reads its settings. A test writes a
 * text under a key and reads it back as a number, truth value, list, colour or store edition;
 * other tests cover the system version, scopes and expressions. Reads may keep what they worked
 * out, so several tests write a key again after reading it. The last tests count heap allocations
 * to make sure that repeated work takes no memory.
 */
#include "config/EnvironmentController.hpp"
#include "engine/platform/Platform.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include "config/ConfigTest.hpp"

namespace zorbly {
namespace {

using Env = EnvironmentController;

class EnvironmentControllerTest : public testing::ConfigTest {};

TEST_F(EnvironmentControllerTest, KeysMatchInAnyCaseAndScalarReadsFollowEveryWrite) {
    Env::addEnvironmentValueForKey("YES", "Show QA Panel");
    EXPECT_TRUE(Env::boolForKey("show qa panel"));
    EXPECT_TRUE(Env::boolForKey("SHOW QA PANEL"));
    // Keys are stored in lower case. This read does not fold its key, so it finds only the
    // spelling that is already lower case.
    EXPECT_EQ(Env::objectForUnchangedCaseKey("Show QA Panel"), std::nullopt);
    EXPECT_EQ(Env::objectForUnchangedCaseKey("show qa panel"), "YES");
    Env::addEnvironmentValueForKey("3", "Lives");
    EXPECT_EQ(Env::intForKey("LIVES"), 3);
    // The key was read as 3 just before, so a kept number that outlived the write would show up
    // here.
    Env::addEnvironmentValueForKey("4", "lives");
    EXPECT_EQ(Env::intForKey("Lives"), 4);
    Env::addEnvironmentValueForKey("2.5", "speed");
    EXPECT_EQ(Env::floatForKey("Speed"), 2.5f);
    // Writing nullopt removes the value: the number reads as 0 and the text as absent.
    Env::addEnvironmentValueForKey(std::nullopt, "speed");
    EXPECT_EQ(Env::floatForKey("speed"), 0.0f);
    EXPECT_EQ(Env::stringForKey("speed"), std::nullopt);
    EXPECT_FALSE(Env::boolForKey("absent"));
}

TEST_F(EnvironmentControllerTest, ListsKeepTheirFirstReadAndKeepEmptyPieces) {
    Env::addEnvironmentValueForKey("1| 2 ||x", "weights");
    // An empty piece and a piece that is no number both read as 0, so four pieces give four
    // numbers and the positions stay aligned.
    EXPECT_EQ(Env::intListForKey("Weights"), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(Env::stringListForKey("weights"), (std::vector<std::string>{"1", "2", "", "x"}));
    Env::addEnvironmentValueForKey("7", "weights");
    // The integer list was kept at its first read and does not follow the new write. The float
    // list had not been read yet, so it sees the 7.
    EXPECT_EQ(Env::intListForKey("weights"), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(Env::floatListForKey("weights"), std::vector<float>{7.0f});
    // An empty answer for an absent key is not kept, so the write below is still seen.
    EXPECT_TRUE(Env::stringListForKey("later").empty());
    Env::addEnvironmentValueForKey("a|b", "later");
    EXPECT_EQ(Env::stringListForKey("later").size(), 2u);
}

TEST_F(EnvironmentControllerTest, ReadsColours) {
    // colorWithString finds a colour of one's own under its name with this prefix, so hot leads to
    // this entry.
    Env::addEnvironmentValueForKey("0.1,0.2,0.3,0.4", "color name hot");
    struct Case {
        std::optional<std::string_view> text;
        engine::Color colour;
    };
    // Three numbers get an alpha of 1. Two numbers, or no text at all, give white instead of an
    // error.
    const Case cases[] = {
        {"orange", {1, 0.5f, 0, 1}},
        {"#ff0000", {1, 0, 0, 1}},
        {"#fff", {1, 1, 1, 1}},
        {"0.2,0.4,0.6", {0.2f, 0.4f, 0.6f, 1}},
        {"0.2,0.4", {1, 1, 1, 1}},
        {std::nullopt, {1, 1, 1, 1}},
        {"hot", {0.1f, 0.2f, 0.3f, 0.4f}},
        {"clear", {0, 0, 0, 0}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Env::colorWithString(each.text), each.colour) << each.text.value_or("none");
}

TEST_F(EnvironmentControllerTest, AnswersTheStoreEdition) {
    EXPECT_EQ(Env::marketplace(), EnvironmentMarketplace::unknown);
    Env::addEnvironmentValueForKey("Steam", "marketplaceForLinking");
    EXPECT_EQ(Env::marketplace(), EnvironmentMarketplace::steam);
    EXPECT_TRUE(Env::isPCversion());
    // The edition was already read as Steam, so this also checks that a new write replaces the
    // earlier answer.
    Env::addEnvironmentValueForKey("google", "marketplaceForLinking");
    EXPECT_EQ(Env::marketplace(), EnvironmentMarketplace::googlePlay);
    EXPECT_FALSE(Env::isPCversion());
}

engine::Platform onSystem(std::string system) {
    engine::Platform platform = engine::Platform::forTests();
    platform.device.operatingSystem = std::move(system);
    return platform;
}

// A plain TEST without the fixture, because each case needs a world built with its own system
// text.
TEST(EnvironmentSystemVersion, ReadsThePhoneSystemsVersionParts) {
    struct Case {
        const char* system;
        float major, minor;
    };
    // -1 stands for a part that could not be read: iOS 18 has a major version but no second part.
    const Case cases[] = {{"iOS 17.2.1", 17, 2},
                          {"iPhone OS 9.3", 9, 3},
                          {"iOS 18", 18, -1},
                          {"Linux 6.1.0", -1, 1},
                          {"", -1, -1}};
    for (const Case& c : cases) {
        testing_support::LoggedWorld world(onSystem(c.system));
        EXPECT_EQ(Env::iOSMajorVersion(), c.major) << c.system;
        EXPECT_EQ(Env::iOSMinorVersion(), c.minor) << c.system;
    }
    testing_support::LoggedWorld world(onSystem("iOS 17.2"));
    EXPECT_EQ(Env::GetiOSVersionNumberAtIndex(5), -1);
    EXPECT_EQ(Env::GetiOSVersionNumberAtIndex(-1), -1);
}

TEST_F(EnvironmentControllerTest, ScopesAndExpressions) {
    // A pop with nothing pushed must do no harm: the writes and reads after it work as usual.
    Env::pop();
    Env::addEnvironmentValueForKey("-5", "debt");
    Env::addEnvironmentValueForKey("4", "coins");
    EXPECT_EQ(Env::evaluateString("debt + coins"), 4);
    Env::push();
    Env::addEnvironmentValueForKey("9", "coins", false);
    EXPECT_EQ(Env::intForKey("coins"), 9);
    // Leaving the scope drops the 9, and the 4 written before the push shows again.
    Env::pop();
    EXPECT_EQ(Env::intForKey("coins"), 4);
}

// Game code reads its tuning many times a frame.
TEST_F(EnvironmentControllerTest, AWarmReadAllocatesNothing) {
    Env::addEnvironmentValueForKey("yes", "show qa panel");
    Env::addEnvironmentValueForKey("12", "Wave Count");
    Env::addEnvironmentValueForKey("0.75", "game over continue wait time");
    Env::addEnvironmentValueForKey("1|2|3", "speeds");
    Env::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    // Adds up one read of each kind, so a single float stands for all the answers: 1 + 12 + 0.75 +
    // 3 + 1 + 1 = 18.75.
    auto readAll = [] {
        return Env::boolForKey("Show QA Panel") + Env::intForKey("wave count") +
               Env::floatForKey("Game Over Continue Wait Time") + Env::intListForKey("speeds").size() +
               Env::isPCversion() + Env::stringForKey("wave count").has_value();
    };
    // The first round may build what later reads reuse, so it runs before the counter exists.
    float warm = readAll();
    float again = 0;
    std::size_t allocations = 0;
    {
        testing_support::AllocationCounter counter;
        for (int frame = 0; frame < 100; ++frame) again = readAll();
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(again, warm);
}

// Texts put together in kept room read as their fresh copies do, whatever the room held before,
// and a repeat takes no memory.
TEST(TextsInKeptRoom, ReadAsTheirCopiesAndTakeNoMemoryWhenRepeated) {
    struct Case {
        std::string_view text, separator, from, to;
    };
    const Case cases[] = {
        {"a long first piece,b,,a long last piece", ",", "piece", "part of it"},
        {"alone", ",", "none", "x"},
        {"", "|", "", "y"},
        {",,", ",", ",", ""},
        {"one<br>two<br>", "<br>", "<br>", "\n"},
    };
    // Shared by all cases, so each one starts with the leftovers of the one before: after the long
    // text, alone must still give exactly one piece.
    std::vector<std::string> pieces;
    std::string replaced;
    for (const Case& c : cases) {
        EXPECT_EQ(text::splitInto(c.text, c.separator, pieces), text::split(c.text, c.separator)) << c.text;
        EXPECT_EQ(text::replaceAllInto(c.text, c.from, c.to, replaced),
                  text::replaceAll(c.text, c.from, c.to))
            << c.text;
    }
    const Case& longest = cases[0];
    // Shorter cases have used the room since the long one, so the long text goes through once more
    // before the counting starts.
    text::splitInto(longest.text, longest.separator, pieces);
    text::replaceAllInto(longest.text, longest.from, longest.to, replaced);
    const testing_support::AllocationCounter counter;
    text::splitInto(longest.text, longest.separator, pieces);
    text::replaceAllInto(longest.text, longest.from, longest.to, replaced);
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
}  // namespace zorbly
