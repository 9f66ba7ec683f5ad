#pragma once
#include <string>
#include <vector>

#include "engine/input/Binding.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {

class Input;
class ActionSet;

/// A named thing the player does (fire, submit, fly left), answered by any of its bindings. Its value
/// is the strongest binding's, from 0 to 1; it is held while above 0, and it goes down and up in
/// the frames where that changes. Updated by its set at the start of each frame.
class Action {
public:
    explicit Action(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float value() const { return value_; }
    bool isHeld() const { return held_; }
    bool wasPressed() const { return held_ && !wasHeld_; }
    bool wasReleased() const { return !held_ && wasHeld_; }

    const std::vector<Binding>& bindings() const { return bindings_; }
    bool hasBinding(const Binding& binding) const;
    void addBinding(Binding binding);
    /// Puts `replacement` where `old` was, or adds it when the action has no `old`.
    void replaceBinding(const Binding& old, Binding replacement);
    void removeBinding(const Binding& binding);

private:
    friend class ActionSet;
    static constexpr unsigned movedBit = 1u << 4;
    /// Reads the bindings; returns the kinds of those that came on in this frame (one bit per
    /// InputKind), and `movedBit` when the mouse moved along a bound direction.
    unsigned update(const Input& input);
    /// Takes the current state as the last, so that a new binding shows no edge.
    void settle(const Input& input);

    std::string name_;
    std::vector<Binding> bindings_;
    std::vector<float> last_;  // each binding's value in the last frame
    float value_ = 0;
    bool held_ = false;
    bool wasHeld_ = false;
};

/// A direction from two pairs of actions (left and right, down and up) or from a gamepad stick,
/// never longer than 1.
class TwoAxisAction {
public:
    TwoAxisAction(std::string name, Action& left, Action& right, Action& down, Action& up);
    /// The left or right stick of the gamepad in use, dead zone taken out.
    TwoAxisAction(std::string name, const ActionSet& set, bool rightStick);

    const std::string& name() const { return name_; }
    Vector2 value() const;
    float x() const { return value().x; }
    float y() const { return value().y; }

private:
    friend class ActionSet;
    std::string name_;
    Action* left_ = nullptr;
    Action* right_ = nullptr;
    Action* down_ = nullptr;
    Action* up_ = nullptr;
    const ActionSet* set_ = nullptr;
    bool rightStick_ = false;
};

/// The value of one binding now, from 0 to 1 (mouse movement: a pixel is 0.05).
float bindingValue(const Input& input, const Binding& binding);

}  // namespace engine
