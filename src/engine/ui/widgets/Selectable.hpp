#pragma once
#include <span>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "engine/values/Color.hpp"

namespace engine {
template <class T>
class Type;
class TextureSource;
}  // namespace engine

namespace engine::ui {

class Graphic;
class Selectable;

/// How a control finds its neighbours for keyboard and gamepad steps.
enum class NavigationMode : std::uint8_t { none, horizontal, vertical, automatic, explicitLinks };
/// How a control shows its state.
enum class Transition : std::uint8_t { none, colorTint, spriteSwap };

inline std::span<const EnumName> enumNames(NavigationMode) {
    static constexpr EnumName names[] = {
        {"none", 0}, {"horizontal", 1}, {"vertical", 2}, {"automatic", 3}, {"explicit", 4}};
    return names;
}
inline std::span<const EnumName> enumNames(Transition) {
    static constexpr EnumName names[] = {{"none", 0}, {"colorTint", 1}, {"spriteSwap", 2}};
    return names;
}

/// A control's neighbours: the four explicit links, or found by position (automatic, or along one
/// axis).
struct Navigation {
    NavigationMode mode = NavigationMode::automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

    static void describe(Type<Navigation>& type);
};

/// The tints of a control's states, multiplied into its target graphic.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time

    static void describe(Type<ColorBlock>& type);
};

/// The pictures a control's target image shows in its states; none keeps the normal one.
struct SpriteState {
    Ref<TextureSource> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;

    static void describe(Type<SpriteState>& type);
};

/// The state a control shows.
enum class SelectionState : std::uint8_t { normal, highlighted, pressed, selected, disabled };

/// Base of the controls: something that can be selected, navigated to and pressed, and shows its
/// state (normal, highlighted under the pointer, pressed, selected, disabled) on a target graphic.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    bool interactable = true;
    Transition transition = Transition::colorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;  // the graphic on its object when none
    Navigation navigation;

    /// Interactable, and no group above it forbids it.
    bool isInteractable() const;
    void setInteractable(bool value);
    SelectionState currentState() const;
    /// The graphic that shows its state: `targetGraphic`, else the one on its object.
    Graphic* graphic() const;
    /// Makes it the current selection.
    void select();
    bool isSelected() const;

    /// The neighbour a step in that direction reaches: the explicit link, or the nearest usable
    /// control that way: of those whose rectangle lies within a quarter turn of the direction
    /// (45 degrees either side, measured from this control's edge), the one whose rectangle is
    /// nearest; of two as near, the one more in line.
    Selectable* findSelectableOnUp() const;
    Selectable* findSelectableOnDown() const;
    Selectable* findSelectableOnLeft() const;
    Selectable* findSelectableOnRight() const;
    Selectable* findSelectable(MoveDirection direction) const;
    /// The same, with a search by position that looks only among `candidates`.
    Selectable* findSelectable(MoveDirection direction, std::span<Selectable* const> candidates) const;
    /// The nearest of `candidates` that way by position, whatever links this control has.
    Selectable* findNearest(MoveDirection direction, std::span<Selectable* const> candidates) const;

    /// Every active, enabled control of the world, in the order they were enabled.
    static const std::vector<Selectable*>& all();

    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onSelect(BaseEvent& event) override;
    void onDeselect(BaseEvent& event) override;
    void onMove(AxisEvent& event) override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void describe(Type<Selectable>& type);

protected:
    /// Shows `state` at once, or fading over the colour block's duration.
    void showState(bool instant);
    /// Shows the pressed look for a moment, for presses by submit.
    void flashPressed();

private:
    Selectable* findByPosition(Vector2 localDirection, std::span<Selectable* const> candidates) const;

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    double flashUntil_ = -1;
    Color shownTint_{1, 1, 1, 1};
    Color fromTint_{1, 1, 1, 1};
    Color toTint_{1, 1, 1, 1};
    double fadeStart_ = 0;
    Ref<TextureSource> normalSprite_;
};

}  // namespace engine::ui
