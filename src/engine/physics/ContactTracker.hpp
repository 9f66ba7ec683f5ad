#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <utility>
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
    /// What the contacts keep of an enabled collider, from its enrolment until the end of the pass
    /// after it leaves: the collider, its object, the collider's slot and generation (which name it
    /// in the table of live objects) and its object's place in the world's placements, so that a
    /// pass reads neither the collider nor its object until it delivers an event to a component.
    struct Party {
        Collider* collider;
        SceneObject* object;
        std::uint32_t slot, generation;
        std::uint32_t placement;
    };

    /// Notes a collider's registration number in a free place of the table, which it keeps while
    /// it is enabled, and returns the place. Registration numbers are handed out from 1 and never
    /// reused within a world.
    std::uint32_t enroll(std::uint32_t id, const Party& party);
    /// The collider at that place left: its contacts no longer count it as enabled. The place is
    /// reused only once the pass after has sent the exits of its contacts.
    void withdraw(std::uint32_t registration);

    void beginPass() { found_.clear(); }
    /// A contact of the colliders enrolled at the places `a` and `b`, given with their
    /// registration numbers.
    void found(std::uint32_t a, std::uint32_t idA, std::uint32_t b, std::uint32_t idB) {
        if (idA > idB) std::swap(idA, idB), std::swap(a, b);
        found_.push_back({std::uint64_t{idA} << 32 | idB, {Side{a, 0}, Side{b, 0}}});
    }
    /// Sends every event of the pass to the components of both colliders' objects; the placements
    /// tell which trigger events each object handles.
    void endPass(World& world, const Placements& placements);

    std::size_t size() const { return standing_.size(); }

private:
    enum class Event : std::uint8_t { enter, stay, exit };
    /// A side of a contact: its place in the table, and whether it heard the entering. Its
    /// registration number is in the contact's key.
    struct Side {
        std::uint32_t place : 31;
        std::uint32_t heard : 1;
    };
    /// 16 bytes, so that the standing contacts carried from pass to pass are few lines of memory.
    struct Contact {
        std::uint64_t key;  // lower registration number in the high half
        std::array<Side, 2> sides;
    };
    /// One step of the merge: an entering of a contact found, or a stay or an exit of one standing.
    struct Step {
        Event event;
        std::uint32_t index;
    };
    static bool hears(Event event, const Component& component);
    const Party& partyOf(const Contact& contact, int side) const {
        return parties_[contact.sides[side].place];
    }
    /// The collider while it exists, else null.
    Collider* collider(const Contact& contact, int side) const;
    /// Takes the contacts found that stand already out of those found, marking them found again,
    /// so that only the new ones are sorted.
    void setApartStanding();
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
    /// Whether some component of the party's object handles the event (a side whose collider is
    /// still enabled).
    bool handles(const Party& party, Event event) const { return handlesAt(party.placement, event); }
    bool handlesAt(std::uint32_t placement, Event event) const;
    void deliver(Event event, const Contact& contact, int side, Collider& other);
    /// Calls the component's handler of the event; a failure is reported and the pass goes on.
    void call(Event event, Component& component, Collider& other);
    /// Frees the places of the colliders that left before this pass began.
    void retire();

    std::vector<Contact> standing_, next_;
    std::vector<Contact> found_, sorted_;   // those found in the pass, in key order once sorted
    std::vector<std::uint8_t> foundAgain_;  // by standing contact, whether the pass found it
    std::vector<std::uint32_t> counts_;
    std::vector<Step> steps_;
    std::vector<std::uint32_t> sending_;  // the steps that send an event
    std::vector<Ref<Component>> receivers_;
    // By place: the collider enrolled there, and its registration number while it is enabled (0
    // once it left).
    std::vector<Party> parties_;
    // By place, the party's slot in the placements alone, so that looking for whom an event
    // reaches reads four bytes a side.
    std::vector<std::uint32_t> placementAt_;
    // By place, the first standing contact whose lower side is enrolled there. Written for each
    // side with standing contacts, as they are kept; where a side has none it may be stale, and
    // the contact there does not name the side.
    std::vector<std::uint32_t> firstStanding_;
    std::vector<std::uint32_t> registered_;
    std::vector<std::uint32_t> freePlaces_;
    // The places of colliders that left since the last pass began, and of those that left before
    // this pass began, which are free once it has ended.
    std::vector<std::uint32_t> leaving_, retiring_;
    World* world_ = nullptr;
    const Placements* placements_ = nullptr;
    std::uintptr_t warmth_ = 0;  // what the reading ahead read, kept so that it is not left out
};

}  // namespace engine
