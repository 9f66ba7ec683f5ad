#include <gtest/gtest.h>

#include <memory>

#include "support/AllocationCounter.hpp"

namespace playtest {
namespace {

[[gnu::noinline]] std::unique_ptr<int> makeOneForTheSources(int value) {
    auto made = std::make_unique<int>(value);
    asm volatile("" : : "r"(made.get()) : "memory");  // kept, and kept out of line
    return made;
}

// The program exports no symbols, so its frames are named from its own symbol table: the report
// names the function that allocated, not an offset.
TEST(AllocationSources, NameTheProgramsOwnFunctions) {
    testing_support::AllocationSources::start(1);
    {
        const testing_support::AllocationCounter counter;
        for (int i = 0; i < 3; ++i) makeOneForTheSources(i);
    }
    const std::string report = testing_support::AllocationSources::report(5, 4);
    testing_support::AllocationSources::stop();
    EXPECT_NE(report.find("makeOneForTheSources(int)"), std::string::npos) << report;
    EXPECT_EQ(report.find("operator new"), std::string::npos) << report;
}

// Not the same code as the one above, which the linker would fold into it.
[[gnu::noinline]] std::unique_ptr<long[]> makeOneInTheMenus(int value) {
    auto made = std::make_unique<long[]>(static_cast<std::size_t>(value) + 3);
    asm volatile("" : : "r"(made.get()) : "memory");
    return made;
}

// Each stretch lists only what was made while it was the current one.
TEST(AllocationSources, KeepStretchesApart) {
    testing_support::AllocationSources::start(1);
    {
        const testing_support::AllocationCounter counter;
        testing_support::AllocationSources::setStretch(0);
        makeOneForTheSources(1);
        testing_support::AllocationSources::setStretch(1);
        for (int i = 0; i < 2; ++i) makeOneInTheMenus(i);
        testing_support::AllocationSources::setStretch(0);
    }
    const auto play = testing_support::AllocationSources::top(5, 1, 0);
    const auto menus = testing_support::AllocationSources::top(5, 1, 1);
    testing_support::AllocationSources::stop();
    ASSERT_EQ(play.size(), 1u);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(play[0].allocations, 1u);
    EXPECT_NE(play[0].frames[0].find("makeOneForTheSources"), std::string::npos);
    EXPECT_EQ(menus[0].allocations, 2u);
    EXPECT_NE(menus[0].frames[0].find("makeOneInTheMenus"), std::string::npos);
}

}  // namespace
}  // namespace playtest
