#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/input/Input.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Action;
class TwoAxisAction;

enum class MoveDirection : std::uint8_t { left, up, right, down };

/// What the interface hears from the game's actions: submit, cancel, and moves that repeat while
/// held, the same for every reader in a frame; and whether pointers may act on it at all.
class UIInputModule : public Component {
public:
    static void describe(Type<UIInputModule>& type);

    Action* submitAction = nullptr;
    Action* cancelAction = nullptr;
    TwoAxisAction* moveAction = nullptr;
    float repeatDelay = 0.5f;     // seconds before a held move repeats
    float repeatInterval = 0.1f;  // seconds between repeats
    float moveThreshold = 0.5f;   // of the move action's value

    bool submitted() const;
    bool cancelled() const;
    /// A move in this frame: when the direction is first held, then after the delay at each interval.
    std::optional<MoveDirection> move() const;

    bool allowMouseInput() const { return allowMouse_; }
    void setAllowMouseInput(bool allow) { allowMouse_ = allow; }
    /// This frame's pointer events; none while mouse input is off.
    std::span<const PointerEvent> pointerEvents() const;
    /// Asks the interface to forget what the pointer hovers and presses.
    void clearPointerSelection() const;
    /// Set by the interface: how it forgets its pointer selection.
    std::function<void()> pointerSelectionCleared;

private:
    void refresh() const;
    std::optional<MoveDirection> heldDirection() const;

    bool allowMouse_ = true;
    mutable std::int64_t frame_ = -1;
    mutable std::optional<MoveDirection> move_;
    mutable std::optional<MoveDirection> held_;
    mutable double nextRepeat_ = 0;
};

}  // namespace engine
