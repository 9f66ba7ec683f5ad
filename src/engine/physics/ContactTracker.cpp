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
    found_.push_back({keyOf(a.id, b.id), a.collider, b.collider});
}

// The standing contacts and those found are merged in key order; each event is sent as it comes.
void ContactTracker::endPass(World& world) {
    world_ = &world;
    const bool staysHeard = !world.componentsMatching(typeid(StayListeners), &hearsStays).empty();
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    next_.clear();
    auto old = standing_.begin();
    auto fresh = found_.begin();
    while (old != standing_.end() || fresh != found_.end()) {
        if (fresh == found_.end() || (old != standing_.end() && old->key < fresh->key)) {
            send(Event::exit, *old++);
        } else if (old == standing_.end() || fresh->key < old->key) {
            Contact contact{fresh->key, fresh->a, fresh->b};
            send(Event::enter, contact);
            if (contact.heard) next_.push_back(contact);
            ++fresh;
        } else {
            if (staysHeard) send(Event::stay, *old);
            next_.push_back(*old++);
            ++fresh;
        }
    }
    std::swap(standing_, next_);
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
    Collider* other = (side == 0 ? contact.b : contact.a).get();
    if (!other) return false;
    deliver(event, contact, side, *other);
    return true;
}

bool ContactTracker::live(const Contact& contact, int side) const {
    const Collider* collider = (side == 0 ? contact.a : contact.b).get();
    return collider && collider->contactId_ == idOf(contact.key, side);
}

// Every component of the object that handles the event hears it, enabled or not, so that a
// handler can enable its neighbours in answer. The list is copied first: a handler may add or
// destroy components. Once a
// handler has disabled a collider that the event needs, the rest of the object does not hear it.
void ContactTracker::deliver(Event event, const Contact& contact, int side, Collider& other) {
    SceneObject& object = (side == 0 ? contact.a : contact.b)->sceneObject();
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
