#include "engine/scene/ComponentCast.hpp"

namespace engine::detail {

void CastCache::insert(const std::type_info* key, std::ptrdiff_t offset) {
    // Kept at most half full, so that a miss ends at an empty slot soon.
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        mask_ = slots_.size() - 1;
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.key) insert(slot.key, slot.offset);
    }
    std::size_t i = hash(key) & mask_;
    while (slots_[i].key && slots_[i].key != key) i = (i + 1) & mask_;
    if (!slots_[i].key) ++used_;
    slots_[i] = {key, offset};
}

}  // namespace engine::detail
