#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine::detail {

enum class UpdatePhase : std::uint8_t { fixed, normal, late };

/// The components that run each update step, in flat lists by class order. A component joins when
/// it starts or is enabled again, and leaves when disabled or destroyed; leaving only clears its
/// stamp, and the lists drop such entries at the end of the frame.
class UpdateLists {
public:
    void enroll(Component& component);
    void withdraw(Component& component);

    /// Calls `step` for each enrolled component of the phase, lower class orders first, and within
    /// an order in the order they joined. Components that join or leave meanwhile are seen at once.
    template <class Step>
    void run(UpdatePhase phase, Step&& step);

    /// Drops the entries of components that left. Not while running.
    void compact();

private:
    // Beside the component, where its object's transform lies, which never changes: the reading
    // ahead asks for both without waiting for the component.
    struct Entry {
        Component* component;
        const void* transform;
        std::uint32_t stamp;
    };
    struct Bucket {
        int order;
        std::vector<Entry> entries;
    };
    using Buckets = std::vector<std::unique_ptr<Bucket>>;  // by order; buckets stay put when added

    Bucket& bucket(UpdatePhase phase, int order);
    Bucket* nextBucket(UpdatePhase phase, const Bucket* previous) const;
    static bool isCurrent(const Entry& entry) { return entry.component->updateEntry_ == entry.stamp; }

    Buckets phases_[3];
    std::uint32_t lastStamp_ = 0;
    std::uint32_t departed_ = 0;
};

// A long list's components and their objects' transforms lie all over memory: each step asks
// for the component and the transform of an entry a few ahead, so that their misses overlap the
// steps between.
template <class Step>
void UpdateLists::run(UpdatePhase phase, Step&& step) {
    constexpr std::size_t ahead = 12;
    for (Bucket* bucket = nextBucket(phase, nullptr); bucket; bucket = nextBucket(phase, bucket)) {
        for (std::size_t i = 0; i < bucket->entries.size(); ++i) {
            const std::size_t count = bucket->entries.size();
            if (i + ahead < count) {
                const Entry& next = bucket->entries[i + ahead];
                const char* component = reinterpret_cast<const char*>(next.component);
                const char* where = static_cast<const char*>(next.transform);
                __builtin_prefetch(component);
                __builtin_prefetch(component + 64);
                __builtin_prefetch(where);
                __builtin_prefetch(where + 64);
            }
            const Entry entry = bucket->entries[i];
            if (isCurrent(entry)) step(*entry.component);
        }
    }
}

}  // namespace engine::detail
