#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

/// The memory of scene objects, components and assets, and of their own lists. A freed block is
/// kept on a list of its size and lent to the next one of that size, and new blocks come a chunk
/// at a time, each chunk of a size twice the one before up to 128 KiB: a scene that copies and
/// destroys the same kinds of objects over and over, as pools and spawns do, takes them without
/// the heap once warm. Blocks over 1 KiB come from the heap one at a time, rounded up to a power
/// of two, and are kept for the next of their size once freed; those over 1 MiB go back to the
/// heap. Main thread only, like the table of live objects; the chunks and the kept blocks are
/// held to the end of the program.
void* takeObjectMemory(std::size_t size);
void giveObjectMemory(void* block, std::size_t size) noexcept;

/// The blocks of that size lent out and kept spare, for tests.
struct ObjectMemoryFigures {
    std::size_t lent = 0;
    std::size_t spare = 0;
};
ObjectMemoryFigures objectMemoryFigures(std::size_t size);

/// A list whose memory is an object's: the children of a transform, the components of an object.
template <class T>
struct ObjectMemoryAllocator {
    static_assert(alignof(T) <= 16, "object memory is aligned as the heap's");
    using value_type = T;
    ObjectMemoryAllocator() = default;
    template <class U>
    ObjectMemoryAllocator(const ObjectMemoryAllocator<U>&) noexcept {}
    // T is often a pointer (a list of components or children): its size is the one meant.
    T* allocate(std::size_t count) {
        return static_cast<T*>(takeObjectMemory(count * sizeof(T)));  // NOLINT(bugprone-sizeof-expression)
    }
    void deallocate(T* block, std::size_t count) noexcept {
        giveObjectMemory(static_cast<void*>(block), count * sizeof(T));  // NOLINT(bugprone-sizeof-expression)
    }
    friend bool operator==(const ObjectMemoryAllocator&, const ObjectMemoryAllocator&) { return true; }
};
template <class T>
using ObjectList = std::vector<T, ObjectMemoryAllocator<T>>;

/// Object names, each text kept once for all the objects that bear it: a copy shares its
/// original's, and naming an object as others are named makes nothing new. A text that no object
/// bears any more is kept for the next one until there are many such; then they go together.
class NameTable {
public:
    struct Entry {
        std::string text;
        std::uint32_t bearers = 0;
    };
    /// The entry of that text, its bearers counted up; none for the empty text.
    static Entry* take(std::string_view text);
    static Entry* share(Entry* entry) {
        if (entry) ++entry->bearers;
        return entry;
    }
    static void release(Entry* entry) noexcept;
    /// Texts kept, and of them those that no object bears.
    static std::size_t size();
    static std::size_t unborne();
};

}  // namespace engine::detail

namespace engine {
/// A list kept in object memory: for the lists of a component's fields, so that the new copies a
/// pool makes in play take room that earlier objects gave back, or a chunk for many, not the heap.
template <class T>
using ObjectList = detail::ObjectList<T>;
}  // namespace engine
