/*
 * Replaces the global operator new and delete, so that allocations pass through allocate(), which
 * counts them while an AllocationCounter lives on the thread. When sampling is on, it also hands
 * every n-th counted one to sample(), which files the call stack in a fixed table. Names are
 * looked up only later, when top() turns the stored addresses into functions, merges equal stacks
 * and sorts them for report(). Counts and sampling switches belong to each thread, but the table
 * is shared and has no lock, so only one thread may sample.
 */
#include "support/AllocationCounter.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <optional>

namespace {

// Only ever grows; each counter remembers where it began and takes the difference.
thread_local std::size_t allocations = 0;
thread_local bool counting = false;

// Stack samples: a fixed open-addressed table, filled only by the thread that started sampling.
constexpr std::size_t maxFrames = 32;
constexpr std::size_t tableSize = 32768;

// No member initialisers: static storage starts zeroed as it is, and with them the compiler zeroes
// the table again at start-up, which makes all of its 2 MiB resident in every test program.
struct Sample {
    std::uint64_t hash;
    // Samples filed under this stack, not allocations.
    std::size_t count;
    int stretch;
    int depth;
    void* frames[maxFrames];
};

Sample samples[tableSize];
// Samples that found neither their own stack nor a free slot.
std::size_t samplesDropped = 0;
// The sampling interval; 0 means that sampling is off.
thread_local std::size_t sampleEvery = 0;
thread_local std::size_t sinceSample = 0;
thread_local bool samplingPaused = false;
thread_local int sampleStretch = 0;
// Set while a stack is being taken, so that an allocation made by the unwinder does not start
// another sample inside the first.
thread_local bool inSample = false;

// Folds in the stretch and then each frame in turn, so the order of frames matters and the same
// stack in two stretches gets two hashes.
std::uint64_t hashOf(void* const* frames, int depth, int stretch) {
    std::uint64_t hash = (1469598103934665603ull ^ static_cast<std::uint64_t>(stretch)) * 1099511628211ull;
    for (int i = 0; i < depth; ++i)
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    return hash | 1;  // never 0, which marks a free slot
}

// Kept out of line so that it has a frame of its own in the stacks it records.
[[gnu::noinline]] void sample() {
    inSample = true;
    void* frames[maxFrames];
    const int depth = backtrace(frames, static_cast<int>(maxFrames));
    const int stretch = sampleStretch;
    const std::uint64_t hash = hashOf(frames, depth, stretch);
    // Starts at the slot the hash points to and walks on, wrapping at the end, until it meets its
    // own stack or a free slot. Slots are never freed one by one, so a free one proves that the
    // stack is not yet filed.
    for (std::size_t probe = 0; probe < tableSize; ++probe) {
        Sample& slot = samples[(hash + probe) % tableSize];
        // A slot claimed here still has a count of 0 and passes the comparison below, which makes
        // it 1.
        if (slot.hash == 0) {
            slot.hash = hash;
            slot.stretch = stretch;
            slot.depth = depth;
            std::memcpy(slot.frames, frames, sizeof(void*) * static_cast<std::size_t>(depth));
        }
        // Equal hashes alone do not prove equal stacks, so the frames are compared as well.
        if (slot.hash == hash && slot.stretch == stretch && slot.depth == depth &&
            std::memcmp(slot.frames, frames, sizeof(void*) * static_cast<std::size_t>(depth)) == 0) {
            ++slot.count;
            inSample = false;
            return;
        }
    }
    // Reached only after all slots were tried and each held another stack.
    ++samplesDropped;
    inSample = false;
}

void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (counting) {
        ++allocations;
        // The order of the tests matters: while paused or inside a sample, sinceSample does not
        // advance. With an interval of 3, the third, sixth and ninth counted allocations are
        // sampled.
        if (sampleEvery && !samplingPaused && !inSample && ++sinceSample >= sampleEvery) {
            sinceSample = 0;
            sample();
        }
    }
    // malloc may return null for 0 bytes, which allocateOrThrow() would take for a lack of memory.
    if (size == 0) size = 1;
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 128. Blocks from either call can be given to std::free, on which the delete operators below
    // rely.
    void* memory = alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                       : std::malloc(size);
    return memory;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* memory = allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

/// The functions of the program itself, read from its own symbol table on first need: the program
/// exports none, which would cost every run the memory of a table that only this report reads.
class ProgramSymbols {
public:
    // Reads the whole executable into memory for as long as the constructor runs. If it is not ELF
    // or its section table does not fit the file, functions_ stays empty and name() finds nothing.
    ProgramSymbols() {
        std::ifstream file("/proc/self/exe", std::ios::binary);
        const std::string image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (image.size() < sizeof(Elf64_Ehdr) || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0) return;
        const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
        if (header->e_shoff == 0 || header->e_shoff + header->e_shnum * sizeof(Elf64_Shdr) > image.size())
            return;
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
        // For a symbol table, sh_link is the index of the section that holds its names.
        for (int i = 0; i < header->e_shnum; ++i)
            if (sections[i].sh_type == SHT_SYMTAB && sections[i].sh_link < header->e_shnum)
                read(image, sections[i], sections[sections[i].sh_link]);
        // name() searches by halves and needs this order.
        std::ranges::sort(functions_, {}, &Function::start);
    }

    /// The function holding an offset into the program, or none.
    std::optional<std::string> name(std::size_t offset) const {
        // Finds the first function that starts beyond the offset; the one before it is the only
        // candidate. With a function at 100 of size 20 and the next at 200, offset 110 gives the
        // first and 150 falls in the gap and gives none. A symbol of size 0 counts as one byte.
        const auto after = std::ranges::upper_bound(functions_, offset, {}, &Function::start);
        if (after == functions_.begin()) return std::nullopt;
        const Function& f = *std::prev(after);
        if (offset >= f.start + std::max<std::size_t>(f.size, 1)) return std::nullopt;
        return f.name;
    }

private:
    struct Function {
        std::size_t start, size;
        std::string name;
    };
    void read(const std::string& image, const Elf64_Shdr& table, const Elf64_Shdr& names) {
        if (table.sh_offset + table.sh_size > image.size() || names.sh_offset + names.sh_size > image.size())
            return;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + table.sh_offset);
        for (std::size_t i = 0; i < table.sh_size / sizeof(Elf64_Sym); ++i) {
            const Elf64_Sym& symbol = symbols[i];
            // Leaves out data symbols, functions defined elsewhere (value 0) and names that would
            // start outside the string table.
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0 ||
                symbol.st_name >= names.sh_size)
                continue;
            // The copy is bounded by the end of the string table, in case the name has no
            // terminator.
            const char* name = image.data() + names.sh_offset + symbol.st_name;
            functions_.push_back({symbol.st_value, symbol.st_size,
                                  std::string(name, strnlen(name, names.sh_size - symbol.st_name))});
        }
    }
    std::vector<Function> functions_;
};

// Gives the name back unchanged when it is not a mangled one, as with C functions. The demangler's
// buffer comes from malloc and is freed here, after the copy.
std::string demangled(const char* name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string text = status == 0 && plain ? plain : name;
    std::free(plain);
    return text;
}

/// A frame's function, demangled, or its module and offset when no symbol names it.
std::string describeFrame(void* frame) {
    Dl_info info{};
    link_map* module = nullptr;
    if (!dladdr1(frame, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP)) return "?";
    // Only exported symbols are found this way; the program's own functions need the lookup below.
    if (info.dli_sname) return demangled(info.dli_sname);
    // The return address less one lies inside the call, which is what addr2line should name.
    const std::size_t offset =
        static_cast<std::size_t>(static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase) - 1);
    // The program itself is the module with no name in the dynamic linker's list.
    if (module && module->l_name && module->l_name[0] == '\0') {
        // Built when the first frame needs it and then kept, so the executable is read once.
        static const ProgramSymbols program;
        // Symbol values are relative to the load address: a frame at 0x555555555234 in a program
        // loaded at 0x555555554000 is looked up as 0x1233.
        const std::size_t address =
            static_cast<std::size_t>(static_cast<char*>(frame) - reinterpret_cast<char*>(module->l_addr) - 1);
        if (std::optional<std::string> name = program.name(address)) return demangled(name->c_str());
    }
    const char* file = info.dli_fname ? std::strrchr(info.dli_fname, '/') : nullptr;
    char text[32];
    std::snprintf(text, sizeof text, "+0x%zx", offset);
    return std::string(file ? file + 1 : (info.dli_fname ? info.dli_fname : "?")) + text;
}

// True only when the name begins so, which takes in operator new[] as well.
bool isOperatorNew(const std::string& name) { return name.rfind("operator new", 0) == 0; }

}  // namespace

// The throwing forms go through allocateOrThrow(); the nothrow ones further down call allocate()
// and pass its null on.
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
// All forms of delete come down to free, whatever the size or alignment, since every block comes
// from malloc or aligned_alloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace testing_support {

// Remembers whether counting was already on, so counters can be nested: when an inner one ends,
// the outer goes on counting. They must end in the reverse order of their making.
AllocationCounter::AllocationCounter() : start_(allocations), wasCounting_(counting) { counting = true; }

AllocationCounter::~AllocationCounter() { counting = wasCounting_; }

// Has to be called on the thread that made the counter, as the total belongs to the thread.
std::size_t AllocationCounter::count() const { return allocations - start_; }

// Discards earlier samples and restarts the interval; the pause and the stretch stay as they were
// set.
void AllocationSources::start(std::size_t every) {
    // The first backtrace loads the unwinder, which allocates: done here, outside the samples.
    void* warm[1];
    backtrace(warm, 1);
    for (Sample& slot : samples) slot = Sample{};
    samplesDropped = 0;
    sinceSample = 0;
    // An interval of 0 would mean off, so it is taken as 1, which samples every counted
    // allocation.
    sampleEvery = std::max<std::size_t>(every, 1);
}

// The samples already filed stay in the table until the next start().
void AllocationSources::stop() { sampleEvery = 0; }

void AllocationSources::setPaused(bool paused) { samplingPaused = paused; }

void AllocationSources::setStretch(int stretch) { sampleStretch = stretch; }

std::vector<AllocationSources::Source> AllocationSources::top(std::size_t count, std::size_t depth,
                                                              int stretch) {
    const std::size_t every = std::max<std::size_t>(sampleEvery, 1);
    // Keyed by the names that are kept, so stacks that differ only below the cut, or in the place
    // of a call within one named function, add up to one source.
    std::map<std::vector<std::string>, std::size_t> merged;
    for (const Sample& slot : samples) {
        if (slot.hash == 0 || slot.stretch != stretch) continue;
        std::vector<std::string> names;
        for (int i = 0; i < slot.depth; ++i) names.push_back(describeFrame(slot.frames[i]));
        // Frames down to operator new are the counter's own; without names, guess.
        const auto at = std::ranges::find_if(names, isOperatorNew);
        // With sample, allocate, operator new, load, main and a depth of 1, only load is kept. If
        // no operator new is found, up to four frames are dropped, fewer when the stack is
        // shorter.
        const auto first =
            at != names.end() ? at + 1 : names.begin() + std::min<std::ptrdiff_t>(4, std::ssize(names));
        std::vector<std::string> kept(first, first + std::min<std::ptrdiff_t>(depth, names.end() - first));
        merged[kept] += slot.count * every;
    }
    std::vector<Source> sources;
    for (auto& [frames, allocations] : merged) sources.push_back({allocations, frames});
    // Stable, so sources with equal counts stay in the map's order of names.
    std::ranges::stable_sort(sources,
                             [](const Source& a, const Source& b) { return a.allocations > b.allocations; });
    if (sources.size() > count) sources.resize(count);
    return sources;
}

std::string AllocationSources::report(std::size_t count, std::size_t depth, int stretch) {
    std::string text;
    for (const Source& source : top(count, depth, stretch)) {
        text += std::to_string(source.allocations) + "\n";
        for (const std::string& frame : source.frames) text += "    " + frame + "\n";
    }
    // Covers all stretches together, since dropped samples are not told apart.
    if (samplesDropped) text += "(" + std::to_string(samplesDropped) + " samples found the table full)\n";
    return text;
}

}  // namespace testing_support
