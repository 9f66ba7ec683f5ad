#pragma once
#include <cstddef>
#include <string>
#include <vector>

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

/// Where counted allocations come from: while sampling, the call stack of every `every`th
/// allocation that a counter counts on this thread is kept, in a fixed table, so that sampling
/// allocates nothing itself. Names come from the program's own symbol table, read when the report
/// is made, and from the libraries' exported symbols; frames without one are given as module and
/// offset, for addr2line.
class AllocationSources {
public:
    struct Source {
        std::size_t allocations = 0;      // estimated: samples times the sampling interval
        std::vector<std::string> frames;  // innermost first, from the caller of operator new
    };

    static void start(std::size_t every);
    static void stop();
    /// Pauses and resumes sampling, such as outside the stretch being looked at.
    static void setPaused(bool paused);
    /// Files the samples that follow under a stretch of the caller's numbering (0 at the start),
    /// so that one run can list the sources of its launch, its menus and its play apart.
    static void setStretch(int stretch);
    /// The most frequent stacks of one stretch, most first; stacks are cut to `depth` frames
    /// before they are merged.
    static std::vector<Source> top(std::size_t count, std::size_t depth, int stretch = 0);
    /// The same as text, one source per paragraph.
    static std::string report(std::size_t count, std::size_t depth, int stretch = 0);
};

}  // namespace testing_support
