#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/scene/Value.hpp"

namespace Tarnwick {

/// One observer of a name: its owner and the callbacks that a post calls, the one with the posted
/// object first.
class Notification {
public:
    using ObjectAction = std::function<void(const engine::Value&)>;
    using SimpleAction = std::function<void()>;

    Notification(engine::Ref<engine::Object> owner, ObjectAction act, SimpleAction simple);

    const engine::Ref<engine::Object>& theObject() const { return theObject_; }
    /// True once an owner it was registered with has been destroyed.
    bool ownerIsGone() const { return hadOwner_ && theObject_.isNone(); }
    void send(const engine::Value& notificationObject) const;

private:
    engine::Ref<engine::Object> theObject_;
    bool hadOwner_;
    ObjectAction theAction_;
    SimpleAction theSimpleAction_;
};

/// The hub through which components tell each other that something happened: observers per
/// notification name (compared ignoring case), called synchronously and in registration order on
/// a snapshot of the list, so that an observer added during a post waits for the next one and
/// one removed during a post is still called by it. Observers whose owner is destroyed are
/// skipped. Once warm, a post allocates nothing. One hub per world, main thread only.
class NotificationServer {
public:
    using ObjectAction = Notification::ObjectAction;
    using SimpleAction = Notification::SimpleAction;

    static NotificationServer& instance();

    // Registering and removing do nothing while the world is not playing.
    void addObserver(const engine::Ref<engine::Object>& owner, std::string_view notificationMessage,
                     SimpleAction simpleNotificationAction);
    void addObserver(const engine::Ref<engine::Object>& owner, std::string_view notificationMessage,
                     ObjectAction notificationAction);
    void addObserver(const engine::Ref<engine::Object>& owner, std::string_view notificationMessage,
                     ObjectAction notificationAction, SimpleAction simpleNotificationAction);
    /// Room for `count` observers of the name, and their entries, for names that many pooled
    /// objects hear at once.
    void reserveObservers(std::string_view notificationMessage, std::size_t count);
    /// Removes every entry of the name owned by `obj`; none removes the entries of destroyed owners.
    void removeObserver(const engine::Ref<engine::Object>& obj, std::string_view notificationMessage);

    /// Calls every observer of the name, then posts the oldest queued name. A failing callback
    /// ends the post and reaches the caller.
    void postNotification(std::string_view notificationMessage, const engine::Value& notificationObject = {});
    /// Queues a name to be posted after the next post that reaches observers.
    void AddToThreadSafeNotificationQueue(std::string notification);
    void ExecuteNotificationQueue();
    /// Forgets every name and observer; queued names stay.
    void clearAllNotifications();
    /// One pink log line per observer of the name.
    void dumpListForNotification(std::string_view notificationMessage);

private:
    using Entry = std::shared_ptr<const Notification>;
    using List = std::vector<Entry>;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    class LowerName;

    List* find(std::string_view lowerName);
    void post(const List& observers, const engine::Value& notificationObject);

    std::unordered_map<std::string, List, Hash, std::equal_to<>> notifications_;
    std::deque<std::string> threadSafeNotificationQueue_;
    std::deque<List> snapshots_;  // one reusable copy per nesting depth of posts
    std::size_t depth_ = 0;
};

}  // namespace Tarnwick
