#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine {

class Collider;
class Component;
class World;

/// The trigger contacts that stand, and the events from one pass to the next: enter for a pair
/// found that was not there before, stay for one found again, exit for one no longer found. A pair
/// is known by the registration numbers of its two colliders, so a collider disabled and enabled
/// again is a new party to its contacts. Events go out in the order of those numbers.
class ContactTracker {
public:
    /// Registration numbers are handed out from 1 and never reused within a world.
    struct Party {
        Collider* collider;
        std::uint32_t id;
    };

    void beginPass() { found_.clear(); }
    void found(Party a, Party b);
    /// Sends every event of the pass to the components of both colliders' objects.
    void endPass(World& world);

    std::size_t size() const { return standing_.size(); }

private:
    enum class Event : std::uint8_t { enter, stay, exit };
    struct Found {
        std::uint64_t key;  // lower registration number in the high half
        Collider *a, *b;
    };
    struct Contact {
        std::uint64_t key;
        Ref<Collider> a, b;
        std::uint8_t heard = 0;  // bit 0: a's side heard the entering, bit 1: b's
    };
    static bool hears(Event event, const Component& component);
    void send(Event event, Contact& contact);
    bool sendToSide(Event event, Contact& contact, int side);
    bool live(const Contact& contact, int side) const;
    void deliver(Event event, const Contact& contact, int side, Collider& other);

    std::vector<Contact> standing_, next_;
    std::vector<Found> found_;
    std::vector<Ref<Component>> receivers_;
    World* world_ = nullptr;
};

}  // namespace engine
