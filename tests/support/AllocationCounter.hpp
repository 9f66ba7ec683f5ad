#pragma once
#include <cstddef>

namespace testing_support {

/// Counts the heap allocations made on this thread while it lives, through the test program's
/// own global operator new.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;

private:
    std::size_t start_;
    bool wasCounting_;
};

}  // namespace testing_support
