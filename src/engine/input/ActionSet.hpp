#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Action.hpp"

namespace engine {

class Input;

/// Why a set refused a binding it heard while listening.
enum class BindingRejection : std::uint8_t { alreadyOnAction, usedInSet };

/// How to listen for a new binding of one action: the next key, gamepad control or mouse button
/// that goes down is offered to `found`, which accepts it (true) or refuses it (false).
struct BindingListener {
    /// The binding the new one replaces; none adds one.
    std::optional<Binding> replacing;
    std::function<bool(const Binding&)> found;
    std::function<void(const Binding&)> added;
    std::function<void(const Binding&, BindingRejection)> rejected;
};

/// A set of named actions and two-axis actions, updated at the start of every frame from the
/// current world's input, with the kind of input the player used last. Make it while a world is
/// current; it stops hearing input once that world's input is gone.
class ActionSet {
public:
    ActionSet();
    ~ActionSet();
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;

    Action& add(std::string name);
    TwoAxisAction& addTwoAxis(std::string name, Action& left, Action& right, Action& down, Action& up);
    TwoAxisAction& addStick(std::string name, bool rightStick);
    Action* find(std::string_view name);
    const std::deque<Action>& actions() const { return actions_; }

    /// Key, mouse or pad: the kind of the last input the set heard. A touch or a mouse button counts
    /// as mouse; mouse movement counts only while no key, gamepad button or stick is held.
    InputKind lastInputKind() const { return lastKind_; }
    /// Goes up in every frame in which the set hears input.
    std::uint64_t inputTick() const { return tick_; }

    /// Starts listening for a new binding of `action`, replacing any listening under way.
    void listenForBinding(Action& action, BindingListener listener);
    void stopListening();
    bool isListening() const { return listening_ != nullptr; }
    /// When false, a binding that another action of the set has already is refused.
    bool allowDuplicates = false;

    const Input* input() const { return input_; }

private:
    friend class Input;
    void update();
    void noteKinds(unsigned kinds);
    void listen();
    bool offer(const Binding& candidate);

    Input* input_ = nullptr;
    std::deque<Action> actions_;
    std::deque<TwoAxisAction> twoAxis_;
    InputKind lastKind_ = InputKind::none;
    std::uint64_t tick_ = 0;
    Action* listening_ = nullptr;
    BindingListener listener_;
    std::uint64_t listenGeneration_ = 0;
};

}  // namespace engine
