#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Ref.hpp"

namespace engine {

class Collider;
class Component;
class Placements;
class SceneObject;
class World;

/// The trigger contacts that stand, and the events from one pass to the next: enter for a pair
/// found that was not there before, stay for one found again, exit for one no longer found. A pair
/// is known by the registration numbers of its two colliders, so a collider disabled and enabled
/// again is a new party to its contacts. Events go out in the order of those numbers.
class ContactTracker {
public:
    /// Registration numbers are handed out from 1 and never reused within a world. The object and
    /// the collider's slot and generation (which name it in the table of live objects) come with
    /// it, and its place in the tracker's table of registrations and its object's in the world's
    /// placements, so that a pass reads neither the collider nor its object until it delivers an
    /// event to a component.
    struct Party {
        Collider* collider;
        std::uint32_t id;
        SceneObject* object;
        std::uint32_t slot, generation;
        std::uint32_t registration, placement;
    };

    /// Notes a collider's registration number in a free place of the table, which it keeps while
    /// it is enabled, and returns the place.
    std::uint32_t enroll(std::uint32_t id);
    /// The collider at that place left: its contacts no longer count it as enabled.
    void withdraw(std::uint32_t registration);

    /// The parties of the pass, by the indices `found` names them with; they stand still until
    /// `endPass` has merged, and only the contacts that begin in the pass copy them.
    void beginPass(std::span<const Party> parties) {
        parties_ = parties;
        found_.clear();
        order_.clear();
    }
    /// A contact of the parties `a` and `b`, given with their registration numbers.
    void found(std::uint32_t a, std::uint32_t idA, std::uint32_t b, std::uint32_t idB);
    /// Sends every event of the pass to the components of both colliders' objects; the placements
    /// tell which trigger events each object handles.
    void endPass(World& world, const Placements& placements);

    std::size_t size() const { return standing_.size(); }

private:
    enum class Event : std::uint8_t { enter, stay, exit };
    /// A side of a contact as it is kept: its registration number is in the key.
    struct Side {
        Collider* collider;
        SceneObject* object;
        std::uint32_t slot, generation;
        std::uint32_t registration, placement;
    };
    struct Contact {
        std::uint64_t key;  // lower registration number in the high half
        std::array<Side, 2> sides;
        std::uint8_t heard = 0;  // bit 0: the first side heard the entering, bit 1: the second
        /// The collider while it exists, else null.
        Collider* collider(int side) const;
    };
    struct Order {
        std::uint64_t key;
        std::uint32_t first, second;  // the parties, the lower registration first
    };
    /// One step of the merge: an entering of a contact found, or a stay or an exit of one standing.
    struct Step {
        Event event;
        std::uint32_t index;
    };
    static Side sideOf(const Party& party);
    static bool hears(Event event, const Component& component);
    void sortFound();
    /// Reads ahead what sending the steps `sending_[first, last)` will read (see the source).
    void warm(std::size_t first, std::size_t last);
    /// Whether the object of either side handles the step's event (for the reading ahead only:
    /// the sides are checked again as it is sent).
    bool reachesAnyone(const Step& step) const;
    void merge();
    void send(Event event, Contact& contact);
    bool sendToSide(Event event, Contact& contact, int side);
    bool live(const Contact& contact, int side) const;
    /// Whether some component of the side's object handles the event (a side whose collider is
    /// still enabled).
    bool handles(const Side& side, Event event) const;
    void deliver(Event event, const Contact& contact, int side, Collider& other);

    std::vector<Contact> standing_, next_;
    std::vector<Contact> found_;  // those that begin in the pass
    std::span<const Party> parties_;
    std::vector<Order> order_, sorted_;
    std::vector<std::uint32_t> counts_;
    std::vector<Step> steps_;
    std::vector<std::uint32_t> sending_;  // the steps that send an event
    std::vector<Ref<Component>> receivers_;
    // By place: the registration number of the collider enabled there, 0 when free.
    std::vector<std::uint32_t> registered_;
    std::vector<std::uint32_t> freePlaces_;
    World* world_ = nullptr;
    const Placements* placements_ = nullptr;
    std::uintptr_t warmth_ = 0;  // what the reading ahead read, kept so that it is not left out
};

}  // namespace engine
