#include "engine/scene/Placements.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

Placements::~Placements() {
    for (Transform* transform : watched_)
        if (transform) transform->placements_ = nullptr;
}

std::uint32_t Placements::watch(Transform& transform) {
    if (transform.placements_ == this) {
        ++slots_[transform.placementSlot_].watchers;
        return transform.placementSlot_;
    }
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        handlers_.push_back(0);
        watched_.push_back(nullptr);
    }
    transform.placements_ = this;
    transform.placementSlot_ = slot;
    watched_[slot] = &transform;
    Placement& placement = slots_[slot];
    placement.watchers = 1;
    placement.layer = transform.sceneObject().layer();
    handlers_[slot] = transform.sceneObject().triggerHandlers();
    copy(slot, transform);
    return slot;
}

void Placements::unwatch(Transform& transform) {
    if (transform.placements_ != this) return;
    const std::uint32_t slot = transform.placementSlot_;
    if (--slots_[slot].watchers > 0) return;
    transform.placements_ = nullptr;
    watched_[slot] = nullptr;
    free_.push_back(slot);
}

}  // namespace engine
