#include "engine/physics/ContactTracker.hpp"

#include <algorithm>

#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
std::uint64_t keyOf(std::uint32_t low, std::uint32_t high) { return std::uint64_t{low} << 32 | high; }
std::uint32_t idOf(std::uint64_t key, int side) {
    return static_cast<std::uint32_t>(side == 0 ? key >> 32 : key);
}

// Events are sent only to classes that declare a handler for them: a swarm of contacts calls
// nobody in vain. A component without a registered class hears everything.
struct StayListeners {};
bool hearsStays(const Component& component) {
    const TypeInfo* type = component.type();
    return !type || type->hearsTriggerStay();
}
}  // namespace

void ContactTracker::found(Party a, Party b) {
    if (a.id > b.id) std::swap(a, b);
    const std::uint64_t key = keyOf(a.id, b.id);
    order_.push_back({key, static_cast<std::uint32_t>(found_.size())});
    found_.push_back({key, {a, b}});
}

Collider* ContactTracker::Contact::collider(int side) const {
    const Party& party = sides[side];
    return ObjectTable::isLive(party.slot, party.generation) ? party.collider : nullptr;
}

namespace {
// The colliders and objects of a contact lie all over memory: the merge asks for those of the
// contacts some places on early.
constexpr std::size_t prefetchAhead = 6;
void prefetch(const std::array<ContactTracker::Party, 2>& sides) {
    for (const ContactTracker::Party& party : sides) {
        __builtin_prefetch(party.collider);
        __builtin_prefetch(reinterpret_cast<const char*>(party.collider) + 64);
        __builtin_prefetch(reinterpret_cast<const char*>(party.object) + 64);
    }
}
}  // namespace

// The standing contacts and those found are merged in key order; each event is sent as it comes.
void ContactTracker::endPass(World& world) {
    world_ = &world;
    const bool staysHeard = !world.componentsMatching(typeid(StayListeners), &hearsStays).empty();
    std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) { return x.key < y.key; });
    next_.clear();
    std::size_t old = 0, fresh = 0;
    while (old < standing_.size() || fresh < order_.size()) {
        if (old + prefetchAhead < standing_.size()) prefetch(standing_[old + prefetchAhead].sides);
        if (fresh + prefetchAhead < order_.size())
            prefetch(found_[order_[fresh + prefetchAhead].index].sides);
        if (fresh == order_.size() || (old < standing_.size() && standing_[old].key < order_[fresh].key)) {
            send(Event::exit, standing_[old++]);
        } else if (old == standing_.size() || order_[fresh].key < standing_[old].key) {
            Contact contact = found_[order_[fresh].index];
            send(Event::enter, contact);
            if (contact.heard) next_.push_back(contact);
            ++fresh;
        } else {
            if (staysHeard) send(Event::stay, standing_[old]);
            next_.push_back(standing_[old++]);
            ++fresh;
        }
    }
    std::swap(standing_, next_);
    found_.clear();
    order_.clear();
}

bool ContactTracker::hears(Event event, const Component& component) {
    const TypeInfo* type = component.type();
    if (!type) return true;
    if (event == Event::enter) return type->hearsTriggerEnter();
    return event == Event::stay ? type->hearsTriggerStay() : type->hearsTriggerExit();
}

void ContactTracker::send(Event event, Contact& contact) {
    for (int side = 0; side < 2; ++side)
        if (sendToSide(event, contact, side)) contact.heard |= static_cast<std::uint8_t>(1 << side);
}

// A side hears an entering or a stay only while both colliders are still enabled (a handler may
// have disabled either), and an exit only when it heard the entering, is itself still enabled and
// the other collider still exists.
bool ContactTracker::sendToSide(Event event, Contact& contact, int side) {
    if (event != Event::enter && !(contact.heard & (1 << side))) return false;
    if (!live(contact, side) || (event != Event::exit && !live(contact, 1 - side))) return false;
    Collider* other = contact.collider(1 - side);
    if (!other) return false;
    if (contact.sides[side].object->triggerHandlers() & (1u << static_cast<int>(event)))
        deliver(event, contact, side, *other);
    return true;
}

bool ContactTracker::live(const Contact& contact, int side) const {
    const Collider* collider = contact.collider(side);
    return collider && collider->contactId_ == idOf(contact.key, side);
}

// Every component of the object that handles the event hears it, enabled or not, so that a
// handler can enable its neighbours in answer. The list is copied first: a handler may add or
// destroy components. Once a
// handler has disabled a collider that the event needs, the rest of the object does not hear it.
void ContactTracker::deliver(Event event, const Contact& contact, int side, Collider& other) {
    SceneObject& object = *contact.sides[side].object;
    receivers_.clear();
    for (Component* component : object.components())
        if (hears(event, *component)) receivers_.emplace_back(component);
    for (const Ref<Component>& receiver : receivers_) {
        Component* component = receiver.get();
        if (!component) continue;
        if (!object.isActiveInHierarchy() || !live(contact, side)) break;
        if (event != Event::exit && !live(contact, 1 - side)) break;
        try {
            if (event == Event::enter)
                component->onTriggerEnter(other);
            else if (event == Event::stay)
                component->onTriggerStay(other);
            else
                component->onTriggerExit(other);
        } catch (...) {
            world_->reportFailure(component, std::current_exception());
        }
    }
}

}  // namespace engine
