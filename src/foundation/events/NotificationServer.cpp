/*
 * Delivers named events to registered callbacks inside one world. A name is lower-cased into a
 * LowerName and looked up in the map, so every path that registers, removes, posts or dumps meets
 * at the same key. A post copies the list it finds into the snapshot of its nesting depth, calls
 * the entries from that copy, then lets one queued name follow through ExecuteNotificationQueue,
 * which posts in turn. Entries are shared pointers, so the map and running snapshots own them
 * together, and their memory goes back to a free list of the thread when the last owner lets go.
 */
#include "foundation/events/NotificationServer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/AsciiCase.hpp"

namespace Tarnwick {

// Whether there was an owner is recorded now, because later an owner that was destroyed and one
// never given both read as none. An observer registered without an owner is therefore never
// skipped.
Notification::Notification(engine::Ref<engine::Object> owner, ObjectAction act, SimpleAction simple)
    : theObject_(owner),
      hadOwner_(owner.get() != nullptr),
      theAction_(std::move(act)),
      theSimpleAction_(std::move(simple)) {}

void Notification::send(const engine::Value& notificationObject) const {
    if (theAction_) theAction_(notificationObject);
    if (theSimpleAction_) theSimpleAction_();
}

/// A name lower-cased in a fixed buffer, so that looking it up allocates nothing; only names
/// longer than any the game uses fall back to the heap.
class NotificationServer::LowerName {
public:
    // view_ may point into this object's own buffer, so the object must stay where it was built
    // and outlive every use of its view.
    explicit LowerName(std::string_view name) {
        // A name of exactly 96 characters still fits the buffer; one of 97 goes to the string. The
        // same test picks the view below, since only one of the two holds the name.
        if (name.size() > fixed_.size())
            long_ = AsciiCase::lowered(name);
        else
            std::transform(name.begin(), name.end(), fixed_.begin(), AsciiCase::lower);
        view_ = name.size() > fixed_.size() ? std::string_view(long_)
                                            : std::string_view(fixed_.data(), name.size());
    }
    std::string_view view() const { return view_; }

private:
    std::array<char, 96> fixed_;
    std::string long_;
    std::string_view view_;
};

namespace {

// Each call of instance() asks this for the hub, so a reference to it belongs to the world it was
// fetched in.
const engine::PerWorld<NotificationServer> hub;

/// Memory for observer entries, kept on a free list of this thread once given back: pooled
/// enemies add and remove observers at every flight, and a warm game then makes them without
/// the heap. The list is freed as the thread ends.
template <class T>
struct RecycledBlocks {
    using value_type = T;

    RecycledBlocks() = default;
    // allocate_shared rebinds the allocator to its own block type, which holds the count and the
    // Notification together. Each such type has its own free list, so every block on a list has
    // the same size.
    template <class U>
    RecycledBlocks(const RecycledBlocks<U>&) noexcept {}

    T* allocate(std::size_t count) {
        FreeList& list = freeList();
        // Only single blocks are recycled. The next pointer is read out of the block before the
        // block is handed over, as the new object will overwrite it.
        if (count == 1 && list.head) return reinterpret_cast<T*>(std::exchange(list.head, list.head->next));
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        // Entries can outlive the list when the thread ends, so once it is gone blocks go straight
        // back to the heap.
        if (count != 1 || freeListGone) return ::operator delete(block);
        FreeList& list = freeList();
        list.head = ::new (static_cast<void*>(block)) Free{list.head};
    }
    // The allocator has no state of its own, so a block taken through one instance may be given
    // back through another.
    friend bool operator==(const RecycledBlocks&, const RecycledBlocks&) { return true; }

private:
    struct Free {
        Free* next;
    };
    // A free block stores the link to the next one in its own memory, so it must be large enough
    // for it.
    static_assert(sizeof(T) >= sizeof(Free));
    struct FreeList {
        Free* head = nullptr;
        ~FreeList() {
            freeListGone = true;
            while (head) ::operator delete(std::exchange(head, head->next));
        }
    };
    static FreeList& freeList() {
        thread_local FreeList list;
        return list;
    }
    // A plain flag outside the list, as it has to be readable after the list's destructor has run.
    static inline thread_local bool freeListGone = false;
};

bool isPlaying() { return engine::World::current().isPlaying(); }

}  // namespace

NotificationServer& NotificationServer::instance() { return hub.get(); }

void NotificationServer::addObserver(const engine::Ref<engine::Object>& owner,
                                     std::string_view notificationMessage,
                                     SimpleAction simpleNotificationAction) {
    addObserver(owner, notificationMessage, nullptr, std::move(simpleNotificationAction));
}

void NotificationServer::addObserver(const engine::Ref<engine::Object>& owner,
                                     std::string_view notificationMessage, ObjectAction notificationAction) {
    addObserver(owner, notificationMessage, std::move(notificationAction), nullptr);
}

void NotificationServer::addObserver(const engine::Ref<engine::Object>& owner,
                                     std::string_view notificationMessage, ObjectAction notificationAction,
                                     SimpleAction simpleNotificationAction) {
    if (!isPlaying()) return;
    LowerName name(notificationMessage);
    Entry entry = std::allocate_shared<Notification>(RecycledBlocks<Notification>(), owner,
                                                     std::move(notificationAction),
                                                     std::move(simpleNotificationAction));
    // The lookup works on the view alone; a string for the key is made only when the name is new.
    if (List* list = find(name.view()))
        list->push_back(std::move(entry));
    else
        notifications_.emplace(std::string(name.view()), List{std::move(entry)});
}

void NotificationServer::reserveObservers(std::string_view notificationMessage, std::size_t count) {
    if (!isPlaying()) return;
    LowerName name(notificationMessage);
    List* list = find(name.view());
    if (!list) list = &notifications_.emplace(std::string(name.view()), List{}).first->second;
    if (list->capacity() >= count) return;
    list->reserve(count);
    // As many entries made and given back, to be taken again by the observers that come.
    List spare;
    // All the entries must be alive together. Made and dropped one at a time, they would pass the
    // same block round and leave a single one on the free list; with a count of 20, holding them
    // leaves 20 when spare is destroyed.
    spare.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        spare.push_back(std::allocate_shared<Notification>(RecycledBlocks<Notification>(),
                                                           engine::Ref<engine::Object>(), nullptr, nullptr));
}

void NotificationServer::removeObserver(const engine::Ref<engine::Object>& obj,
                                        std::string_view notificationMessage) {
    if (!isPlaying()) return;
    LowerName name(notificationMessage);
    if (List* list = find(name.view())) {
        // The list stays in the map even when it becomes empty, with its room kept, so posting
        // that name still counts as found and moves the queue on.
        std::erase_if(*list, [&obj](const Entry& entry) { return entry->theObject() == obj; });
    }
}

void NotificationServer::postNotification(std::string_view notificationMessage,
                                          const engine::Value& notificationObject) {
    LowerName name(notificationMessage);
    const List* observers = find(name.view());
    // A name with no list returns before the queue is touched.
    if (!observers) return;
    post(*observers, notificationObject);
    ExecuteNotificationQueue();
}

// The snapshot of this depth is reused from post to post, so copying the list allocates nothing
// once it has grown; it is emptied afterwards so that it keeps no removed observer alive.
void NotificationServer::post(const List& observers, const engine::Value& notificationObject) {
    // Depth 0 uses the first snapshot, a post made from one of its callbacks the second. The deque
    // matters here: adding a snapshot at its end leaves the outer post's reference valid.
    if (snapshots_.size() <= depth_) snapshots_.emplace_back();
    List& snapshot = snapshots_[depth_];
    // As much room as the list has, so that the snapshot grows when the list does, not after it.
    if (snapshot.capacity() < observers.capacity()) snapshot.reserve(observers.capacity());
    snapshot.assign(observers.begin(), observers.end());
    // Runs on a normal end and when a callback throws, so the depth always returns to its former
    // value.
    struct Leave {
        NotificationServer& hub;
        List& snapshot;
        ~Leave() {
            snapshot.clear();
            --hub.depth_;
        }
    } leave{*this, snapshot};
    ++depth_;
    // The owner is checked just before its own call, so one destroyed by an earlier callback of
    // this post is skipped too.
    for (const Entry& entry : snapshot)
        if (!entry->ownerIsGone()) entry->send(notificationObject);
}

void NotificationServer::AddToThreadSafeNotificationQueue(std::string notification) {
    threadSafeNotificationQueue_.push_back(std::move(notification));
}

void NotificationServer::ExecuteNotificationQueue() {
    if (threadSafeNotificationQueue_.empty()) return;
    // The name leaves the queue before it is posted, because that post may come back here and
    // would otherwise take it again.
    std::string name = std::move(threadSafeNotificationQueue_.front());
    threadSafeNotificationQueue_.pop_front();
    postNotification(name);
}

// A post under way goes on through its snapshot, which still owns its entries.
void NotificationServer::clearAllNotifications() { notifications_.clear(); }

void NotificationServer::dumpListForNotification(std::string_view notificationMessage) {
    LowerName name(notificationMessage);
    const List* list = find(name.view());
    if (!list) return;
    for (const Entry& entry : List(*list)) {
        const engine::Object* owner = entry->theObject().get();
        VDebug::LogPink(
            fmt::format("############### {} {}", owner ? owner->name() : "null", notificationMessage));
    }
}

NotificationServer::List* NotificationServer::find(std::string_view lowerName) {
    // The pointer survives the insertion of other names, as the map does not move its elements,
    // but not clearAllNotifications.
    auto found = notifications_.find(lowerName);
    return found == notifications_.end() ? nullptr : &found->second;
}

}  // namespace Tarnwick
