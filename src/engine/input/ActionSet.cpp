/*
 * Owns the actions, updates them from one input and works out which kind of device was used last.
 * The set registers itself with that input for its whole life. While listening, newly pressed
 * controls are checked after the actions have been updated, and the first one accepted becomes a
 * binding. Listener callbacks may start or stop listening themselves, which a generation counter
 * reveals.
 */
#include "engine/input/ActionSet.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"

namespace engine {

namespace {
constexpr unsigned bit(InputKind kind) { return 1u << static_cast<unsigned>(kind); }
}  // namespace

ActionSet::ActionSet() : input_(&Input::current()) { input_->sets_.push_back(this); }

ActionSet::~ActionSet() {
    // Otherwise the input would keep a pointer to a destroyed set.
    if (input_) std::erase(input_->sets_, this);
}

// A deque keeps its elements in place when it grows at the end, so the returned reference and the
// pointers held by two-axis actions stay valid.
Action& ActionSet::add(std::string name) { return actions_.emplace_back(std::move(name)); }

TwoAxisAction& ActionSet::addTwoAxis(std::string name, Action& left, Action& right, Action& down,
                                     Action& up) {
    return twoAxis_.emplace_back(std::move(name), left, right, down, up);
}

TwoAxisAction& ActionSet::addStick(std::string name, bool rightStick) {
    return twoAxis_.emplace_back(std::move(name), *this, rightStick);
}

Action* ActionSet::find(std::string_view name) {
    auto found =
        std::find_if(actions_.begin(), actions_.end(), [name](const Action& a) { return a.name() == name; });
    return found == actions_.end() ? nullptr : &*found;
}

void ActionSet::update() {
    unsigned kinds = input_->mouseOrTouchUsed() ? bit(InputKind::mouse) : 0;
    for (Action& action : actions_) kinds |= action.update(*input_);
    noteKinds(kinds);
    if (listening_) listen();
}

void ActionSet::noteKinds(unsigned kinds) {
    if (kinds == 0) return;
    // Also goes up for mouse movement that leaves `lastKind_` unchanged because a key is held.
    ++tick_;
    if (kinds & bit(InputKind::pad))
        lastKind_ = InputKind::pad;
    else if (kinds & bit(InputKind::key))
        lastKind_ = InputKind::key;
    else if ((kinds & bit(InputKind::mouse)) || !input_->anyNonMouseHeld())
        lastKind_ = InputKind::mouse;
}

void ActionSet::listenForBinding(Action& action, BindingListener listener) {
    listening_ = &action;
    listener_ = std::move(listener);
    // Marks a restart even for the same action, which comparing `listening_` would miss.
    ++listenGeneration_;
}

void ActionSet::stopListening() {
    listening_ = nullptr;
    listener_ = {};
    ++listenGeneration_;
}

void ActionSet::listen() {
    std::vector<Binding> candidates;
    for (int key = 1; key < keyCount; ++key)
        if (eitherSideOf(Key(key)) != Key(key) && input_->keyDown(Key(key)))
            candidates.push_back(Binding::of(Key(key)));
    for (const Pad& pad : input_->pads())
        for (int button = 0; button < padButtonCount; ++button)
            if (pad.buttons[std::size_t(button)].pressed)
                candidates.push_back(Binding::of(PadControl(button)));
    for (int button = 0; button < mouseButtonCount; ++button)
        if (input_->mouseButtonDown(MouseButton(button)))
            candidates.push_back(Binding::of(MouseButton(button)));
    for (const Binding& candidate : candidates)
        if (offer(candidate)) return;
}

/// True when listening ended or changed, so that no further candidate is offered.
bool ActionSet::offer(const Binding& candidate) {
    const std::uint64_t generation = listenGeneration_;
    auto changed = [&] { return listenGeneration_ != generation; };
    Action& action = *listening_;
    // With nothing to replace this is false; pressing the old binding again is not refused as
    // `alreadyOnAction`.
    const bool same = listener_.replacing == candidate;
    const bool elsewhere = std::any_of(actions_.begin(), actions_.end(), [&](const Action& other) {
        return &other != &action && other.hasBinding(candidate);
    });
    std::optional<BindingRejection> rejection;
    if (!same && action.hasBinding(candidate))
        rejection = BindingRejection::alreadyOnAction;
    else if (!allowDuplicates && elsewhere)
        rejection = BindingRejection::usedInSet;
    if (rejection) {
        // Calls a copy, since the callback may replace `listener_` and so destroy the function
        // while it runs.
        if (auto rejected = listener_.rejected) rejected(candidate, *rejection);
        return changed();
    }
    // Without a `found` callback, the candidate counts as accepted. After a refusal, listening
    // goes on with the next candidate.
    if (auto found = listener_.found; found && !found(candidate)) return changed();
    if (changed()) return true;
    // Taken out before `stopListening` clears it; listening has ended by the time `added` runs, so
    // that callback can start a new one.
    const BindingListener done = std::move(listener_);
    stopListening();
    if (done.replacing)
        action.replaceBinding(*done.replacing, candidate);
    else
        action.addBinding(candidate);
    action.settle(*input_);
    if (done.added) done.added(candidate);
    return true;
}

}  // namespace engine
