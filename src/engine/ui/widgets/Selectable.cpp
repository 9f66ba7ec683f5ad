/*
 * Keeps a control's look in step with its state and finds the control that a directional step
 * leads to. Pointer and selection events set flags, `currentState` reduces them to one state, and
 * `showState` swaps the sprite or starts a fade that `update` carries on. Selecting goes through
 * the event system; the control's own flag changes in `onSelect` and `onDeselect`. Steps follow an
 * explicit link or compare positions among candidates, by default the world's enabled controls, a
 * list kept by `onEnable` and `onDisable`.
 */
#include "engine/ui/widgets/Selectable.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"

namespace engine::ui {

ENGINE_REGISTER(Selectable);

void Navigation::describe(Type<Navigation>& type) {
    type.field<&Navigation::mode>("mode")
        .field<&Navigation::selectOnUp>("selectOnUp")
        .field<&Navigation::selectOnDown>("selectOnDown")
        .field<&Navigation::selectOnLeft>("selectOnLeft")
        .field<&Navigation::selectOnRight>("selectOnRight");
}

void ColorBlock::describe(Type<ColorBlock>& type) {
    type.field<&ColorBlock::normalColor>("normalColor")
        .field<&ColorBlock::highlightedColor>("highlightedColor")
        .field<&ColorBlock::pressedColor>("pressedColor")
        .field<&ColorBlock::selectedColor>("selectedColor")
        .field<&ColorBlock::disabledColor>("disabledColor")
        .field<&ColorBlock::colorMultiplier>("colorMultiplier")
        .field<&ColorBlock::fadeDuration>("fadeDuration");
}

void SpriteState::describe(Type<SpriteState>& type) {
    type.field<&SpriteState::highlightedSprite>("highlightedSprite")
        .field<&SpriteState::pressedSprite>("pressedSprite")
        .field<&SpriteState::selectedSprite>("selectedSprite")
        .field<&SpriteState::disabledSprite>("disabledSprite");
}

void Selectable::describe(Type<Selectable>& type) {
    type.field<&Selectable::interactable>("interactable")
        .field<&Selectable::transition>("transition")
        .field<&Selectable::colors>("colors")
        .field<&Selectable::spriteState>("spriteState")
        .field<&Selectable::targetGraphic>("targetGraphic")
        .field<&Selectable::navigation>("navigation")
        .operation<&Selectable::select>("select");
}

namespace {
// Holds plain pointers and owns nothing: a control has to leave through `onDisable` before it is
// destroyed.
const PerWorld<std::vector<Selectable*>> enabledSelectables;
}

const std::vector<Selectable*>& Selectable::all() { return enabledSelectables.get(); }

Graphic* Selectable::graphic() const {
    if (Graphic* chosen = targetGraphic.get()) return chosen;
    return getComponent<Graphic>();
}

void Selectable::awake() {
    // The sprite that `showState` returns to in the normal state, and in a state that has none of
    // its own. It is read once, here.
    if (const auto* image = dynamic_cast<const Image*>(graphic())) normalSprite_ = image->sprite;
}

void Selectable::onEnable() {
    enabledSelectables->push_back(this);
    showState(true);
}

void Selectable::onDisable() {
    std::erase(*enabledSelectables, this);
    // A control disabled under the pointer may not hear the pointer leave or rise. Clearing the
    // flags keeps it from coming back highlighted or pressed.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    showState(true);
}

bool Selectable::isInteractable() const {
    // The control's own switch and the canvas groups around it must both agree.
    return interactable && CanvasGroup::allowsInteraction(sceneObject());
}

void Selectable::setInteractable(bool value) {
    interactable = value;  // a selected control stays selected, for navigation to move on from
    showState(false);
}

bool Selectable::isSelected() const {
    // Asks the event system itself, where `currentState` relies on the flag set by the selection
    // events.
    const EventSystem* system = EventSystem::current();
    return system && system->currentSelected() == &sceneObject();
}

SelectionState Selectable::currentState() const {
    // The order is the priority: a disabled control never looks pressed, and a selected one under
    // the pointer looks selected, not highlighted.
    if (!isInteractable()) return SelectionState::disabled;
    if (pointerDown_ || flashUntil_ >= world().unscaledTime()) return SelectionState::pressed;
    if (hasSelection_) return SelectionState::selected;
    if (pointerInside_) return SelectionState::highlighted;
    return SelectionState::normal;
}

void Selectable::select() {
    EventSystem* system = EventSystem::current();
    // A call made while the system is already changing its selection is dropped, so handlers of
    // that change cannot start another through here.
    if (system && !system->alreadySelecting()) system->setSelected(&sceneObject());
}

namespace {
Color tintOf(const ColorBlock& colors, SelectionState state) {
    switch (state) {
        case SelectionState::highlighted:
            return colors.highlightedColor;
        case SelectionState::pressed:
            return colors.pressedColor;
        case SelectionState::selected:
            return colors.selectedColor;
        case SelectionState::disabled:
            return colors.disabledColor;
        case SelectionState::normal:
            break;
    }
    return colors.normalColor;
}

Ref<TextureSource> spriteOf(const SpriteState& sprites, SelectionState state) {
    switch (state) {
        case SelectionState::highlighted:
            return sprites.highlightedSprite;
        case SelectionState::pressed:
            return sprites.pressedSprite;
        case SelectionState::selected:
            return sprites.selectedSprite;
        case SelectionState::disabled:
            return sprites.disabledSprite;
        case SelectionState::normal:
            break;
    }
    return {};
}
}  // namespace

void Selectable::showState(bool instant) {
    Graphic* target = graphic();
    if (!target) return;
    const SelectionState state = currentState();
    if (transition == Transition::spriteSwap) {
        if (auto* image = dynamic_cast<Image*>(target)) {
            const Ref<TextureSource> sprite = spriteOf(spriteState, state);
            // An empty reference, as `spriteOf` gives for the normal state, falls back to the
            // sprite kept by `awake`.
            image->sprite = sprite ? sprite : normalSprite_;
        }
        // Swapping sprites leaves the tint and the fade untouched.
        return;
    }
    // With neither a swap nor a colour tint the graphic is given plain white.
    const Color wanted = transition == Transition::colorTint ? tintOf(colors, state) * colors.colorMultiplier
                                                             : Color(1, 1, 1, 1);
    // Starts from the colour now on show, so a state change in the middle of a fade does not jump.
    fromTint_ = shownTint_;
    toTint_ = wanted;
    fadeStart_ = world().unscaledTime();
    // Both ends of the fade become the wanted colour, so later calls of `update` have nothing left
    // to blend.
    if (instant || colors.fadeDuration <= 0) shownTint_ = fromTint_ = wanted;
    target->setTint(shownTint_);
}

void Selectable::update() {
    Graphic* target = graphic();
    if (!target || transition != Transition::colorTint) return;
    const SelectionState state = currentState();
    // Some changes come with no event: a flash runs out, a canvas group is switched off, a colour
    // is edited. Comparing the wanted tint with the fade's target catches them and starts a new
    // fade.
    if (!(tintOf(colors, state) * colors.colorMultiplier == toTint_)) showState(false);
    // The share of the fade that has passed: 0.05 seconds into a fade of 0.1 gives 0.5. The lower
    // limit avoids dividing by zero.
    const double t = (world().unscaledTime() - fadeStart_) / std::max(colors.fadeDuration, 1e-4f);
    shownTint_ = Color::lerp(fromTint_, toTint_, static_cast<float>(t));
    target->setTint(shownTint_);
}

void Selectable::flashPressed() {
    // Until this time `currentState` answers pressed, unless the control is disabled. For a colour
    // tint, `update` then notices the end and fades back.
    flashUntil_ = world().unscaledTime() + colors.fadeDuration;
    showState(false);
}

void Selectable::onPointerEnter(PointerEvent&) {
    pointerInside_ = true;
    showState(false);
}

void Selectable::onPointerExit(PointerEvent&) {
    pointerInside_ = false;
    showState(false);
}

void Selectable::onPointerDown(PointerEvent&) {
    // Navigation mode `none` also keeps a press from selecting the control.
    if (isInteractable() && navigation.mode != NavigationMode::none) select();
    // Set even when the control is not interactable; `currentState` tests for disabled first, so
    // no press shows.
    pointerDown_ = true;
    showState(false);
}

void Selectable::onPointerUp(PointerEvent&) {
    pointerDown_ = false;
    showState(false);
}

void Selectable::onSelect(BaseEvent&) {
    hasSelection_ = true;
    showState(false);
}

void Selectable::onDeselect(BaseEvent&) {
    hasSelection_ = false;
    showState(false);
}

void Selectable::onMove(AxisEvent& event) {
    Selectable* next = findSelectable(event.direction);
    // An explicit link may lead to an inactive control; the selection then stays where it is.
    if (next && next->isActiveAndEnabled()) next->select();
    // The event counts as used even when there was nowhere to go.
    event.used = true;
}

namespace {
/// A step's explicit link, its way in the control's own plane, and whether it is vertical.
struct Way {
    // A pointer to member, so that one table serves all four links.
    Ref<Selectable> Navigation::*link;
    Vector2 direction;
    bool vertical;
};

const Way* wayOf(MoveDirection direction) {
    // Indexed by the direction's numeric value, so the rows must keep the order of
    // `MoveDirection`.
    static const Way ways[] = {{&Navigation::selectOnLeft, {-1, 0}, false},
                               {&Navigation::selectOnUp, {0, 1}, true},
                               {&Navigation::selectOnRight, {1, 0}, false},
                               {&Navigation::selectOnDown, {0, -1}, true}};
    // `none` has no row and must be caught before the lookup.
    return direction == MoveDirection::none ? nullptr : &ways[static_cast<int>(direction)];
}
}  // namespace

Selectable* Selectable::findSelectable(MoveDirection direction) const {
    return findSelectable(direction, all());
}

Selectable* Selectable::findSelectable(MoveDirection direction,
                                       std::span<Selectable* const> candidates) const {
    const Way* way = wayOf(direction);
    if (!way) return nullptr;
    // Returned as linked, possibly null and with no check of its state; positions and candidates
    // play no part.
    if (navigation.mode == NavigationMode::explicitLinks) return (navigation.*(way->link)).get();
    // A control in `vertical` mode answers up and down, and gives null for left and right.
    const bool allowed =
        navigation.mode == NavigationMode::automatic ||
        navigation.mode == (way->vertical ? NavigationMode::vertical : NavigationMode::horizontal);
    return allowed ? findByPosition(way->direction, candidates) : nullptr;
}

Selectable* Selectable::findNearest(MoveDirection direction, std::span<Selectable* const> candidates) const {
    const Way* way = wayOf(direction);
    // Goes by position alone, whatever this control's own mode and links say.
    return way ? findByPosition(way->direction, candidates) : nullptr;
}

Selectable* Selectable::findSelectableOnUp() const { return findSelectable(MoveDirection::up); }
Selectable* Selectable::findSelectableOnDown() const { return findSelectable(MoveDirection::down); }
Selectable* Selectable::findSelectableOnLeft() const { return findSelectable(MoveDirection::left); }
Selectable* Selectable::findSelectableOnRight() const { return findSelectable(MoveDirection::right); }

namespace {

/// A stretch of one axis.
struct Span {
    float lo, hi;
    float centre() const { return (lo + hi) * 0.5f; }
    /// How far apart two stretches are: 0 when they overlap.
    float gapTo(Span other) const { return std::max({0.0f, other.lo - hi, lo - other.hi}); }
};

/// A rectangle seen from a control, its stretch along a step's direction and across it.
struct Extent {
    Span along, across;
};

/// The bounds of a control in `viewer`'s plane, measured along and across `direction`.
Extent extentOf(const Selectable& control, const Transform& viewer, Vector2 direction) {
    // The direction turned a quarter to the left. Its sign does not matter, as stretches across
    // are compared only by gap and distance.
    const Vector2 side(-direction.y, direction.x);
    Extent extent{{1e30f, -1e30f}, {1e30f, -1e30f}};
    auto add = [&](Vector3 world) {
        const Vector3 local = viewer.inverseTransformPoint(world);
        const Vector2 p(local.x, local.y);
        // Projecting on the direction makes further on mean larger for every step: going left, a
        // control from x 10 to 30 stretches from -30 to -10.
        const float a = Vector2::dot(p, direction), c = Vector2::dot(p, side);
        extent.along = {std::min(extent.along.lo, a), std::max(extent.along.hi, a)};
        extent.across = {std::min(extent.across.lo, c), std::max(extent.across.hi, c)};
    };
    if (const auto* rect = control.getComponent<RectTransform>())
        for (const Vector3& corner : rect->worldCorners()) add(corner);
    else
        add(control.transform().position());
    return extent;
}

}  // namespace

Selectable* Selectable::findByPosition(Vector2 localDirection,
                                       std::span<Selectable* const> candidates) const {
    // Both extents are measured in this control's own plane, so steps follow its axes even when it
    // is rotated.
    const Extent mine = extentOf(*this, transform(), localDirection);
    Selectable* best = nullptr;
    float bestDistance = 0, bestOffset = 0;
    for (Selectable* other : candidates) {
        // Mode `none` takes a control out as a destination too, not only as a starting point.
        if (other == this || !other->isActiveAndEnabled() || !other->isInteractable() ||
            other->navigation.mode == NavigationMode::none)
            continue;
        const Extent theirs = extentOf(*other, transform(), localDirection);
        // Its middle lies beyond this control's edge, and within the cone from that edge.
        const float reach = theirs.along.centre() - mine.along.hi;
        // With this control ending at 10 and the other running from 20 to 30, the reach is 15, so
        // a sideways gap of up to 15 is accepted.
        const float aside = mine.across.gapTo(theirs.across);
        if (!(reach > 0 && aside <= reach)) continue;  // also when a scale of zero leaves no plane
        // One that reaches back past this one's middle (a wide bar above a row) lies above or
        // below it, not beside it, however far it stretches that way.
        if (theirs.along.lo < mine.along.centre()) continue;
        // A step off to the side counts double: the one straight that way, in the same row or
        // column, wins over one a little nearer that needs a diagonal step.
        const float ahead = std::max(0.0f, theirs.along.lo - mine.along.hi);
        // One 30 straight ahead scores 30; one 20 ahead and 15 aside scores about 36 and loses.
        const float distance = std::sqrt(ahead * ahead + 4 * aside * aside);
        const float offset = std::abs(theirs.across.centre() - mine.across.centre());
        constexpr float asNear = 0.5f;  // units of the control's plane
        // Distances within half a unit count as equal, and the better aligned centre wins: 20.3
        // with an offset of 2 replaces 20 with an offset of 8. On a full tie the earlier candidate
        // stays.
        if (!best || distance < bestDistance - asNear ||
            (distance <= bestDistance + asNear && offset < bestOffset)) {
            best = other;
            bestDistance = distance;
            bestOffset = offset;
        }
    }
    return best;
}

}  // namespace engine::ui
