/*
 * Checks that the menu controller's calls to show and hide offers reach the offer controller and
 * end in panels really appearing and leaving. The fixture builds the economy, game, offer and menu
 * controllers, adds three offer panels, and boots them all. The test then calls the menu and steps
 * the world before looking at the panels.
 */
#include <gtest/gtest.h>

#include "economy/player/EconomyController.hpp"
#include "game/GameController.hpp"
#include "goals/offers/OfferController.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

// The game-over menu and the offer controller meet only through the menu hub's calls by name.
class OfferMenusTest : public PanelFixture {
protected:
    EconomyController& economy = world.createObject("Economy").addComponent<EconomyController>();
    GameController& game = makeGame();
    OfferController& offers = world.createObject("Offers").addComponent<OfferController>();
    MenuController& menus = root.addComponent<MenuController>();

    OfferMenusTest() {
        // The members above already exist when this body runs. boot() comes last so that the three
        // offers are in place by then.
        economy.bootstrap();
        addOffer("GiftOffer", OfferPanelShowState::wantsToShow);
        addOffer("PrizeOffer", OfferPanelShowState::needsToShow);
        addOffer("QuietOffer", OfferPanelShowState::doNotShow);
        boot();
    }
    void addOffer(const std::string& name, OfferPanelShowState state) {
        PanelMover& panel = addPanel(name);
        engine::SceneObject& slotted = world.createObject("Banner", &panel.transform());
        panel.sceneObject().addComponent<BannerSlot>().banner = &slotted;
        auto& offer = panel.sceneObject().addComponent<OfferPanel>();
        offer.currentState = state;
        // The offer refers to its panel by name, so this must match the name given to addPanel.
        offer.panelsToShow = {name};
    }
    bool isIn(const char* name) { return panels.panelIsShowing(name); }
    // Both lookups are dereferenced unchecked, so the name must be one that addOffer has set up.
    float slotOf(const char* name) { return panels.panelWithName(name)->getComponent<BannerSlot>()->slot; }
};

TEST_F(OfferMenusTest, TheGameOverMenuShowsAndHidesTheChosenOffers) {
    menus.showNewOffers = true;
    EXPECT_TRUE(menus.showOffers());
    stepSeconds(1);

    EXPECT_TRUE(isIn("PrizeOffer"));
    EXPECT_TRUE(isIn("GiftOffer"));
    EXPECT_FALSE(isIn("QuietOffer"));
    // needsToShow outranks wantsToShow, so the prize offer is first of two and sits at -0.5,
    // though it was added second.
    EXPECT_FLOAT_EQ(slotOf("PrizeOffer"), -0.5f);
    EXPECT_FLOAT_EQ(slotOf("GiftOffer"), 0.5f);

    menus.hideOffers();
    stepSeconds(1);
    EXPECT_FALSE(isIn("PrizeOffer"));
    EXPECT_FALSE(isIn("GiftOffer"));
}

}  // namespace
}  // namespace zorbly::testing
