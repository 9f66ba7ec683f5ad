#pragma once
#include <vector>

#include "engine/scene/Events.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine::ui {

class Toggle;

/// Keeps at most one of its toggles on; with `allowSwitchOff` unset, also at least one.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// A toggle of the group was switched on: the others go off.
    void toggledOn(Toggle& toggle);
    bool anyOn() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    static void describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
};

/// A switch that flips on a click or a submit, showing its mark while it is on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Ref<Graphic> graphic;  // the mark, shown while on
    Ref<ToggleGroup> group;
    /// Raised with the new state when it changes.
    EventList onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(PointerEvent& event) override;
    void onSubmit(BaseEvent& event) override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Type<Toggle>& type);

private:
    void flip();
    void showMark();
    bool isOn_ = false;
};

}  // namespace engine::ui
