#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/scene/Value.hpp"

namespace engine {

class SceneObject;

/// One call that content wires to an event: an operation of a component type on a target object,
/// with at most one fixed argument. Written "/Menus:MenuController.unpauseGame", or as an object
/// {"target": ..., "component": ..., "operation": ..., "argument": ...}.
struct EventCall {
    Ref<SceneObject> target;
    std::string component;  // a registered class name; empty sends to every component that has it
    std::string operation;
    Value argument;
    bool takesRuntimeArgument = false;  // passes the raised value instead of `argument`
};

/// An event wired in content: an ordered list of calls, raised by a button click and the like. The
/// list can be set aside and replaced at run time. Targets that are gone are skipped.
class EventList {
public:
    EventList() = default;
    /// A copy (of a template, say) carries the wired calls, not the code listeners.
    EventList(const EventList& other) : calls_(other.calls_) {}
    EventList& operator=(const EventList& other) {
        calls_ = other.calls_;
        return *this;
    }

    std::vector<EventCall>& calls() { return calls_; }
    const std::vector<EventCall>& calls() const { return calls_; }
    /// Code listeners, called after the wired calls while their owner lives. They may be removed
    /// while the event is raised: they are skipped from then on.
    void addListener(Ref<Object> owner, std::function<void(const Value&)> listener);
    void removeListeners(const Object& owner);
    void removeAllListeners();
    void raise(const Value& argument = {}) const;
    bool empty() const { return calls_.empty() && listeners_.empty(); }

private:
    struct Listener {
        Ref<Object> owner;
        std::shared_ptr<const std::function<void(const Value&)>> call;  // none once removed
    };
    void dropRemoved() const;

    std::vector<EventCall> calls_;
    mutable std::vector<Listener> listeners_;
    mutable int raising_ = 0;
};

/// An event in code. Connections can be removed while it is being raised: they are skipped from
/// then on. Connections added while raising wait for the next raise.
template <class... Args>
class Signal {
public:
    using Connection = std::uint32_t;

    Connection connect(std::function<void(Args...)> slot) {
        slots_.push_back({++last_, std::move(slot)});
        return last_;
    }
    void disconnect(Connection id) {
        for (auto& slot : slots_)
            if (slot.id == id) slot.function = nullptr;
        if (raising_ == 0) compact();
    }
    void disconnectAll() {
        for (auto& slot : slots_) slot.function = nullptr;
        if (raising_ == 0) compact();
    }
    void operator()(Args... args) {
        ++raising_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].function) {
                auto function = slots_[i].function;  // survives its own disconnect
                function(args...);
            }
        }
        if (--raising_ == 0) compact();
    }
    bool empty() const {
        for (auto& slot : slots_)
            if (slot.function) return false;
        return true;
    }

private:
    struct Slot {
        Connection id;
        std::function<void(Args...)> function;
    };
    void compact() {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.function; });
    }
    std::vector<Slot> slots_;
    Connection last_ = 0;
    int raising_ = 0;
};

}  // namespace engine
