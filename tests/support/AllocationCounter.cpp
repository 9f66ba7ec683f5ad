#include "support/AllocationCounter.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>

namespace {

thread_local std::size_t allocations = 0;
thread_local bool counting = false;

// Stack samples: a fixed open-addressed table, filled only by the thread that started sampling.
constexpr std::size_t maxFrames = 32;
constexpr std::size_t tableSize = 8192;

// No member initialisers: static storage starts zeroed as it is, and with them the compiler zeroes
// the table again at start-up, which makes all of its 2 MiB resident in every test program.
struct Sample {
    std::uint64_t hash;
    std::size_t count;
    int depth;
    void* frames[maxFrames];
};

Sample samples[tableSize];
std::size_t samplesDropped = 0;
thread_local std::size_t sampleEvery = 0;
thread_local std::size_t sinceSample = 0;
thread_local bool samplingPaused = false;
thread_local bool inSample = false;

std::uint64_t hashOf(void* const* frames, int depth) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i)
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    return hash | 1;  // never 0, which marks a free slot
}

[[gnu::noinline]] void sample() {
    inSample = true;
    void* frames[maxFrames];
    const int depth = backtrace(frames, static_cast<int>(maxFrames));
    const std::uint64_t hash = hashOf(frames, depth);
    for (std::size_t probe = 0; probe < tableSize; ++probe) {
        Sample& slot = samples[(hash + probe) % tableSize];
        if (slot.hash == 0) {
            slot.hash = hash;
            slot.depth = depth;
            std::memcpy(slot.frames, frames, sizeof(void*) * static_cast<std::size_t>(depth));
        }
        if (slot.hash == hash && slot.depth == depth &&
            std::memcmp(slot.frames, frames, sizeof(void*) * static_cast<std::size_t>(depth)) == 0) {
            ++slot.count;
            inSample = false;
            return;
        }
    }
    ++samplesDropped;
    inSample = false;
}

void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (counting) {
        ++allocations;
        if (sampleEvery && !samplingPaused && !inSample && ++sinceSample >= sampleEvery) {
            sinceSample = 0;
            sample();
        }
    }
    if (size == 0) size = 1;
    void* memory = alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                       : std::malloc(size);
    return memory;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* memory = allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

/// A frame's function, demangled, or its module and offset when the symbol is not exported.
std::string describeFrame(void* frame) {
    Dl_info info{};
    if (!dladdr(frame, &info)) return "?";
    if (info.dli_sname) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : info.dli_sname;
        std::free(demangled);
        return name;
    }
    const char* module = info.dli_fname ? std::strrchr(info.dli_fname, '/') : nullptr;
    char offset[32];
    // The return address less one lies inside the call, which is what addr2line should name.
    std::snprintf(
        offset, sizeof offset, "+0x%zx",
        static_cast<std::size_t>(static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase) - 1));
    return std::string(module ? module + 1 : (info.dli_fname ? info.dli_fname : "?")) + offset;
}

bool isOperatorNew(const std::string& name) { return name.rfind("operator new", 0) == 0; }

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    return allocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return allocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace testing_support {

AllocationCounter::AllocationCounter() : start_(allocations), wasCounting_(counting) { counting = true; }

AllocationCounter::~AllocationCounter() { counting = wasCounting_; }

std::size_t AllocationCounter::count() const { return allocations - start_; }

void AllocationSources::start(std::size_t every) {
    // The first backtrace loads the unwinder, which allocates: done here, outside the samples.
    void* warm[1];
    backtrace(warm, 1);
    for (Sample& slot : samples) slot = Sample{};
    samplesDropped = 0;
    sinceSample = 0;
    sampleEvery = std::max<std::size_t>(every, 1);
}

void AllocationSources::stop() { sampleEvery = 0; }

void AllocationSources::setPaused(bool paused) { samplingPaused = paused; }

std::vector<AllocationSources::Source> AllocationSources::top(std::size_t count, std::size_t depth) {
    const std::size_t every = std::max<std::size_t>(sampleEvery, 1);
    std::map<std::vector<std::string>, std::size_t> merged;
    for (const Sample& slot : samples) {
        if (slot.hash == 0) continue;
        std::vector<std::string> names;
        for (int i = 0; i < slot.depth; ++i) names.push_back(describeFrame(slot.frames[i]));
        // Frames down to operator new are the counter's own; without exported names, guess.
        const auto at = std::ranges::find_if(names, isOperatorNew);
        const auto first =
            at != names.end() ? at + 1 : names.begin() + std::min<std::ptrdiff_t>(4, std::ssize(names));
        std::vector<std::string> kept(first, first + std::min<std::ptrdiff_t>(depth, names.end() - first));
        merged[kept] += slot.count * every;
    }
    std::vector<Source> sources;
    for (auto& [frames, allocations] : merged) sources.push_back({allocations, frames});
    std::ranges::stable_sort(sources,
                             [](const Source& a, const Source& b) { return a.allocations > b.allocations; });
    if (sources.size() > count) sources.resize(count);
    return sources;
}

std::string AllocationSources::report(std::size_t count, std::size_t depth) {
    std::string text;
    for (const Source& source : top(count, depth)) {
        text += std::to_string(source.allocations) + "\n";
        for (const std::string& frame : source.frames) text += "    " + frame + "\n";
    }
    if (samplesDropped) text += "(" + std::to_string(samplesDropped) + " samples found the table full)\n";
    return text;
}

}  // namespace testing_support
