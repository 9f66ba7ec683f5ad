/*
 * Raises an event's wired calls first and its code listeners after them. Each wired call looks up
 * its target, component and operation anew on every raise and ends silently when one is missing.
 * Listeners run from the live list, so a removal only clears the call, and the entry is erased
 * once no raise of that list is in its listener loop.
 */
#include "engine/scene/Events.hpp"

#include <algorithm>
#include <deque>

#include "engine/scene/SceneObject.hpp"

namespace engine {

namespace {

// The first living component in the object's order wins, and a type derived from the wanted one
// matches too.
Component* receiverOf(SceneObject& target, const TypeInfo& wanted) {
    for (Component* component : target.components())
        if (component->isAlive() && component->type() && component->type()->isA(wanted)) return component;
    return nullptr;
}

void call(const EventCall& wired, const Value& raised) {
    SceneObject* target = wired.target.get();
    if (!target) return;
    const Value& argument = wired.takesRuntimeArgument ? raised : wired.argument;
    if (wired.component.empty()) return target->sendMessage(wired.operation, argument);
    const TypeInfo* wanted = TypeInfo::find(wired.component);
    Component* receiver = wanted ? receiverOf(*target, *wanted) : nullptr;
    if (!receiver) return;
    // Looked up on the receiver's own type, which may be derived from the one the content names.
    if (const OperationInfo* operation = receiver->type()->findOperation(wired.operation))
        operation->invoke(*receiver, argument);
}

}  // namespace

void EventList::addListener(Ref<Object> owner, std::function<void(const Value&)> listener) {
    listeners_.push_back(
        {owner, std::make_shared<const std::function<void(const Value&)>>(std::move(listener))});
}

void EventList::removeListeners(const Object& owner) {
    // Entries are cleared, not erased, so that the indices of a raise in progress stay valid.
    for (Listener& listener : listeners_)
        if (listener.owner.get() == &owner) listener.call.reset();
    dropRemoved();
}

void EventList::removeAllListeners() {
    for (Listener& listener : listeners_) listener.call.reset();
    dropRemoved();
}

void EventList::raise(const Value& argument) const {
    // A copy: a call may replace the list while it is raised. It is written over one the thread
    // keeps for each depth of raises within raises, which never gives back the calls (and their
    // texts) it has held, so that lists raised again and again allocate nothing.
    struct Copy {
        std::vector<EventCall> calls;
        std::size_t size = 0;
    };
    // A deque, because a nested raise appends here while outer raises still hold a reference to
    // their own Copy.
    thread_local std::deque<Copy> copies;
    thread_local std::size_t depth = 0;
    struct Deeper {
        std::size_t& depth;
        explicit Deeper(std::size_t& d) : depth(d) { ++depth; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        ~Deeper() { --depth; }
    };
    if (copies.size() <= depth) copies.emplace_back();
    Copy& copy = copies[depth];
    if (copy.calls.size() < calls_.size()) copy.calls.resize(calls_.size());
    std::copy(calls_.begin(), calls_.end(), copy.calls.begin());
    // After a raise of 5 calls and then one of 2, the vector still has 5 entries; only the first 2
    // belong to this raise.
    copy.size = calls_.size();
    const Deeper deeper(depth);
    for (std::size_t i = 0; i < copy.size; ++i) call(copy.calls[i], argument);
    struct Raising {
        const EventList& event;
        explicit Raising(const EventList& e) : event(e) { ++event.raising_; }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising() {
            // The count drops first, since dropRemoved erases only at zero; a nested raise of the
            // same list leaves that to the outermost.
            --event.raising_;
            event.dropRemoved();
        }
    } raising(*this);
    // Listeners added meanwhile wait for the next raise.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holding the shared pointer keeps the function alive when it removes itself or when
        // addListener reallocates the list.
        const auto listener = listeners_[i].call;
        if (listener && listeners_[i].owner) (*listener)(argument);
    }
}

void EventList::dropRemoved() const {
    if (raising_ == 0) std::erase_if(listeners_, [](const Listener& listener) { return !listener.call; });
}

}  // namespace engine
