#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
class Camera;
class MeshRenderer;
class SceneObject;
class Texture;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class CarouselItemSlot;
class CarouselInputHandler;
class ListOfTemplates;

/// Base of the menus' item carousels (pilots and boosts): the row of slots, the selection, the
/// stage's camera and backdrop, and which of play, buy, lock and info shows for the selected item.
class VendingItemController : public engine::Component {
public:
    std::string stateKey = "slot item selected";  // the player string that keeps the chosen item
    std::string defaultItemKey;
    std::string itemGeometryPrefix = "goodguy_";
    std::string lightRigKey;                        // sent with "TerrainDidChangeNotification" on every show
    engine::Ref<engine::SceneObject> itemTemplate;  // the slot template of the subclasses
    std::vector<std::string> itemOrderList;
    std::vector<engine::Ref<engine::Texture>> backdropTextureList;
    engine::Ref<engine::Texture> defaultBackdropTexture;
    engine::Ref<engine::MeshRenderer> backdropRenderer;
    engine::Ref<engine::Camera> itemSelectionCamera;
    engine::Ref<engine::SceneObject> selectionRoot;
    engine::Ref<CarouselInputHandler> inputControl;
    SoundEventType newCharacterUnlockSound = SoundEventType::newCharacterUnlockSound;
    SoundEventType sameCharacterUnlockSound = SoundEventType::sameCharacterUnlockSound;
    SoundEventType characterPackUnlockSound = SoundEventType::characterPackUnlockSound;

    // The button bar's widgets, which the bar hands over when it shows.
    engine::Ref<engine::ui::Text> itemNameLabel, itemInfoLabel, priceLabel, progressionLabel;
    engine::Ref<engine::SceneObject> playButton, buyButton, lockButton, infoButton, coinButton, ticketButton;
    engine::Ref<engine::SceneObject> prizeArrow, duplicatePrizeBubble, uniquePrizeBubble;

    std::vector<engine::Ref<CarouselItemSlot>> allItems;
    engine::Ref<CarouselItemSlot> currentSelection, lastItemViewed, changeToSlot;
    bool slotClockIsActive = false;
    int slotClockCountdown = 0;

    static void describe(engine::Type<VendingItemController>& type);
    /// One purchase at a time, across every carousel.
    static bool& itemIsBeingPurchased();
    /// Whether the last prize unlocked in a carousel was one the player had.
    static bool& lastUnlockWasDuplicate();

    virtual void enableVendingController(bool state);
    virtual void bootstrap();
    void hide();
    void hide(bool fitoutLoad);
    void hideWithoutFitout();
    void show();
    void updateHeadDisplays();
    void updateProgression();
    virtual void show(std::optional<std::string> itemKey, bool isFromBoostGift);
    virtual void showPanels() {}
    virtual void setBackdropForSlot(CarouselItemSlot* theSlot);
    virtual void playButtonWasPressed() {}
    virtual void infoButtonWasPressed() {}
    virtual void linkButtonWasPressed() {}
    virtual void activatePlayButton();
    virtual void activateInfoButton();
    virtual void activateCoinButton();
    virtual void activateTicketButton();
    virtual void activateLockButton();
    virtual void activateBuyButton();
    virtual void buyButtonWasPressed() {}

    std::optional<std::string> currentSelectedID() const;
    CarouselItemSlot* slotForID(std::string_view itemKey);
    CarouselItemSlot* randomItem() const;
    void moveToRandomItem();
    void moveToItem(std::optional<std::string> itemKey);
    void hideUnselected();
    void showUnselected();
    void carouselSelectionDidChange(CarouselItemSlot* theSlot);
    void setBackdropTextureWithID(std::optional<std::string> itemID);
    static bool cantAffordCoinIAP(std::string_view itemID);
    static std::string characterCollectionProgression();
    int unlockedItemCount() const;
    bool itemCanBeUnlocked(std::string_view itemID);
    void removeItemFromCarousel(std::string_view itemID);
    void removeItemFromCarousel(CarouselItemSlot& theSlot);
    void findAllItems();
    void resetAllToIdle();
    void backButtonWasPressed() { hide(); }
    void showButtonWasPressed();
    static std::string filteredItemID(std::string_view rawID);

protected:
    void changeSelection(CarouselItemSlot& theSlot);

private:
    void setButtons(bool play, bool lock, bool buy, bool info);
    engine::Routine delayedBackdropChange();
    void carouselSelectionMessage(engine::Ref<CarouselItemSlot> slot) {
        carouselSelectionDidChange(slot.get());
    }
};

}  // namespace zorbly
