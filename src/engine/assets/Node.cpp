/*
 * Builds, changes and copies content nodes, and makes the errors that tell where content came
 * from. The builders only point a node at the text or list they are given; set, push and
 * reserveMembers go through writable, which first moves a borrowed list into an arena. An arena
 * cuts its memory from a chain of blocks and frees them together, so a node is good only while the
 * memory behind it lives. A Document therefore keeps its root and arena side by side. File names
 * are held apart, in one table for the whole program, so that errors can outlive the nodes.
 */
#include "engine/assets/Node.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include <fmt/format.h>

namespace engine {

const char* sourceFile(std::string_view name) {
    // Never destroyed: an error thrown while the program ends may still name its file. The names
    // sit in blocks of their own, the look-up in one sorted list: a new name takes no allocation of
    // its own.
    struct Names {
        std::mutex lock;
        NodeArena texts{16384};
        std::vector<std::string_view> sorted;
    };
    static auto* const names = new Names();
    // Held over both the search and the insertion, so two threads asking for the same new name
    // cannot each add a copy.
    const std::scoped_lock hold(names->lock);
    // The search gives the match or, failing that, the position where the new name keeps the list
    // sorted.
    const auto found = std::ranges::lower_bound(names->sorted, name);
    if (found != names->sorted.end() && *found == name) return found->data();
    char* kept = names->texts.allocateArray<char>(name.size() + 1);
    std::memcpy(kept, name.data(), name.size());
    kept[name.size()] = '\0';
    // The list views the kept copy, not `name`, whose memory belongs to the caller. The view
    // leaves out the closing zero, so it compares equal to later names.
    names->sorted.insert(found, std::string_view(kept, name.size()));
    return kept;
}

std::string SourcePlace::text() const {
    if (!file) return "";
    if (line <= 0) return file;
    return fmt::format("{}:{}:{}", file, line, column);
}

// ---- Nodes -----------------------------------------------------------------------------------------

const Node* Node::find(std::string_view key) const {
    // The first match wins. The pointer leads into the node's present list: after a set that moves
    // the list, it still shows the old entry.
    for (const auto& [name, value] : members())
        if (name == key) return &value;
    return nullptr;
}

Node Node::null(SourcePlace place) {
    Node node;
    node.place_ = place;
    return node;
}

Node Node::boolean(bool v, SourcePlace place) {
    Node node = null(place);
    node.kind_ = Kind::boolean;
    node.boolean_ = v;
    return node;
}

Node Node::number(double v, SourcePlace place) {
    // 3.0 counts as an integer and 2.5 does not. Below 2^53 a double holds every whole number
    // exactly; the limit also keeps infinity out, and NaN fails the first comparison.
    return number(v, place, std::trunc(v) == v && std::abs(v) < 0x1p53);
}

Node Node::number(double v, SourcePlace place, bool writtenAsInteger) {
    Node node = null(place);
    node.kind_ = Kind::number;
    node.number_ = v;
    node.integer_ = writtenAsInteger;
    return node;
}

Node Node::text(std::string_view v, SourcePlace place) {
    Node node = null(place);
    node.kind_ = Kind::text;
    node.text_ = v.data();
    node.size_ = static_cast<std::uint32_t>(v.size());
    return node;
}

Node Node::array(std::span<const Node> items, SourcePlace place) {
    Node node = null(place);
    node.kind_ = Kind::array;
    node.items_ = const_cast<Node*>(items.data());  // read only: the node has no room to write in
    node.size_ = static_cast<std::uint32_t>(items.size());
    return node;
}

Node Node::object(std::span<const Member> members, SourcePlace place) {
    Node node = null(place);
    node.kind_ = Kind::object;
    node.members_ = const_cast<Member*>(members.data());  // read only, as above
    node.size_ = static_cast<std::uint32_t>(members.size());
    return node;
}

/// The node's list with room for `room` entries in all, its own: moved into `memory` unless it is
/// the node's already and large enough.
template <class T>
T* Node::writable(T* list, std::size_t room, NodeArena& memory) {
    // No room means the list is borrowed, so it is moved before the first write even if its length
    // would do.
    if (room_ != 0 && room <= room_) return list;
    // Doubling keeps repeated appends cheap. A borrowed list of 3 that needs 4 moves to room for
    // 4; the next append needs 5 and moves to room for 8.
    room = std::max<std::size_t>({room, 2 * std::size_t{room_}, 4});
    T* moved = memory.allocateArray<T>(room);
    // The old list is left untouched, so nodes that still share it read what they read before. The
    // new storage is raw, hence the copy by construction.
    std::uninitialized_copy_n(list, size_, moved);
    room_ = static_cast<std::uint32_t>(room);
    return moved;
}

// The kind is not changed here, so the node must already be an object; a null node would go on
// showing no members. The key is kept as a view and must live as long as the node.
void Node::set(std::string_view key, const Node& value, NodeArena& memory) {
    const auto found = std::ranges::find(members(), key, &Member::first);
    if (found != members().end()) {
        // Kept as an index because writable may move the list, and `found` would then point into
        // the old one.
        const auto at = static_cast<std::size_t>(found - members().begin());
        members_ = writable(members_, size_, memory);
        members_[at].second = value;
        return;
    }
    members_ = writable(members_, std::size_t{size_} + 1, memory);
    std::construct_at(members_ + size_, key, value);
    ++size_;
}

void Node::reserveMembers(std::size_t count, NodeArena& memory) {
    // Without this, asking for nothing would still move a borrowed list.
    if (count == 0) return;
    members_ = writable(members_, std::size_t{size_} + count, memory);
}

void Node::push(const Node& value, NodeArena& memory) {
    items_ = writable(items_, std::size_t{size_} + 1, memory);
    std::construct_at(items_ + size_, value);
    ++size_;
}

// ---- Arenas and documents ------------------------------------------------------------------------

NodeArena::NodeArena(NodeArena&& other) noexcept
    : last_(std::exchange(other.last_, nullptr)),
      at_(std::exchange(other.at_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      nextBlock_(other.nextBlock_),
      reserved_(std::exchange(other.reserved_, 0)) {}

NodeArena& NodeArena::operator=(NodeArena&& other) noexcept {
    if (this != &other) {
        // The blocks held so far go first, or nothing would point to them any more. The self check
        // above keeps this from freeing the very blocks about to be taken.
        release();
        last_ = std::exchange(other.last_, nullptr);
        at_ = std::exchange(other.at_, nullptr);
        end_ = std::exchange(other.end_, nullptr);
        nextBlock_ = other.nextBlock_;
        reserved_ = std::exchange(other.reserved_, 0);
    }
    return *this;
}

NodeArena::~NodeArena() { release(); }

void NodeArena::release() {
    while (last_) {
        // The link lies inside the block, so it is read before the block is freed.
        Block* previous = last_->previous;
        ::operator delete(static_cast<void*>(last_));
        last_ = previous;
    }
    at_ = end_ = nullptr;
    reserved_ = 0;
}

void* NodeArena::allocate(std::size_t bytes, std::size_t alignment) {
    // The bytes needed to reach the next aligned address; the alignment must be a power of two. An
    // address ending in 5 with alignment 8 needs 3.
    const auto padding = [&](const char* at) {
        return static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(at) & (alignment - 1));
    };
    if (at_ && static_cast<std::size_t>(end_ - at_) >= padding(at_) + bytes) {
        char* given = at_ + padding(at_);
        at_ = given + bytes;
        return given;
    }
    // Blocks double up to a limit; a request larger than the next block gets one of its own size.
    constexpr std::size_t largestBlock = std::size_t{1} << 20;
    // Counts the block's header and a full alignment as the most padding needed, so the request
    // fits wherever the block lands. What was left in the previous block is not used again.
    const std::size_t size = std::max(nextBlock_, sizeof(Block) + bytes + alignment);
    nextBlock_ = std::min(std::max(nextBlock_, size) * 2, largestBlock);
    auto* block = static_cast<Block*>(::operator new(size));
    block->previous = last_;
    last_ = block;
    reserved_ += size;
    char* given = reinterpret_cast<char*>(block + 1);
    given += padding(given);
    at_ = given + bytes;
    end_ = reinterpret_cast<char*>(block) + size;
    return given;
}

std::string_view NodeArena::text(std::string_view text) {
    // Nothing is allocated for an empty text, and memcpy is not handed a pointer that may be null.
    if (text.empty()) return {};
    char* copy = allocateArray<char>(text.size());
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

Node NodeArena::copy(const Node& node) {
    Node out = node;
    // The lists below are made exactly as long as their contents, so the copy starts with no room
    // and a later change moves them.
    out.room_ = 0;
    if (node.isText()) {
        // Only the pointer changes: the length came over with the node. The place needs no deep
        // copy, since its file name is kept for the program's life.
        out.text_ = text(node.asText()).data();
    } else if (node.isArray()) {
        out.items_ = allocateArray<Node>(node.size_);
        for (std::size_t i = 0; i < node.size_; ++i) std::construct_at(out.items_ + i, copy(node.items_[i]));
    } else if (node.isObject()) {
        out.members_ = allocateArray<Node::Member>(node.size_);
        for (std::size_t i = 0; i < node.size_; ++i)
            std::construct_at(out.members_ + i, text(node.members_[i].first), copy(node.members_[i].second));
    }
    return out;
}

Document Document::copyOf(const Node& node) {
    NodeArena memory;
    const Node root = memory.copy(node);
    // Moving the arena hands over its blocks without moving their bytes, so the root's pointers
    // stay good.
    return {root, std::move(memory)};
}

// ---- Errors ----------------------------------------------------------------------------------------

ContentError::ContentError(const SourcePlace& place, const std::string& message)
    : std::runtime_error(place.file ? place.text() + ": " + message : message), place_(place) {}

namespace {

// Takes the place off again: "a.jsonc:3:1: bad value" gives "bad value" when the error's place is
// a.jsonc:3:1.
std::string messageOf(const ContentError& error) {
    const std::string prefix = error.place().file ? error.place().text() + ": " : "";
    const std::string what = error.what();
    return what.starts_with(prefix) ? what.substr(prefix.size()) : what;
}

// The first message goes in without its place because the ContentError base puts that same place
// in front of the whole text. The others keep theirs, one to a line. The list must not be empty.
std::string joinMessages(const std::vector<ContentError>& errors) {
    std::string text = messageOf(errors.front());
    for (std::size_t i = 1; i < errors.size(); ++i) text += fmt::format("\n{}", errors[i].what());
    return text;
}

}  // namespace

ContentErrors::ContentErrors(std::vector<ContentError> errors)
    : ContentError(errors.front().place(), joinMessages(errors)), errors_(std::move(errors)) {}

}  // namespace engine
