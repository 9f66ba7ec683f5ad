#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine::detail {

/// What a cast from one concrete class to one target gives, kept by the concrete class's
/// `type_info`: the offset of the target within the object, or no match.
class CastCache {
public:
    static constexpr std::ptrdiff_t noMatch = PTRDIFF_MIN;

    /// The offset kept for that class, or false when it has not been asked yet.
    bool find(const std::type_info* key, std::ptrdiff_t& offset) const {
        if (slots_.empty()) return false;
        for (std::size_t i = hash(key) & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.key == key) {
                offset = slot.offset;
                return true;
            }
            if (!slot.key) return false;
        }
    }
    void insert(const std::type_info* key, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* key = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static std::size_t hash(const std::type_info* key) {
        const auto bits = reinterpret_cast<std::uintptr_t>(key);
        return static_cast<std::size_t>((bits >> 4) * 0x9e3779b97f4a7c15ULL >> 32);
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
};

/// `dynamic_cast<T*>(from)` for objects whose class hierarchy is fixed at build time. The library's
/// cast walks the hierarchy and compares class names on every call; a concrete class gives the
/// same answer every time, so each is worked out once per thread and then costs one look-up.
template <class T, class From>
T* fastCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return from;
    } else {
        thread_local CastCache cache;
        const std::type_info* concrete = &typeid(*from);
        auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<From>*>(from));
        std::ptrdiff_t offset = 0;
        if (!cache.find(concrete, offset)) {
            T* cast = dynamic_cast<T*>(from);
            offset = cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - bytes
                          : CastCache::noMatch;
            cache.insert(concrete, offset);
            return cast;
        }
        if (offset == CastCache::noMatch) return nullptr;
        return reinterpret_cast<T*>(bytes + offset);
    }
}

}  // namespace engine::detail
