#include "economy/player/VantorCurrency.hpp"

#include <gtest/gtest.h>

#include "engine/platform/Platform.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class VantorCurrencyTest : public testing_support::WorldFixture {
protected:
    VantorCurrencyTest() { Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All); }
};

constexpr std::int64_t now = engine::Platform::testStartUnixSeconds;

TEST_F(VantorCurrencyTest, TextsLoadAsTheirPairsAndSaveBackInOrder) {
    struct Case {
        const char* text;
        const char* saved;
        int total;
    };
    const Case cases[] = {
        {"100,5,160,-3,300,10", "100,5,160,-3,300,10", 12},
        {"100,5,7", "100,5", 5},  // an odd last element is ignored
        {"x,5", "0,5", 5},        // a non-number reads as 0
        {"", "", 0},
        {"100,5,100,7", "", 0},  // one second twice rejects the whole text
    };
    for (const Case& c : cases) {
        const VantorCurrency ledger(c.text);
        EXPECT_EQ(ledger.SaveToString(), c.saved) << c.text;
        EXPECT_EQ(ledger.Total(), c.total) << c.text;
    }
}

TEST_F(VantorCurrencyTest, MergingTakesTheUnionAndTheIncomingAmountOnASharedSecond) {
    VantorCurrency ledger("100,5");
    ledger.MergeString("100,7,200,1");
    EXPECT_EQ(ledger.SaveToString(), "100,7,200,1");
    EXPECT_EQ(ledger.Total(), 8);
    ledger.MergeString("100,7,200,1");
    EXPECT_EQ(ledger.Total(), 8);
    ledger.MergeString("300,1,300,2");  // rejected: nothing changes
    ledger.MergeString(std::nullopt);
    EXPECT_EQ(ledger.SaveToString(), "100,7,200,1");
}

TEST_F(VantorCurrencyTest, ANegativeBalanceGainsACorrectingEntryNow) {
    VantorCurrency ledger("100,5,200,-10");
    EXPECT_EQ(ledger.Total(), 0);
    EXPECT_EQ(ledger.SaveToString(), "100,5,200,-10," + std::to_string(now) + ",5");
}

TEST_F(VantorCurrencyTest, TransactionsInOneSecondTakeTheNextFreeSecondsUntilAHundredAreTaken) {
    VantorCurrency ledger;
    ledger.AddTransaction(3);
    ledger.AddTransaction(4);
    EXPECT_EQ(ledger.SaveToString(), std::to_string(now) + ",3," + std::to_string(now + 1) + ",4");
    for (int i = 0; i < 99; ++i) ledger.AddTransaction(now, 1);
    // The last of them reached the hundredth second: logged, and still kept.
    EXPECT_EQ(ledger.theWorldIsEnding(), 100);
    EXPECT_EQ(ledger.Total(), 106);
    EXPECT_EQ(logged(engine::LogKind::error).size(), 1u);
    ledger.AddTransaction(now, 1000);  // 101 taken seconds: dropped
    EXPECT_EQ(ledger.Total(), 106);
    EXPECT_EQ(ledger.transactionList().size(), 101u);
}

}  // namespace
}  // namespace zorbly
