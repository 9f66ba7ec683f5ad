#pragma once
#include <span>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class ModelSwapAnimation;
class CharacterMeta;

enum class CarouselItemState {
    unknown = 0,
    unlocked = 1,
    secret = 2,
    info = 3,
    defaultUnlocked = 4,
    locked = 5
};
std::span<const engine::EnumName> enumNames(CarouselItemState);
/// "unlocked", "secret", ... as the configuration writes a pilot's starting state; unknown otherwise.
CarouselItemState carouselItemStateFromText(std::string_view text);

/// One position of an item carousel: the item's id, its model, and how it looks and answers for
/// the player's unlocks.
class CarouselItemSlot : public engine::Component {
public:
    std::string itemIdKey;
    CarouselItemState defaultState = CarouselItemState::locked;
    bool isGoldVariant = false;
    bool isSelected = false;
    engine::Ref<engine::SceneObject> geometry;    // its model
    engine::Ref<engine::SceneObject> mountPoint;  // where models attach
    engine::Ref<ModelSwapAnimation> swapper;      // its models; the first is the display model

    static void describe(engine::Type<CarouselItemSlot>& type);

    /// The roster's record of its pilot, or none (boost items have none).
    CharacterMeta* headMeta() const;
    /// Permanently unlocked, unlocked from the start, or unlocked for a time that has not run out.
    bool isUnlocked() const;
    bool shouldShowInfoButton() const { return !isUnlocked() && defaultState == CarouselItemState::info; }
    bool shouldShowSecretButton() const { return !isUnlocked() && defaultState == CarouselItemState::secret; }
    /// Tells the carousel above it that it is the selection.
    void carouselSlotWasSelected();
    /// Draws the model unlocked, locked (dimmed) or secret (dark).
    void updateHeadDisplay();
    void updateInfoFields(engine::ui::Text* nameField, engine::ui::Text* infoField);
};

}  // namespace zorbly
