/*
 * Gives objects their identity and name. The constructor takes a slot and reads its current
 * generation; the object counts as alive while the two still match. Names are counted entries of
 * the shared name table, exchanged on a change and given up in the destructor.
 */
#include "engine/scene/Object.hpp"

#include <limits>
#include <vector>

#include "engine/scene/World.hpp"

namespace engine {

namespace {

// A generation no Ref can hold for slot 0: default refs (slot 0, generation 0) and every ref to a
// destroyed object read as none.
constexpr std::uint32_t neverLive = std::numeric_limits<std::uint32_t>::max();

struct TableStorage {
    std::vector<std::uint32_t> generations{neverLive};
    std::vector<std::uint32_t> freeSlots;
};

TableStorage& storage() {
    static TableStorage table;
    return table;
}

}  // namespace

std::uint32_t ObjectTable::acquire() {
    TableStorage& table = storage();
    if (!table.freeSlots.empty()) {
        const std::uint32_t slot = table.freeSlots.back();
        table.freeSlots.pop_back();
        return slot;
    }
    table.generations.push_back(1);
    // Growing the vector may move its memory, so the pointer that the inline checks read is
    // renewed.
    generations_ = table.generations.data();
    size_ = static_cast<std::uint32_t>(table.generations.size());
    return size_ - 1;
}

void ObjectTable::release(std::uint32_t slot) {
    TableStorage& table = storage();
    // An object in slot 5 with generation 1 leaves 2 behind for the slot's next user, so the old
    // pair (5, 1) stops matching.
    if (++table.generations[slot] == neverLive) table.generations[slot] = 1;
    table.freeSlots.push_back(slot);
}

Object::Object()
    : world_(World::currentOrNull()),
      slot_(ObjectTable::acquire()),
      generation_(ObjectTable::generationOf(slot_)) {}

Object::~Object() {
    // Once released, the slot may belong to another object, which a second release would end.
    if (isAlive()) ObjectTable::release(slot_);
    detail::NameTable::release(name_);
}

bool Object::isAlive() const { return ObjectTable::isLive(slot_, generation_); }

const std::string& Object::noName() {
    static const std::string empty;
    return empty;
}

void Object::setName(std::string_view name) {
    if (name == this->name()) return;
    detail::NameTable::Entry* previous = std::exchange(name_, detail::NameTable::take(name));
    // The view points into the previous entry, so that entry is released only after this call.
    nameDidChange(previous ? std::string_view(previous->text) : std::string_view());
    detail::NameTable::release(previous);
}

void Object::shareName(const Object& other) {
    if (name_ == other.name_) return;
    detail::NameTable::Entry* previous = std::exchange(name_, detail::NameTable::share(other.name_));
    nameDidChange(previous ? std::string_view(previous->text) : std::string_view());
    detail::NameTable::release(previous);
}

}  // namespace engine
