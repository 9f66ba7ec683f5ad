/*
 * Keeps the flat lists that World's update phases walk, one bucket of entries per phase and class
 * order. A component and its entries share a stamp, and an entry counts only while the two match.
 * Withdrawing is therefore cheap even in the middle of a run, and compact() later erases the
 * entries whose stamps no longer match.
 */
#include "engine/scene/UpdateLists.hpp"

#include <algorithm>

#include "engine/scene/Component.hpp"

namespace engine::detail {

void UpdateLists::enroll(Component& component) {
    if (component.updateEntry_ != 0) return;
    const TypeInfo& type = *component.type_;
    // Stamp 0 means "not enrolled", so a wrapping counter skips it: after 4294967295 the increment
    // gives 0, and the second one gives 1.
    const Entry entry{&component, &component.transform(), ++lastStamp_ == 0 ? ++lastStamp_ : lastStamp_};
    // A component that leaves and rejoins in one frame gets a new stamp, so its old entries stay
    // dead and it is not stepped twice.
    component.updateEntry_ = entry.stamp;
    const int order = type.updateOrder();
    if (type.hasFixedUpdate()) bucket(UpdatePhase::fixed, order).entries.push_back(entry);
    if (type.hasUpdate()) bucket(UpdatePhase::normal, order).entries.push_back(entry);
    if (type.hasLateUpdate()) bucket(UpdatePhase::late, order).entries.push_back(entry);
}

void UpdateLists::withdraw(Component& component) {
    if (component.updateEntry_ == 0) return;
    component.updateEntry_ = 0;
    ++departed_;
}

// Reads every entry's component, so it must come before the memory of destroyed components is
// freed.
void UpdateLists::compact() {
    if (departed_ == 0) return;
    departed_ = 0;
    for (Buckets& buckets : phases_) {
        for (auto& bucket : buckets)
            std::erase_if(bucket->entries, [](const Entry& e) { return !isCurrent(e); });
    }
}

UpdateLists::Bucket& UpdateLists::bucket(UpdatePhase phase, int order) {
    Buckets& buckets = phases_[static_cast<int>(phase)];
    // Finds the first bucket whose order is not lower, which is either the match or the place that
    // keeps the list sorted.
    auto place = std::lower_bound(buckets.begin(), buckets.end(), order,
                                  [](const std::unique_ptr<Bucket>& b, int o) { return b->order < o; });
    if (place == buckets.end() || (*place)->order != order)
        place = buckets.insert(place, std::make_unique<Bucket>(Bucket{order, {}}));
    return **place;
}

// Searches by order, not position, because a step may add buckets and shift positions. With orders
// 0 and 10, adding 5 while 0 runs makes 5 next; adding -5 then waits for the next run.
UpdateLists::Bucket* UpdateLists::nextBucket(UpdatePhase phase, const Bucket* previous) const {
    const Buckets& buckets = phases_[static_cast<int>(phase)];
    for (const auto& bucket : buckets)
        if (!previous || bucket->order > previous->order) return bucket.get();
    return nullptr;
}

}  // namespace engine::detail
