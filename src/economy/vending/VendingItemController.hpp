#pragma once
#include <cstdint>
#include <functional>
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
class SpecialCharacterController;

/// Which machine a prize comes from: a plain pilot or its gold variant.
enum class PilotVariant : std::int32_t { Normal = 0, Gold = 1 };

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
    engine::Ref<engine::ui::Text> itemNameLabel, itemInfoLabel, priceLabel, progressionLabel, creditsLabel,
        linkLabel;
    engine::Ref<engine::SceneObject> playButton, buyButton, lockButton, infoButton, coinButton, ticketButton;
    engine::Ref<engine::SceneObject> prizeArrow, duplicatePrizeBubble, uniquePrizeBubble;
    engine::Ref<engine::SceneObject> itemNameSlug, creditsButton, linkButton, linkButtonImage, shareButton,
        levelParent;

    std::vector<engine::Ref<CarouselItemSlot>> allItems;
    engine::Ref<CarouselItemSlot> currentSelection, lastItemViewed, changeToSlot;
    engine::Ref<SpecialCharacterController> special;  // the roster, found on first use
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
    virtual void buyButtonWasPressed();
    virtual void buyTicketsButtonWasPressed() {}
    virtual void infoActionButtonWasPressed() {}
    virtual void infoActionBackButtonWasPressed() {}
    virtual void upgradeButtonWasPressed() {}

    // Purchases, packs and prize draws (VendingItemController.purchases.cpp).
    using Callback = std::function<void()>;
    void purchaseItem(std::string theItem, Callback success = {}, Callback fail = {});
    void purchaseItemPack(std::string packID, Callback success = {}, Callback fail = {});
    void purchasePackFromBanner(std::string packID, Callback success = {}, Callback fail = {});
    void purchaseFromUnlockBanner(std::string itemID, Callback success = {}, Callback fail = {});
    virtual void showFailPanel();
    /// The draw that follows a prize machine's claw: picks, flags, unlocks and shows the prize.
    virtual void unlockItem(PilotVariant variant, bool unique);
    virtual void showWinAPrizeInCarouselButton();
    /// Before a prize shows: a carousel that has no slot for it yet may make one.
    virtual void makeRoomForPrize(const std::string& itemID) { (void)itemID; }
    void explodeItemAfterDelay(std::string itemID, float delay);
    void explodeBoostAfterDelay(std::string itemID, float delay);
    void showPrizesFromItemSelector();
    void showGoldPrizesFromItemSelector();
    void backButtonWasPressedFromQuestReward();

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
    void purchaseDidSucceed(std::string slotID, std::string boughtID, Callback success);
    void packDidSucceed(std::string packID, std::string boughtID, Callback success);
    void purchaseDidFail(std::string boughtID, Callback fail, bool logIt);
    void askStore(std::string itemID, float delay, bool isPack, Callback success, Callback fail);
    bool beginPurchase();
    void checkForRedundantHeadPacks();
    void leaveForPrizes();
    void setButtons(bool play, bool lock, bool buy, bool info);
    /// The pilot a prize draw gives, gold or plain, new only when `unique`.
    std::string drawPrize(bool gold, bool unique);
    /// The duplicate or the new-pilot bubble, a moment after the draw.
    void showPrizeBubble(bool duplicate);
    engine::Routine delayedBackdropChange();
    void carouselSelectionMessage(engine::Ref<CarouselItemSlot> slot) {
        carouselSelectionDidChange(slot.get());
    }
};

}  // namespace zorbly
