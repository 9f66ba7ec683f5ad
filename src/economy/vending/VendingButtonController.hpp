#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class VendingItemController;

/// The button bar under a carousel: it finds its carousel when its panel first moves in, hands it
/// the bar's widgets and forwards every press to the carousel's operation of the same meaning.
class VendingButtonController : public engine::Component {
public:
    engine::Ref<VendingItemController> theVendor;
    engine::Ref<engine::ui::Text> progressionLabel, priceLabel, creditsLabel, nameLabel, infoLabel;
    engine::Ref<engine::SceneObject> itemNameSlug, playButton, buyButton, lockButton, infoButton,
        creditsButton;
    engine::Ref<engine::SceneObject> carouselNavSelectable, terrainNavSelectable;

    static void describe(engine::Type<VendingButtonController>& type);
    /// The bar whose panel moved in last.
    static engine::Ref<VendingButtonController>& lastActive();
    /// Whether controller navigation rests on the carousel row (or the terrain row) of that bar.
    static bool carouselNavSelected();
    static bool terrainNavSelected();

    void panelWillMoveIn();
    virtual void attachVendor() {}

    void playButtonWasPressed();
    void linkButtonWasPressed();
    void infoButtonWasPressed();
    void infoActionButtonWasPressed();
    void infoActionBackButtonWasPressed();
    void buyButtonWasPressed();
    void buyTicketsButtonWasPressed();
    void upgradeButtonWasPressed();
    void backButtonWasPressed();
    void backButtonFromQuestRewardWasPressed();
    void showPrizesFromItemSelector();
    void showButtonWasPressed();

protected:
    /// The carousel, attaching first when the bar never showed.
    VendingItemController* vendor();
    /// Hands over the widgets that both bars have.
    void attachCommonWidgets();
};

/// The pilot carousel's bar.
class VendingButtonControllerCharacter : public VendingButtonController {
public:
    engine::Ref<engine::SceneObject> linkButton, linkButtonImage, shareButton, prizeArrow, levelButtonObject,
        nameBannerObject, levelParent, coinButton, ticketButton, duplicatePrizeBubble, uniquePrizeBubble;
    engine::Ref<engine::ui::Text> linkLabel;
    std::string lockedName;

    static void describe(engine::Type<VendingButtonControllerCharacter>& type);
    void attachVendor() override;
    void characterNameButtonWasPressed();
    void SwitchVariantButtonWasPressed();
    void shareButtonWasPressed();
    void SetLockedState(bool state, std::string lockedLabel);
    void showLockedState() { SetLockedState(true, lockedName); }
};

/// The boost carousel's bar; its own widgets go to the boost carousel by name.
class VendingButtonControllerItem : public VendingButtonController {
public:
    engine::Ref<engine::SceneObject> disabledCoinButton, disabledAdButton, coinsBanner, ticketsBanner,
        currencyErrorPanel, itemName_locked;
    engine::Ref<engine::ui::Text> disabledPriceLabel, ticketsPriceLabel, rentLabel;

    static void describe(engine::Type<VendingButtonControllerItem>& type);
    void attachVendor() override;
};

}  // namespace zorbly
