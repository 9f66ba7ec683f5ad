/*
 * Ties one carousel position to its item through itemIdKey, which leads to the roster record, the
 * unlock state and the localized texts. isUnlocked combines the configured defaultState with the
 * economy's answer, and both the brightness and the texts follow from it. They are worked out only
 * when updateHeadDisplay or updateInfoFields is called, so a caller must repeat those calls after
 * an unlock.
 */
#include "characters/carousel/CarouselItemSlot.hpp"

#include <vector>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/LocalizationController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "fx/ModelSwapAnimation.hpp"

ENGINE_REGISTER(zorbly::CarouselItemSlot);

namespace zorbly {

namespace {
constexpr float lockedBrightness = 0.45f;
constexpr float secretBrightness = 0.05f;
}  // namespace

std::span<const engine::EnumName> enumNames(CarouselItemState) {
    static constexpr engine::EnumName names[] = {{"unknown", 0}, {"unlocked", 1},        {"secret", 2},
                                                 {"info", 3},    {"defaultUnlocked", 4}, {"locked", 5}};
    return names;
}

CarouselItemState carouselItemStateFromText(std::string_view text) {
    // The value passed only picks the enumNames overload; the same table serves whichever state is
    // given.
    for (const engine::EnumName& name : enumNames(CarouselItemState{}))
        if (text::equalsIgnoringCase(name.name, text)) return static_cast<CarouselItemState>(name.value);
    return CarouselItemState::unknown;
}

void CarouselItemSlot::describe(engine::Type<CarouselItemSlot>& type) {
    type.field<&CarouselItemSlot::itemIdKey>("itemIdKey")
        .field<&CarouselItemSlot::defaultState>("defaultState")
        .field<&CarouselItemSlot::isGoldVariant>("isGoldVariant")
        .field<&CarouselItemSlot::geometry>("geometry")
        .field<&CarouselItemSlot::mountPoint>("mountPoint")
        .field<&CarouselItemSlot::swapper>("swapper")
        .operation<&CarouselItemSlot::carouselSlotWasSelected>("carouselSlotWasSelected");
}

CharacterMeta* CarouselItemSlot::headMeta() const {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    std::string id = text::lowered(itemIdKey);
    // A gold variant shares the record of its plain pilot: "Ace_Gold" is lowered to "ace_gold" and
    // loses its last 5 characters, giving "ace".
    if (id.ends_with("_gold")) id.resize(id.size() - 5);
    return roster ? roster->getCharacterInfo(id) : nullptr;
}

bool CarouselItemSlot::isUnlocked() const {
    // The economy is asked only when the default state does not already unlock the item. It gets
    // the id unchanged, "_gold" included, unlike the roster lookup in headMeta.
    return defaultState == CarouselItemState::unlocked ||
           defaultState == CarouselItemState::defaultUnlocked || EconomyController::itemIsUnlocked(itemIdKey);
}

void CarouselItemSlot::carouselSlotWasSelected() {
    // The slot passes itself along, so the receiver learns which slot was chosen without searching
    // the row.
    sceneObject().sendMessageUpwards("carouselSelectionDidChange", engine::Value(this));
}

void CarouselItemSlot::updateHeadDisplay() {
    // An unlock outranks the default state, so a secret item that was unlocked is drawn at full
    // brightness. Those still locked with the state info or unknown are dimmed like locked ones.
    const float brightness = isUnlocked()                                ? 1.0f
                             : defaultState == CarouselItemState::secret ? secretBrightness
                                                                         : lockedBrightness;
    std::vector<engine::MeshRenderer*> renderers;
    sceneObject().getComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers) renderer->material().setFloat("_Brightness", brightness);
}

void CarouselItemSlot::updateInfoFields(engine::ui::Text* nameField, engine::ui::Text* infoField) {
    // Only a secret item hides its texts; one that is merely locked still shows its name and info.
    const bool hidden = !isUnlocked() && defaultState == CarouselItemState::secret;
    if (nameField)
        nameField->setText(hidden ? "???" : LocalizationController::stringForKey(text::lowered(itemIdKey)));
    // The info text has its own key, such as "ace_info" for "Ace"; if there is none, the field is
    // emptied so that no earlier slot's text remains.
    if (infoField)
        infoField->setText(
            hidden ? std::string()
                   : LocalizationController::stringForLowercaseKey(text::lowered(itemIdKey) + "_info")
                         .value_or(std::string()));
}

}  // namespace zorbly
