/*
 * Keeps one slot per watched transform across parallel tables, and links the transform back to its
 * slot so that later changes can be written there. The first watch takes a slot, sets the links,
 * then fills in layer, handlers and pose. Further watches only raise a count, and the last unwatch
 * frees the slot for reuse.
 */
#include "engine/scene/Placements.hpp"

#include <bit>

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

Placements::Handlers Placements::handlersOf(const SceneObject& object) {
    Handlers handlers;
    const std::span<Component* const> components = object.components();
    handlers.many = components.size() > Handlers::counted;
    for (std::size_t k = 0; k < components.size(); ++k) {
        const TypeInfo* type = components[k]->type();
        // One bit per event: a class that hears the entering and the leaving gives 1 | 0 | 4 = 5.
        const auto heard =
            !type ? std::uint8_t{7}
                  : static_cast<std::uint8_t>(type->hearsTriggerEnter() | type->hearsTriggerStay() << 1 |
                                              type->hearsTriggerExit() << 2);
        handlers.events |= heard;
        // Components past the eighth still count in `events`, but the 8-bit masks have no bit for
        // them.
        if (k >= Handlers::counted) continue;
        for (std::size_t event = 0; event < handlers.components.size(); ++event)
            if ((heard >> event) & 1u) handlers.components[event] |= static_cast<std::uint8_t>(1u << k);
    }
    return handlers;
}

void Placements::setHandlers(std::uint32_t slot, const SceneObject& object, const Handlers& handlers) {
    handlers_[slot] = handlers;
    Hearers& hearers = hearers_[slot];
    const std::span<Component* const> components = object.components();
    for (std::size_t event = 0; event < hearers.size(); ++event) {
        const std::uint32_t bits = handlers.components[event];
        // `bits & (bits - 1)` clears the lowest set bit, so zero means exactly one was set: 0b0100
        // names component 2, 0b0110 names none. With `many` set, a component outside the mask may
        // hear the event too, so none is named.
        const bool sole = !handlers.many && bits != 0 && (bits & (bits - 1)) == 0;
        hearers[event] = sole ? components[static_cast<std::size_t>(std::countr_zero(bits))] : nullptr;
    }
}

Placements::~Placements() {
    // A transform that outlives the table would otherwise write through a dangling pointer.
    for (Transform* transform : watched_)
        if (transform) transform->placements_ = nullptr;
}

std::uint32_t Placements::watch(Transform& transform) {
    if (transform.placements_ == this) {
        ++poses_[transform.placementSlot_].watchers;
        return transform.placementSlot_;
    }
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(where_.size());
        // Every table grows together, so one slot number is valid in all of them.
        where_.emplace_back();
        reposed_.push_back(0);
        poses_.emplace_back();
        handlers_.emplace_back();
        hearers_.emplace_back();
        watched_.push_back(nullptr);
    }
    transform.placements_ = this;
    transform.placementSlot_ = slot;
    watched_[slot] = &transform;
    Pose& pose = poses_[slot];
    pose.watchers = 1;
    pose.layer = transform.sceneObject().layer();
    setHandlers(slot, transform.sceneObject(), handlersOf(transform.sceneObject()));
    transform.writePlacement();
    return slot;
}

void Placements::unwatch(Transform& transform) {
    if (transform.placements_ != this) return;
    const std::uint32_t slot = transform.placementSlot_;
    if (--poses_[slot].watchers > 0) return;
    transform.placements_ = nullptr;
    watched_[slot] = nullptr;
    free_.push_back(slot);
}

}  // namespace engine
