#include "engine/ui/widgets/Selectable.hpp"

#include <algorithm>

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
const PerWorld<std::vector<Selectable*>> enabledSelectables;
}

const std::vector<Selectable*>& Selectable::all() { return enabledSelectables.get(); }

Graphic* Selectable::graphic() const {
    if (Graphic* chosen = targetGraphic.get()) return chosen;
    return getComponent<Graphic>();
}

void Selectable::awake() {
    if (const auto* image = dynamic_cast<const Image*>(graphic())) normalSprite_ = image->sprite;
}

void Selectable::onEnable() {
    enabledSelectables->push_back(this);
    showState(true);
}

void Selectable::onDisable() {
    std::erase(*enabledSelectables, this);
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    showState(true);
}

bool Selectable::isInteractable() const {
    return interactable && CanvasGroup::allowsInteraction(sceneObject());
}

void Selectable::setInteractable(bool value) {
    interactable = value;  // a selected control stays selected, for navigation to move on from
    showState(false);
}

bool Selectable::isSelected() const {
    const EventSystem* system = EventSystem::current();
    return system && system->currentSelected() == &sceneObject();
}

SelectionState Selectable::currentState() const {
    if (!isInteractable()) return SelectionState::disabled;
    if (pointerDown_ || flashUntil_ >= world().unscaledTime()) return SelectionState::pressed;
    if (hasSelection_) return SelectionState::selected;
    if (pointerInside_) return SelectionState::highlighted;
    return SelectionState::normal;
}

void Selectable::select() {
    EventSystem* system = EventSystem::current();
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
            image->sprite = sprite ? sprite : normalSprite_;
        }
        return;
    }
    const Color wanted = transition == Transition::colorTint ? tintOf(colors, state) * colors.colorMultiplier
                                                             : Color(1, 1, 1, 1);
    fromTint_ = shownTint_;
    toTint_ = wanted;
    fadeStart_ = world().unscaledTime();
    if (instant || colors.fadeDuration <= 0) shownTint_ = fromTint_ = wanted;
    target->setTint(shownTint_);
}

void Selectable::update() {
    Graphic* target = graphic();
    if (!target || transition != Transition::colorTint) return;
    const SelectionState state = currentState();
    if (!(tintOf(colors, state) * colors.colorMultiplier == toTint_)) showState(false);
    const double t = (world().unscaledTime() - fadeStart_) / std::max(colors.fadeDuration, 1e-4f);
    shownTint_ = Color::lerp(fromTint_, toTint_, static_cast<float>(t));
    target->setTint(shownTint_);
}

void Selectable::flashPressed() {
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
    if (isInteractable() && navigation.mode != NavigationMode::none) select();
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
    if (next && next->isActiveAndEnabled()) next->select();
    event.used = true;
}

namespace {
/// A step's explicit link, its way in the control's own plane, and whether it is vertical.
struct Way {
    Ref<Selectable> Navigation::*link;
    Vector2 direction;
    bool vertical;
};

const Way* wayOf(MoveDirection direction) {
    static const Way ways[] = {{&Navigation::selectOnLeft, {-1, 0}, false},
                               {&Navigation::selectOnUp, {0, 1}, true},
                               {&Navigation::selectOnRight, {1, 0}, false},
                               {&Navigation::selectOnDown, {0, -1}, true}};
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
    if (navigation.mode == NavigationMode::explicitLinks) return (navigation.*(way->link)).get();
    const bool allowed =
        navigation.mode == NavigationMode::automatic ||
        navigation.mode == (way->vertical ? NavigationMode::vertical : NavigationMode::horizontal);
    return allowed ? findByPosition(way->direction, candidates) : nullptr;
}

Selectable* Selectable::findSelectableOnUp() const { return findSelectable(MoveDirection::up); }
Selectable* Selectable::findSelectableOnDown() const { return findSelectable(MoveDirection::down); }
Selectable* Selectable::findSelectableOnLeft() const { return findSelectable(MoveDirection::left); }
Selectable* Selectable::findSelectableOnRight() const { return findSelectable(MoveDirection::right); }

namespace {
/// The centre of a control's rectangle in world space.
Vector3 centreOf(const Selectable& s) {
    const RectTransform* rect = s.getComponent<RectTransform>();
    return rect ? s.transform().transformPoint(Vector3(rect->rect().center().x, rect->rect().center().y, 0))
                : s.transform().position();
}
}  // namespace

/// The usable control that lies most nearly that way from the edge of this one: the one with the
/// best distance along the direction over the squared distance.
Selectable* Selectable::findByPosition(Vector2 localDirection,
                                       std::span<Selectable* const> candidates) const {
    const RectTransform* rect = getComponent<RectTransform>();
    const Vector3 direction = transform().rotation() * Vector3(localDirection.x, localDirection.y, 0);
    Vector3 from = transform().position();
    if (rect) {
        const Rect r = rect->rect();
        const Vector2 edge = r.center() + localDirection * (r.size() * 0.5f);
        from = transform().transformPoint({edge.x, edge.y, 0});
    }
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : candidates) {
        if (other == this || !other->isActiveAndEnabled() || !other->isInteractable() ||
            other->navigation.mode == NavigationMode::none)
            continue;
        const Vector3 towards = centreOf(*other) - from;
        const float along = Vector3::dot(direction, towards);
        if (along <= 0) continue;
        const float score = along / std::max(towards.sqrMagnitude(), 1e-6f);
        if (score > bestScore) best = other, bestScore = score;
    }
    return best;
}

}  // namespace engine::ui
