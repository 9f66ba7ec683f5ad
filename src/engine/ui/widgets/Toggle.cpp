/*
 * Keeps an on/off state, shows it by enabling a mark, and lets a group hold its toggles to one on
 * at a time. Clicks and submits pass through flip to setIsOn, which checks the group's rule,
 * stores the state, has the group switch the others off and then raises the change. Toggles join
 * the group's list when enabled and leave it when disabled.
 */
#include "engine/ui/widgets/Toggle.hpp"

#include <algorithm>

#include "engine/scene/Type.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

ENGINE_REGISTER(ToggleGroup);
ENGINE_REGISTER(Toggle);

void ToggleGroup::describe(Type<ToggleGroup>& type) {
    type.field<&ToggleGroup::allowSwitchOff>("allowSwitchOff");
}

void ToggleGroup::toggledOn(Toggle& toggle) {
    // Walks a copy, since switching a toggle off raises its event, and a listener may enable or
    // disable toggles and so change toggles_.
    for (Toggle* other : std::vector<Toggle*>(toggles_))
        if (other != &toggle) other->setIsOn(false);
}

bool ToggleGroup::anyOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void Toggle::describe(Type<Toggle>& type) {
    type.field<&Toggle::graphic>("graphic")
        .field<&Toggle::group>("group")
        .field<&Toggle::isOn_>("isOn")
        .field<&Toggle::onValueChanged>("onValueChanged")
        .operation<&Toggle::setIsOn>("setIsOn");
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group.get()) g->toggles_.push_back(this);
    // Brings the mark in line with isOn_, which is also a described field and may not have come
    // through setIsOn.
    showMark();
}

void Toggle::onDisable() {
    if (ToggleGroup* g = group.get()) std::erase(g->toggles_, this);
    Selectable::onDisable();
}

void Toggle::showMark() {
    if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showMark();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // The last one on in a group that must keep one stays on.
    ToggleGroup* g = group.get();
    // A disabled toggle is not in the group's list, so it may go off freely.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        const bool othersOn = std::any_of(g->toggles_.begin(), g->toggles_.end(),
                                          [this](const Toggle* t) { return t != this && t->isOn(); });
        if (!othersOn) return;
    }
    // Stored before the group is told: each other toggle then finds this one on and is allowed to
    // go off. Their events are raised before this one's.
    setIsOnWithoutNotify(on);
    if (on && g) g->toggledOn(*this);
    onValueChanged.raise(on);
}

void Toggle::flip() {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::onPointerClick(PointerEvent& event) {
    event.used = true;
    flip();
}

void Toggle::onSubmit(BaseEvent& event) {
    event.used = true;
    flip();
}

}  // namespace engine::ui
