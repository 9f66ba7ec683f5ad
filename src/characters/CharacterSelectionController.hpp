#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "economy/vending/VendingItemController.hpp"

namespace zorbly {

/// The pilot carousel of the menus: a slot with its head for every pilot of the roster, built once
/// the boot is done; the player browses, picks and tries pilots here.
class CharacterSelectionController : public VendingItemController {
public:
    std::vector<engine::Ref<engine::SceneObject>> headTemplates;  // by object name: the pilot id
    engine::Ref<engine::SceneObject> defaultHeadTemplate;
    engine::Ref<engine::SceneObject> goldPiggyHeadTemplate;
    /// Offered beside the lock or the price of a pilot the player does not own: three runs with it.
    engine::Ref<engine::SceneObject> tryButton;

    CharacterSelectionController() { stateKey = "character selected"; }
    static void describe(engine::Type<CharacterSelectionController>& type);
    static CharacterSelectionController* instance();

    void bootstrap() override;
    /// Builds the heads, then tells the boot with "spaceOutCharacterHeadBuildingDidComplete".
    void bootstrapDidComplete();
    bool idIsValid(std::string_view id) { return slotForID(id) != nullptr; }
    bool headsAreBuilt() const { return built_; }

    void showPanels() override;
    void playButtonWasPressed() override;
    void tryoutCharacter(std::string headID);
    void tryButtonWasPressed();
    void activatePlayButton() override;
    void activateInfoButton() override;
    void activateLockButton() override;
    void activateBuyButton() override;
    void start() override;
    /// Mounts the current pilot's head on the plane and makes that pilot the current one.
    void loadPlayerHead();
    /// Next frame, takes away the head packs that an unlock left with nothing to offer.
    void CheckForRedundantHeadPack();
    /// A gold pilot gets its slot once it is won.
    void makeRoomForPrize(const std::string& itemID) override;
    /// The head template of a pilot id, or the default head.
    engine::SceneObject* headTemplateFor(std::string_view id) const;
    /// Developer unlocks: every pilot the store sells, or its gold variant, the piggies apart.
    void debugUnlockAllNonSecretCharacters() { debugUnlockPurchasable(""); }
    void debugUnlockAllNonSecretGoldCharacters() { debugUnlockPurchasable("_gold"); }

private:
    engine::Routine buildHeads();
    void addSlot(const std::string& id, std::string_view startingState);
    void chooseDefaultPilot();
    void continueToHangar();
    void observeUnlocks();
    void removeRedundantHeadPacks();
    void addGoldSlot(const std::string& id);
    void debugUnlockPurchasable(std::string_view suffix);
    void showTryButton();

    bool built_ = false;
    bool building_ = false;
    bool headPackCheckPending_ = false;
};

}  // namespace zorbly
