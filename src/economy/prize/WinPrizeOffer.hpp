#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "goals/offers/OfferPanel.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

/// The game-over banner that invites the player to the coin machine: how many coins are still
/// missing, or the button to go and win.
class WinPrizeBannerController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> collectButton;
    engine::Ref<engine::ui::Text> winPrizeLabel;
    std::string templateKey = "COINS_TO_GO";
    std::string winPrizeKey = "WIN_PRIZE";
    std::string allPrizesCollectedKey = "ALL_PRIZES_COLLECTED";

    static void describe(engine::Type<WinPrizeBannerController>& type);
    void panelWillMoveIn();
    void updateButton();
};

/// The win-a-prize offer: urgent while the player can pay for a draw, less so once it has been
/// passed over three times, never once every prize is won.
class WinPrizeOffer : public OfferPanel {
public:
    int showCount = 0;  // shown since its button was last pressed

    WinPrizeOffer() { kind = OfferKind::winPrize; }
    static void describe(engine::Type<WinPrizeOffer>& type);
    void reset() override;
    bool mustBeAlone() override { return false; }
    void offerWasShown() override { ++showCount; }
    void offerButtonWasPressed() override { showCount = 0; }
};

}  // namespace zorbly
