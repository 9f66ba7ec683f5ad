#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "goals/offers/OfferPanel.hpp"

namespace engine {
class Routine;
template <class T>
class Type;
}  // namespace engine

namespace engine::ui {
class Button;
}

namespace zorbly {

class MenuController;

/// What the game allows at the moment the offers are chosen.
struct OfferConditions {
    bool videoAvailable = false;
    bool desktopEdition = true;
    bool atEasiestDifficulty = false;
    bool atHardestDifficulty = false;

    /// Read from the ad network, the edition and the difficulty controller.
    static OfferConditions current();
};

/// Where the chosen offers appear; the menu hub in the game.
struct OfferScreen {
    std::function<void(const std::vector<std::string>& panels, float interval, float slot)> showPanel;
    std::function<void(const std::vector<std::string>& panels)> hidePanel;
};

/// Chooses up to three of the registered offers after each run and shows them side by side on
/// the game-over screen.
class OfferController : public Tarnwick::SingletonScript<OfferController> {
public:
    static constexpr int maximumOffers = 3;
    static constexpr float panelInterval = 0.1f;     // seconds between one offer's panels
    static constexpr float navigationDelay = 0.75f;  // seconds, until the panels have moved in

    bool hasOffersToShow = false;

    static void describe(engine::Type<OfferController>& type);

    void registerOffer(OfferPanel& offer);
    void calculateOffers();
    void calculateOffers(const OfferConditions& conditions);
    void showOffers(engine::Ref<MenuController> menus);
    void showOffers(const OfferScreen& screen);
    void hideOffers(engine::Ref<MenuController> menus);
    void hideOffers(const OfferScreen& screen);
    void checkForWinAPrize();

    const std::vector<engine::Ref<OfferPanel>>& chosenOffers() const { return chosen_; }
    /// The banner slot of offer `index` of `count` shown: -1, 0, 1; -0.5, 0.5; or 0.
    static float slotFor(int index, int count);

private:
    /// The offer's own button: pressing it tells the offer, and it joins the navigation.
    static engine::ui::Button* buttonOf(OfferPanel& offer);
    static bool isAllowed(OfferPanel& offer, const OfferConditions& conditions);
    bool chosenHasWinPrize() const;
    bool chosenMustBeAlone() const;
    engine::Routine navigateAfter(std::vector<engine::Ref<OfferPanel>> offers, float delay);

    std::vector<engine::Ref<OfferPanel>> offers_;  // registration order breaks ties
    std::vector<engine::Ref<OfferPanel>> chosen_;
};

}  // namespace zorbly
