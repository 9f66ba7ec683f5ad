#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

class LocalizedUIText;

/// The popup that says coins or golden tickets are short and offers a way to get more: the ticket
/// shop for tickets, a rewarded video for coins.
class NotEnoughCurrencyPanel : public engine::Component {
public:
    engine::Ref<LocalizedUIText> text;
    std::string ticketsLocKey = "NOT_ENOUGH_TICKETS";
    std::string coinsLocKey = "NOT_ENOUGH_COINS";
    std::vector<std::string> panelsToHide;         // the panels that make up the popup
    bool isGoldenTickets = false;                  // which currency is short; set before showing
    engine::Ref<engine::ui::Text> coinAmountText;  // the coins one rewarded video pays, when set

    static void describe(engine::Type<NotEnoughCurrencyPanel>& type);

    /// Moves in the popup's panels (no delay).
    void showPanels();
    /// Moves the popup's panels out.
    void hidePanel();
    /// Get more: the ticket shop when tickets are short; for coins it only closes the popup.
    void checkPurchasableCurrency();
    /// Starts a rewarded video that pays coins, and closes the popup.
    void GetCurrencyFromAd();
    void panelWillMoveIn();
    void panelWillMoveOut() {}
};

}  // namespace zorbly
