#pragma once
#include <cstddef>

namespace scene_tests {

/// Counts the heap allocations of this thread while it lives (the test program replaces the
/// global operator new).
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    std::size_t count() const;

private:
    std::size_t start_;
    bool wasCounting_;
};

}  // namespace scene_tests
