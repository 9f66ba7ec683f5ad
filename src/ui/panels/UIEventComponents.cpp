/*
 * Connects clicks, button presses, panel messages and selection to authored events, notifications
 * and looks. The click handlers act at once, while the button pair depends on wake order:
 * ButtonDebouncer takes over the button's click list in awake, and DecoupledButtonClickEvent
 * chooses which list to join in start. AlternatingListColours and ShowOnSelect register
 * panelWillMoveIn by name and begin their work with that message.
 */
#include "ui/panels/UIEventComponents.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(TapPanelEventTrigger);
ENGINE_REGISTER(TapPanelMoveOut);
ENGINE_REGISTER(MakeUIInvisibleToEvents);
ENGINE_REGISTER(DecoupledButtonClickEvent);
ENGINE_REGISTER(ButtonDebouncer);
ENGINE_REGISTER(ButtonRow);
ENGINE_REGISTER(AlternatingListColours);
ENGINE_REGISTER(ShowOnSelect);
ENGINE_REGISTER(UIInputBlocker);
ENGINE_REGISTER(CheckContext);

// ---- Tap targets -------------------------------------------------------------------------------

void TapPanelEventTrigger::describe(engine::Type<TapPanelEventTrigger>& type) {
    type.field<&TapPanelEventTrigger::theEvent>("theEvent");
}

void TapPanelEventTrigger::onPointerClick(engine::ui::PointerEvent&) { theEvent.raise(); }

void TapPanelMoveOut::describe(engine::Type<TapPanelMoveOut>& type) {
    type.field<&TapPanelMoveOut::thePanel>("thePanel");
}

void TapPanelMoveOut::onPointerClick(engine::ui::PointerEvent&) {
    if (thePanel) thePanel->movePanelOut();
}

void MakeUIInvisibleToEvents::describe(engine::Type<MakeUIInvisibleToEvents>&) {}

// Runs once over the graphics on this object, so graphics added later keep their own
// raycastTarget.
void MakeUIInvisibleToEvents::awake() {
    std::vector<engine::ui::Graphic*> graphics;
    sceneObject().getComponents(graphics);
    for (engine::ui::Graphic* graphic : graphics) graphic->raycastTarget = false;
}

// ---- Presses -----------------------------------------------------------------------------------

void DecoupledButtonClickEvent::describe(engine::Type<DecoupledButtonClickEvent>& type) {
    type.field<&DecoupledButtonClickEvent::notification>("notification");
}

// Tells onPointerClick which path posts. With a button present the click handler stays silent, so
// one press does not give two notifications.
void DecoupledButtonClickEvent::awake() { hasButton_ = getComponent<engine::ui::Button>() != nullptr; }

// The button's own click list runs only for presses it accepts, and for every kind of press. Once
// every component has woken, a debouncer on the object has taken that list over.
void DecoupledButtonClickEvent::start() {
    auto* button = getComponent<engine::ui::Button>();
    if (!button) return;
    auto* debouncer = getComponent<ButtonDebouncer>();
    // Through theButtonEvent, presses that the debouncer swallows post nothing. Joined before the
    // debouncer's awake, this listener would be lost, because awake assigns over theButtonEvent.
    engine::EventList& presses = debouncer ? debouncer->theButtonEvent : button->onClick;
    engine::Ref<DecoupledButtonClickEvent> self = this;
    presses.addListener(self, [self](const engine::Value&) { self->post(); });
}

void DecoupledButtonClickEvent::onPointerClick(engine::ui::PointerEvent&) {
    if (!hasButton_) post();
}

void DecoupledButtonClickEvent::post() {
    Tarnwick::NotificationServer::instance().postNotification(notification, engine::Value(this));
}

void ButtonDebouncer::describe(engine::Type<ButtonDebouncer>& type) {
    type.field<&ButtonDebouncer::debounceTime>("debounceTime")
        .operation<&ButtonDebouncer::buttonWasPressed>("buttonWasPressed");
}

void ButtonDebouncer::awake() {
    theButton = getComponent<engine::ui::Button>();
    if (!theButton) return;
    // The authored listeners move to theButtonEvent, the button's list is emptied, and
    // buttonWasPressed becomes its one listener. Without the emptying, a press would run the
    // authored listeners directly and again through theButtonEvent.
    theButtonEvent = theButton->onClick;
    theButton->onClick = engine::EventList{};
    engine::Ref<ButtonDebouncer> self = this;
    theButton->onClick.addListener(self, [self](const engine::Value&) { self->buttonWasPressed(); });
}

void ButtonDebouncer::buttonWasPressed() {
    const double now = world().timeSinceSceneLoad();
    // A swallowed press leaves lastClickedTime alone, so steady tapping cannot hold the button
    // shut. With 0.5 seconds and an accepted press at 10.0, one at 10.3 is dropped and one at 10.5
    // gets through.
    if (now - lastClickedTime < debounceTime) return;
    lastClickedTime = now;
    theButtonEvent.raise();
}

// ---- Rows and lists ----------------------------------------------------------------------------

void ButtonRow::describe(engine::Type<ButtonRow>& type) {
    type.field<&ButtonRow::height>("height").field<&ButtonRow::top>("top").field<&ButtonRow::theButton>(
        "theButton");
}

// Takes the template's height alone; top stays this row's own. A height of 100 gives an anchored y
// of -50 with top set and 50 without. The height is stored even if there is no RectTransform.
void ButtonRow::copyTemplate(const ButtonRow& rowTemplate) {
    height = rowTemplate.height;
    auto* rect = getComponent<engine::ui::RectTransform>();
    if (!rect) return;
    rect->setSizeWithCurrentAnchors(1, height);
    rect->setAnchoredPosition({0, (top ? -0.5f : 0.5f) * height});
}

void AlternatingListColours::describe(engine::Type<AlternatingListColours>& type) {
    type.field<&AlternatingListColours::colors>("colors").operation<&AlternatingListColours::panelWillMoveIn>(
        "panelWillMoveIn");
}

// Two frames, so that lists filled on the same message have their rows.
void AlternatingListColours::panelWillMoveIn() {
    engine::Ref<AlternatingListColours> self = this;
    AnimationHelper::playAfterFrames(*this, 2, [self] {
        if (self) self->colourChildren();
    });
}

// Colours advance with each coloured child, not with child positions, so hidden rows leave no gap
// in the pattern. With two colours and the second of four children inactive, the others get
// colours 0, 1 and 0.
void AlternatingListColours::colourChildren() {
    if (colors.empty()) return;
    std::size_t next = 0;
    for (engine::Transform* child : transform().children()) {
        auto* image = child->sceneObject().getComponent<engine::ui::Image>();
        if (!child->sceneObject().isActive() || !image) continue;
        image->color = colors[next++ % colors.size()];
    }
}

// ---- Fade on selection -------------------------------------------------------------------------

void ShowOnSelect::describe(engine::Type<ShowOnSelect>& type) {
    type.field<&ShowOnSelect::selectable>("selectable")
        .field<&ShowOnSelect::transitionDuration>("transitionDuration")
        .field<&ShowOnSelect::transitionCurve>("transitionCurve")
        .operation<&ShowOnSelect::panelWillMoveIn>("panelWillMoveIn");
}

void ShowOnSelect::panelWillMoveIn() {
    if (!initialised) group = getComponent<engine::ui::CanvasGroup>();
    initialised = true;
    refresh(true);
}

void ShowOnSelect::update() { refresh(false); }

// A change of selection stamps lastChangeTime and starts a transition; later frames follow the
// curve, then write the exact target and go idle. With 0.2 seconds, a frame 0.05 seconds after the
// change evaluates the curve at 0.25 and uses the result c when fading in, 1 - c when fading out.
void ShowOnSelect::refresh(bool instant) {
    if (!group) return;
    const auto* events = engine::ui::EventSystem::current();
    const bool on = events && selectable && events->currentSelected() == selectable.get();
    const float target = on ? 1.f : 0.f;
    const double now = world().time();
    if (on != lastChangeValue || instant) {
        lastChangeTime = now;
        lastChangeValue = on;
        if (instant) {
            group->alpha = target;
            transitioning = false;
            return;
        }
        transitioning = true;
    } else if (!transitioning) {
        return;
    }
    // A duration of zero fails this test, so the division below is not reached with it.
    if (now < lastChangeTime + transitionDuration) {
        const float c =
            transitionCurve.evaluate(static_cast<float>((now - lastChangeTime) / transitionDuration));
        group->alpha = on ? c : 1 - c;
    } else {
        transitioning = false;
        group->alpha = target;
    }
}

// ---- Physics blocker and marker ----------------------------------------------------------------

void UIInputBlocker::describe(engine::Type<UIInputBlocker>&) {}

// A collider already on the object is kept as it is. The rect is read once, so later changes of
// its size do not reach the box.
void UIInputBlocker::start() {
    if (getComponent<engine::BoxCollider>()) return;
    auto& box = sceneObject().addComponent<engine::BoxCollider>();
    if (auto* rect = getComponent<engine::ui::RectTransform>())
        box.setSize({rect->rect().width, rect->rect().height, 0});
}

void CheckContext::describe(engine::Type<CheckContext>&) {}

}  // namespace zorbly
