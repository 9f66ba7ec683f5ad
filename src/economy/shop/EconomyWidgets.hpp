#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "fx/SoundEventType.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

class SlotItemController;

/// The hangar's boost slot: the empty slot for the plain gun, the current boost otherwise.
class StackedButtons : public engine::Component {
public:
    engine::Ref<SlotItemController> slotItemController;
    engine::Ref<engine::SceneObject> slot, current;
    std::string currentBoostKey;

    static void describe(engine::Type<StackedButtons>& type);
    void onEnable() override;
};

/// "Coins to go": how far the wallet is from a hundred.
class CoinsToGoBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;

    static void describe(engine::Type<CoinsToGoBanner>& type);
    void panelWillMoveIn();
};

/// The caption of the bonus coins.
class BonusCoinsText : public engine::Component {
public:
    std::string bonusKey = "BONUS COINS";
    engine::Ref<engine::ui::Text> bonusLabel;

    static void describe(engine::Type<BonusCoinsText>& type);
    void panelWillMoveIn();
};

/// The text of the tickets a first play gives, its marked words in gold.
class FreeTicketsTextReference : public engine::Component {
public:
    std::string freeTicketLocKey = "INTRO_DAILYMISSIONS_FREETICKETS";
    engine::Ref<engine::ui::Text> freeTicketText;

    static void describe(engine::Type<FreeTicketsTextReference>& type);
    void onEnable() override;
};

/// A coin that spins faster or slower with its distance from the player's target.
class CoinSpinner : public engine::Component {
public:
    float speed = -10;  // degrees a second at a curve value of 1
    engine::AnimationCurve distanceVsSpeed;

    static void describe(engine::Type<CoinSpinner>& type);
    void update() override;
    void resetSpin();
};

/// The strip that shows a store item's price: paid in coins, the number beside the strip's coin;
/// paid in money, the store's own text, which names its currency itself, and the coin hidden. A
/// price never says its currency twice.
class PriceTag : public engine::Component {
public:
    engine::Ref<engine::SceneObject> coin;

    static void describe(engine::Type<PriceTag>& type);
    /// Shows the item's price on `label`, and on the tag of the strip that holds it, if it has one.
    static void show(engine::ui::Text& label, std::string_view itemID);
};

/// The claw machine's coin-return button, with an easter egg for the persistent.
class CoinReturnTapController : public engine::Component,
                                public engine::ui::PointerDownHandler,
                                public engine::ui::PointerUpHandler {
public:
    engine::Ref<engine::SceneObject> pressInModel, pressOutModel, easterEgg;
    SoundEventType pressInSound = SoundEventType::pressIn;
    SoundEventType pressOutSound = SoundEventType::pressOut;
    int tapCount = 0;

    static void describe(engine::Type<CoinReturnTapController>& type);
    void start() override;
    void onPointerDown(engine::ui::PointerEvent& event) override;
    void onPointerUp(engine::ui::PointerEvent& event) override;
    void reset();

private:
    void press(bool in);
};

}  // namespace zorbly
