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

}  // namespace
}  // namespace playtest
