#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/ui/events/EventHandlers.hpp"

namespace engine {

class Action;
class TwoAxisAction;

/// Feeds the interface's navigation from the game's actions: submit, cancel, and moves that
/// repeat while held. Put it beside the interface's input module; the game hands it the actions.
class UIActionFeed : public Component {
public:
    static void describe(Type<UIActionFeed>& type);

    Action* submitAction = nullptr;
    Action* cancelAction = nullptr;
    TwoAxisAction* moveAction = nullptr;
    float repeatDelay = 0.5f;     // seconds before a held move repeats
    float repeatInterval = 0.1f;  // seconds between repeats
    float moveThreshold = 0.5f;   // of the move action's value

    /// This frame's move: when a direction is first held, then after the delay at each interval.
    std::optional<ui::MoveDirection> move();
    void update() override;

private:
    std::optional<ui::MoveDirection> heldDirection() const;

    std::int64_t frame_ = -1;
    std::optional<ui::MoveDirection> move_;
    std::optional<ui::MoveDirection> held_;
    double nextRepeat_ = 0;
};

}  // namespace engine
