#include "engine/physics/ContactTracker.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "engine/physics/Collider.hpp"
#include "engine/scene/Placements.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
std::uint32_t idOf(std::uint64_t key, int side) {
    return static_cast<std::uint32_t>(side == 0 ? key >> 32 : key);
}
std::uint32_t bitOf(std::uint8_t event) { return 1u << event; }

// Room for `count` items and half as many again, so that a pass that needs a few more than any
// before does not allocate: a list that must grow takes twice what it needs.
template <class T>
void keepRoom(std::vector<T>& items, std::size_t count) {
    if (items.capacity() < count + count / 2) items.reserve(2 * count);
}

// Events are sent only to classes that declare a handler for them: a swarm of contacts calls
// nobody in vain. A component without a registered class hears everything.
struct StayListeners {};
bool hearsStays(const Component& component) {
    const TypeInfo* type = component.type();
    return !type || type->hearsTriggerStay();
}
}  // namespace

std::uint32_t ContactTracker::enroll(std::uint32_t id, const Party& party) {
    if (freePlaces_.empty()) {
        registered_.push_back(id);
        parties_.push_back(party);
        placementAt_.push_back(party.placement);
        firstStanding_.push_back(UINT32_MAX);
        return static_cast<std::uint32_t>(registered_.size() - 1);
    }
    const std::uint32_t place = freePlaces_.back();
    freePlaces_.pop_back();
    registered_[place] = id;
    parties_[place] = party;
    placementAt_[place] = party.placement;
    return place;
}

// The place still names the party to the contacts that stand with it, until the next pass has
// ended them.
void ContactTracker::withdraw(std::uint32_t registration) {
    registered_[registration] = 0;
    leaving_.push_back(registration);
}

void ContactTracker::retire() {
    freePlaces_.insert(freePlaces_.end(), retiring_.begin(), retiring_.end());
    retiring_.clear();
}

Collider* ContactTracker::collider(const Contact& contact, int side) const {
    const Party& party = partyOf(contact, side);
    return ObjectTable::isLive(party.slot, party.generation) ? party.collider : nullptr;
}

namespace {
// The objects and components that the events of a pass reach lie all over memory, where prefetches
// made no difference. So the pass reads them ahead in batches, each kind in a loop of its own, so
// that the misses of a batch overlap: the parties and the components that hear the event, and the
// objects' lists of components only where several of an object's components hear it.
constexpr std::size_t warmBatch = 32;
}  // namespace

void ContactTracker::warm(std::size_t first, std::size_t last) {
    // The sides whose components' list is read, and the components that hear, gathered as their
    // memory is read.
    std::array<std::span<Component* const>, 2 * warmBatch> lists;
    std::array<std::uint32_t, 2 * warmBatch> hearing{};
    std::array<const Component*, 2 * warmBatch * Placements::Handlers::counted> hearers;
    std::size_t sides = 0, found = 0;
    std::uintptr_t seen = 0;
    for (std::size_t i = first; i < last; ++i) {
        const Step& step = steps_[sending_[i]];
        const Contact& contact = step.event == Event::enter ? found_[step.index] : standing_[step.index];
        for (int s = 0; s < 2; ++s) {
            const Party& side = partyOf(contact, s);
            // Only what still exists is read: a collider destroyed has taken its object along.
            if (!ObjectTable::isLive(side.slot, side.generation) || !handles(side, step.event)) continue;
            const Placements::Handlers& handlers = placements_->handlers(side.placement);
            if (handlers.many) continue;
            const auto event = static_cast<std::size_t>(step.event);
            // The delivery asks whether the object is active: its flags lie past the base class.
            __builtin_prefetch(reinterpret_cast<const char*>(side.object) + sizeof(Object));
            if (const Component* sole = placements_->hearers(side.placement)[event]) {
                hearers[found++] = sole;
                continue;
            }
            lists[sides] = side.object->components();
            hearing[sides++] = handlers.components[event];
        }
    }
    for (std::size_t k = 0; k < sides; ++k)
        for (std::uint32_t bits = hearing[k]; bits != 0; bits &= bits - 1)
            hearers[found++] = lists[k][static_cast<std::size_t>(std::countr_zero(bits))];
    // A handler reads its own class's fields, which begin past the line of the base class.
    for (std::size_t k = 0; k < found; ++k) {
        __builtin_prefetch(reinterpret_cast<const char*>(hearers[k]) + sizeof(Component));
        seen += hearers[k]->slot();
    }
    warmth_ = seen;
}

namespace {
// A few contacts are sorted as they are; more by their keys' digits, a pass of counts each.
constexpr std::size_t fewContacts = 64;
constexpr int mostDigitBits = 11;
int bitsOf(std::uint32_t range) { return range == 0 ? 0 : 32 - std::countl_zero(range); }
}  // namespace

// The keys are made dense first: both registration numbers less the lowest found, the higher
// number's bits below the lower's. That keeps their order and leaves two or three digits in a
// swarm whose numbers span a few thousand.
void ContactTracker::sortFound() {
    const std::size_t n = found_.size();
    if (n <= fewContacts) {
        std::sort(found_.begin(), found_.end(),
                  [](const Contact& x, const Contact& y) { return x.key < y.key; });
        return;
    }
    std::uint32_t lowMin = UINT32_MAX, lowMax = 0, highMin = UINT32_MAX, highMax = 0;
    for (const Contact& o : found_) {
        const std::uint32_t low = idOf(o.key, 0), high = idOf(o.key, 1);
        lowMin = std::min(lowMin, low), lowMax = std::max(lowMax, low);
        highMin = std::min(highMin, high), highMax = std::max(highMax, high);
    }
    const int highBits = bitsOf(highMax - highMin), bits = bitsOf(lowMax - lowMin) + highBits;
    // The keys are made dense in place for the passes, and whole again after them.
    for (Contact& o : found_)
        o.key = std::uint64_t{idOf(o.key, 0) - lowMin} << highBits | (idOf(o.key, 1) - highMin);
    const std::uint64_t highMask = (std::uint64_t{1} << highBits) - 1;
    // As few passes as digits of at most 11 bits need, the bits shared evenly among them, so that
    // the counts to clear and sum are no more than the keys need.
    const int passes = (bits + mostDigitBits - 1) / mostDigitBits;
    const int digitBits = passes > 0 ? (bits + passes - 1) / passes : 1;
    const std::uint32_t digits = 1u << digitBits;
    counts_.resize(std::size_t{1} << mostDigitBits);
    sorted_.resize(n);
    for (int shift = 0; shift < bits; shift += digitBits) {
        std::fill(counts_.begin(), counts_.begin() + digits, 0u);
        for (const Contact& o : found_) ++counts_[(o.key >> shift) & (digits - 1)];
        std::uint32_t sum = 0;
        for (std::uint32_t d = 0; d < digits; ++d) {
            const std::uint32_t here = counts_[d];
            counts_[d] = sum;
            sum += here;
        }
        for (const Contact& o : found_) sorted_[counts_[(o.key >> shift) & (digits - 1)]++] = o;
        std::swap(found_, sorted_);
    }
    for (Contact& o : found_)
        o.key = std::uint64_t{static_cast<std::uint32_t>(o.key >> highBits) + lowMin} << 32 |
                (static_cast<std::uint32_t>(o.key & highMask) + highMin);
}

// A standing contact lies in the run of those of its lower side, which begins where that side's
// place says: a contact found again is looked for there, and the rest of those found are new.
void ContactTracker::setApartStanding() {
    foundAgain_.assign(standing_.size(), 0);
    const Contact* const standing = standing_.data();
    const std::size_t count = standing_.size(), found = found_.size();
    std::size_t fresh = 0;
    for (std::size_t i = 0; i < found; ++i) {
        const Contact& contact = found_[i];
        const std::uint32_t lower = idOf(contact.key, 0);
        std::size_t k = firstStanding_[contact.sides[0].place];
        while (k < count && standing[k].key < contact.key && idOf(standing[k].key, 0) == lower) ++k;
        if (k < count && standing[k].key == contact.key)
            foundAgain_[k] = 1;
        else
            found_[fresh++] = contact;
    }
    found_.resize(fresh);
}

// The standing contacts and the new ones, merged in key order: an entering for a new one, a stay
// for one standing and found again, an exit for one standing alone.
void ContactTracker::merge() {
    steps_.clear();
    std::size_t old = 0, fresh = 0;
    while (old < standing_.size() || fresh < found_.size()) {
        if (fresh == found_.size() || (old < standing_.size() && standing_[old].key < found_[fresh].key)) {
            steps_.push_back({foundAgain_[old] ? Event::stay : Event::exit, static_cast<std::uint32_t>(old)});
            ++old;
        } else {
            steps_.push_back({Event::enter, static_cast<std::uint32_t>(fresh++)});
        }
    }
}

// Each event is sent as it comes in the merge; only the contacts that send one are read.
void ContactTracker::endPass(World& world, const Placements& placements) {
    world_ = &world;
    placements_ = &placements;
    const bool staysHeard = !world.componentsMatching(typeid(StayListeners), &hearsStays).empty();
    // Those that left before this pass have no contacts after it.
    retiring_.swap(leaving_);
    // A step for each contact standing or new; those that stand after the pass were found in it.
    const std::size_t found = found_.size();
    keepRoom(foundAgain_, standing_.size());
    setApartStanding();
    sortFound();
    const std::size_t steps = standing_.size() + found_.size();
    keepRoom(steps_, steps);
    keepRoom(sending_, steps);
    keepRoom(next_, found);
    merge();
    // The steps whose event some side's object handles, as the pass begins: what they reach is
    // read ahead in batches of those.
    sending_.clear();
    for (std::uint32_t i = 0; i < steps_.size(); ++i)
        if ((steps_[i].event != Event::stay || staysHeard) && reachesAnyone(steps_[i])) sending_.push_back(i);
    next_.clear();
    std::size_t sent = 0, warmed = 0;
    for (std::uint32_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        Contact& contact = step.event == Event::enter ? found_[step.index] : standing_[step.index];
        if (step.event != Event::stay || staysHeard) {
            if (sent < sending_.size() && sending_[sent] == i) {
                if (sent == warmed) {
                    warmed = std::min(sent + warmBatch, sending_.size());
                    warm(sent, warmed);
                }
                ++sent;
            }
            // A stay or an exit that no side's object handles changes nothing; an entering is sent
            // to learn which sides hear it, which keeps the contact.
            if (step.event == Event::enter || reachesAnyone(step)) send(step.event, contact);
        }
        if (step.event == Event::stay ||
            (step.event == Event::enter && (contact.sides[0].heard | contact.sides[1].heard))) {
            if (next_.empty() || idOf(next_.back().key, 0) != idOf(contact.key, 0))
                firstStanding_[contact.sides[0].place] = static_cast<std::uint32_t>(next_.size());
            next_.push_back(contact);
        }
    }
    std::swap(standing_, next_);
    keepRoom(found_, found);
    keepRoom(sorted_, found);
    found_.clear();
    retire();
}

bool ContactTracker::reachesAnyone(const Step& step) const {
    const Contact& contact = step.event == Event::enter ? found_[step.index] : standing_[step.index];
    return handlesAt(placementAt_[contact.sides[0].place], step.event) ||
           handlesAt(placementAt_[contact.sides[1].place], step.event);
}

bool ContactTracker::hears(Event event, const Component& component) {
    const TypeInfo* type = component.type();
    if (!type) return true;
    if (event == Event::enter) return type->hearsTriggerEnter();
    return event == Event::stay ? type->hearsTriggerStay() : type->hearsTriggerExit();
}

void ContactTracker::send(Event event, Contact& contact) {
    for (int side = 0; side < 2; ++side)
        if (sendToSide(event, contact, side)) contact.sides[side].heard = 1;
}

// A side hears an entering or a stay only while both colliders are still enabled (a handler may
// have disabled either), and an exit only when it heard the entering, is itself still enabled and
// the other collider still exists.
bool ContactTracker::sendToSide(Event event, Contact& contact, int side) {
    if (event != Event::enter && !contact.sides[side].heard) return false;
    if (!live(contact, side) || (event != Event::exit && !live(contact, 1 - side))) return false;
    Collider* other = collider(contact, 1 - side);
    if (!other) return false;
    if (handles(partyOf(contact, side), event)) deliver(event, contact, side, *other);
    return true;
}

// Enabled: it exists and its place holds its registration still.
bool ContactTracker::live(const Contact& contact, int side) const {
    const Party& party = partyOf(contact, side);
    return ObjectTable::isLive(party.slot, party.generation) &&
           registered_[contact.sides[side].place] == idOf(contact.key, side);
}

bool ContactTracker::handlesAt(std::uint32_t placement, Event event) const {
    return (placements_->handlers(placement).events & bitOf(static_cast<std::uint8_t>(event))) != 0;
}

// Every component of the object that handles the event hears it, enabled or not, so that a
// handler can enable its neighbours in answer. The list is copied first: a handler may add or
// destroy components. Once a
// handler has disabled a collider that the event needs, the rest of the object does not hear it.
void ContactTracker::deliver(Event event, const Contact& contact, int side, Collider& other) {
    const Party& party = partyOf(contact, side);
    SceneObject& object = *party.object;
    // One component that hears it, the common case: nothing has run since the caller found both
    // sides enabled, so it is called at once, with no list.
    if (Component* sole = placements_->hearers(party.placement)[static_cast<std::size_t>(event)]) {
        if (object.isActiveInHierarchy()) call(event, *sole, other);
        return;
    }
    receivers_.clear();
    const std::span<Component* const> components = object.components();
    const Placements::Handlers& handlers = placements_->handlers(party.placement);
    if (handlers.many) {
        for (Component* component : components)
            if (hears(event, *component)) receivers_.emplace_back(component);
    } else {
        // Only the components that hear it are read.
        for (std::uint32_t hearing = handlers.components[static_cast<int>(event)]; hearing != 0;
             hearing &= hearing - 1)
            receivers_.emplace_back(components[static_cast<std::size_t>(std::countr_zero(hearing))]);
    }
    for (const Ref<Component>& receiver : receivers_) {
        Component* component = receiver.get();
        if (!component) continue;
        if (!object.isActiveInHierarchy() || !live(contact, side)) break;
        if (event != Event::exit && !live(contact, 1 - side)) break;
        call(event, *component, other);
    }
}

void ContactTracker::call(Event event, Component& component, Collider& other) {
    try {
        if (event == Event::enter)
            component.onTriggerEnter(other);
        else if (event == Event::stay)
            component.onTriggerStay(other);
        else
            component.onTriggerExit(other);
    } catch (...) {
        world_->reportFailure(&component, std::current_exception());
    }
}

}  // namespace engine
