#include "engine/scene/ObjectMemory.hpp"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/scene/TextHash.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OBJECT_MEMORY_POISONED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_OBJECT_MEMORY_POISONED 1
#endif
#endif
#ifdef ENGINE_OBJECT_MEMORY_POISONED
#include <sanitizer/asan_interface.h>
#endif

namespace engine::detail {

namespace {

constexpr std::size_t granule = 16;  // the heap's own alignment
constexpr std::size_t sizeClasses = 64;
// A size's first chunk is 8 KiB and each after it twice the one before, up to 128 KiB: a size
// that play needs more of than ever before takes the heap a few times, not once every 8 KiB.
constexpr std::size_t chunkBytes = 8 * 1024;
constexpr std::size_t largestChunkBytes = 128 * 1024;
// Larger blocks come from the heap one at a time and are kept, once freed, on lists of powers of
// two from 2 KiB up to 1 MiB: a particle system's buffer, a long bucket of copies.
constexpr std::size_t smallestLarge = sizeClasses * granule;  // 1 KiB
constexpr std::size_t largeClasses = 10;

#ifdef ENGINE_OBJECT_MEMORY_POISONED
// A spare block reads as freed memory, and every block is followed by a guard that reads as a
// heap overflow, so that the address sanitizer sees through the lists.
constexpr std::size_t guard = granule;
void poison(void* at, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(at, bytes); }
void unpoison(void* at, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(at, bytes); }
#else
constexpr std::size_t guard = 0;
void poison(void*, std::size_t) {}
void unpoison(void*, std::size_t) {}
#endif

struct Free {
    Free* next;
};
// Each chunk starts with the address of the one made before it, so that all of them stay
// reachable from here (no leak checker calls them lost) and none is ever freed.
struct alignas(granule) Chunk {
    Chunk* previous;
};

struct SizeClass {
    Free* head;
    std::size_t lent;
    std::size_t spare;  // freed blocks and those of the last chunk not yet lent
    // The last chunk is lent from its start on, so that the pages of its rest stay untouched.
    std::byte* untouched;
    std::byte* end;
    std::size_t nextChunkBytes;
};

// Plain static storage with no destructor: objects freed while the program ends still find it.
constinit SizeClass classes[sizeClasses] = {};
#ifndef ENGINE_OBJECT_MEMORY_POISONED
constinit SizeClass largeLists[largeClasses] = {};
#endif
constinit Chunk* chunks = nullptr;

std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / granule; }
std::size_t blockBytes(std::size_t group) { return (group + 1) * granule; }

void refill(SizeClass& list, std::size_t group) {
    const std::size_t stride = blockBytes(group) + guard;
    if (list.nextChunkBytes == 0) list.nextChunkBytes = chunkBytes;
    const std::size_t count = std::max<std::size_t>(4, (list.nextChunkBytes - sizeof(Chunk)) / stride);
    list.nextChunkBytes = std::min(list.nextChunkBytes * 2, largestChunkBytes);
    auto* memory = static_cast<std::byte*>(::operator new(sizeof(Chunk) + count * stride));
    chunks = ::new (static_cast<void*>(memory)) Chunk{chunks};
    list.untouched = memory + sizeof(Chunk);
    list.end = list.untouched + count * stride;
    poison(list.untouched, count * stride);
    list.spare += count;
}

// The list of a block over 1 KiB, or none for one over the largest kept (and under the address
// sanitizer, which sees each large block as the heap's own).
SizeClass* largeListOf(std::size_t size, std::size_t& bytes) {
#ifdef ENGINE_OBJECT_MEMORY_POISONED
    (void)size;
    (void)bytes;
    return nullptr;
#else
    bytes = smallestLarge * 2;
    for (SizeClass& list : largeLists) {
        if (size <= bytes) return &list;
        bytes *= 2;
    }
    return nullptr;
#endif
}

void* takeLarge(std::size_t size) {
    std::size_t bytes = 0;
    SizeClass* list = largeListOf(size, bytes);
    if (!list) return ::operator new(size);
    ++list->lent;
    if (!list->head) return ::operator new(bytes);
    Free* block = list->head;
    list->head = block->next;
    --list->spare;
    return block;
}

void giveLarge(void* block, std::size_t size) noexcept {
    std::size_t bytes = 0;
    SizeClass* list = largeListOf(size, bytes);
    if (!list) return ::operator delete(block);
    list->head = ::new (block) Free{list->head};
    --list->lent;
    ++list->spare;
}

}  // namespace

void* takeObjectMemory(std::size_t size) {
    const std::size_t group = classOf(size);
    if (group >= sizeClasses) return takeLarge(size);
    SizeClass& list = classes[group];
    --list.spare;
    ++list.lent;
    if (list.head) {
        Free* block = list.head;
        unpoison(block, blockBytes(group));
        list.head = block->next;
        return block;
    }
    if (list.untouched == list.end) refill(list, group);
    std::byte* block = list.untouched;
    list.untouched += blockBytes(group) + guard;
    unpoison(block, blockBytes(group));
    return block;
}

void giveObjectMemory(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t group = classOf(size);
    if (group >= sizeClasses) return giveLarge(block, size);
    SizeClass& list = classes[group];
    list.head = ::new (block) Free{list.head};
    poison(block, blockBytes(group));
    --list.lent;
    ++list.spare;
}

ObjectMemoryFigures objectMemoryFigures(std::size_t size) {
    const std::size_t group = classOf(size);
    if (group < sizeClasses) return {classes[group].lent, classes[group].spare};
    std::size_t bytes = 0;
    const SizeClass* list = largeListOf(size, bytes);
    return list ? ObjectMemoryFigures{list->lent, list->spare} : ObjectMemoryFigures{};
}

}  // namespace engine::detail

// ---- Names --------------------------------------------------------------------------------------

namespace engine::detail {

namespace {

// Unborne texts are let go once there are more of them than this, and more than borne ones.
constexpr std::size_t unborneKept = 4096;

// The entries and the table's nodes are object memory too: they come and go with objects.
struct Names {
    using Item = std::pair<const std::string_view, NameTable::Entry*>;
    std::unordered_map<std::string_view, NameTable::Entry*, TextHash, std::equal_to<>,
                       ObjectMemoryAllocator<Item>>
        entries;
    std::size_t unborne = 0;
};

NameTable::Entry* makeEntry(std::string_view text) {
    return ::new (takeObjectMemory(sizeof(NameTable::Entry))) NameTable::Entry{std::string(text), 1};
}

void freeEntry(NameTable::Entry* entry) noexcept {
    entry->~Entry();
    giveObjectMemory(entry, sizeof(NameTable::Entry));
}

// Made once and never destroyed: objects freed as the program ends still release their names.
Names& names() {
    static Names* table = new Names;
    return *table;
}

void sweep(Names& table) {
    for (auto at = table.entries.begin(); at != table.entries.end();) {
        NameTable::Entry* entry = at->second;
        if (entry->bearers != 0) {
            ++at;
            continue;
        }
        at = table.entries.erase(at);
        freeEntry(entry);
    }
    table.unborne = 0;
}

}  // namespace

NameTable::Entry* NameTable::take(std::string_view text) {
    if (text.empty()) return nullptr;
    Names& table = names();
    const auto found = table.entries.find(text);
    if (found != table.entries.end()) {
        if (found->second->bearers++ == 0) --table.unborne;
        return found->second;
    }
    Entry* entry = makeEntry(text);
    try {
        table.entries.emplace(std::string_view(entry->text), entry);
    } catch (...) {
        freeEntry(entry);
        throw;
    }
    return entry;
}

void NameTable::release(Entry* entry) noexcept {
    if (!entry) return;
    --entry->bearers;
    if (entry->bearers != 0) return;
    Names& table = names();
    ++table.unborne;
    if (table.unborne > unborneKept && table.unborne * 2 > table.entries.size()) sweep(table);
}

std::size_t NameTable::size() { return names().entries.size(); }
std::size_t NameTable::unborne() { return names().unborne; }

}  // namespace engine::detail
