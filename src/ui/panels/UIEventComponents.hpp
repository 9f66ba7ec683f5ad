#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Events.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Color.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace zorbly {

class PanelMover;

/// A tap target that raises an authored event.
class TapPanelEventTrigger : public engine::Component, public engine::ui::PointerClickHandler {
public:
    engine::EventList theEvent;

    static void describe(engine::Type<TapPanelEventTrigger>& type);
    void onPointerClick(engine::ui::PointerEvent& event) override;
};

/// A tap target that closes a panel.
class TapPanelMoveOut : public engine::Component, public engine::ui::PointerClickHandler {
public:
    engine::Ref<PanelMover> thePanel;

    static void describe(engine::Type<TapPanelMoveOut>& type);
    void onPointerClick(engine::ui::PointerEvent& event) override;
};

/// Lets pointer hits pass through the graphics of its object to whatever lies behind.
class MakeUIInvisibleToEvents : public engine::Component {
public:
    static void describe(engine::Type<MakeUIInvisibleToEvents>& type);
    void awake() override;
};

/// Turns a press into a notification. With a button on its object it posts once per press that
/// the button accepts (pointer, submit or code), so a disabled button posts nothing; without one,
/// on each pointer click.
class DecoupledButtonClickEvent : public engine::Component, public engine::ui::PointerClickHandler {
public:
    std::string notification;

    static void describe(engine::Type<DecoupledButtonClickEvent>& type);
    void awake() override;
    void start() override;
    void onPointerClick(engine::ui::PointerEvent& event) override;

private:
    void post();
    bool hasButton_ = false;
};

/// Swallows presses of its button that follow the last accepted one too soon.
class ButtonDebouncer : public engine::Component {
public:
    float debounceTime = 0.5f;   // seconds
    double lastClickedTime = 0;  // seconds since the scene loaded
    engine::Ref<engine::ui::Button> theButton;
    engine::EventList theButtonEvent;

    static void describe(engine::Type<ButtonDebouncer>& type);
    void awake() override;
    void buttonWasPressed();
};

/// A row of buttons that an author sizes like another row.
class ButtonRow : public engine::Component {
public:
    float height = 100;
    bool top = false;
    engine::Ref<engine::ui::Button> theButton;

    static void describe(engine::Type<ButtonRow>& type);
    void copyTemplate(const ButtonRow& rowTemplate);
};

/// Colours the images of its children in turn when its panel moves in.
class AlternatingListColours : public engine::Component {
public:
    std::vector<engine::Color> colors;

    static void describe(engine::Type<AlternatingListColours>& type);
    void panelWillMoveIn();
    void colourChildren();
};

/// Fades its group in while one control is selected, out otherwise.
class ShowOnSelect : public engine::Component {
public:
    engine::Ref<engine::SceneObject> selectable;
    float transitionDuration = 0.2f;  // seconds
    engine::AnimationCurve transitionCurve;
    bool initialised = false;
    bool transitioning = false;
    engine::Ref<engine::ui::CanvasGroup> group;
    double lastChangeTime = 0;
    bool lastChangeValue = false;

    static void describe(engine::Type<ShowOnSelect>& type);
    void panelWillMoveIn();
    void update() override;
    void refresh(bool instant);
};

/// Gives its element a box collider of its size, so physics rays hit it.
class UIInputBlocker : public engine::Component {
public:
    static void describe(engine::Type<UIInputBlocker>& type);
    void start() override;
};

/// A marker without behaviour.
class CheckContext : public engine::Component {
public:
    static void describe(engine::Type<CheckContext>& type);
};

}  // namespace zorbly
