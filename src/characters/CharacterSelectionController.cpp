/*
 * Builds the pilot carousel and carries the player's choice from it to the plane.
 * bootstrapDidComplete starts buildHeads once, which fills allItems with slots for the roster's
 * pilots and for the gold variants already unlocked, then sets built_ and posts its notification.
 * Later gold slots come through makeRoomForPrize, and unlock notifications reach the carousel
 * through the observers set in bootstrap. Playing or trying a pilot announces the head change,
 * tells the game, hides the carousel and leads to the fit-out screen; loadPlayerHead mounts the
 * head when "CharacterHeadShouldUpdate" arrives.
 */
#include "characters/CharacterSelectionController.hpp"

#include "characters/CharacterHead.hpp"
#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/SceneSingleton.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "toolkit/layout/ObjectSpacer.hpp"
#include "tools/debug/DebugStatusController.hpp"
#include "ui/menus/MenuController.hpp"

#include <algorithm>

ENGINE_REGISTER(zorbly::CharacterSelectionController);

namespace zorbly {

namespace {
const engine::PerWorld<engine::Ref<CharacterSelectionController>> cachedCarousel;
const char* const carouselPanels[] = {"CharacterSelectBackButton", "CharacterSelectionWorldBanner",
                                      "CharacterSelectButtons"};
}  // namespace

void CharacterSelectionController::describe(engine::Type<CharacterSelectionController>& type) {
    // Only the default head is required: headTemplateFor ends on it for an id that has no head of
    // its own, while the other templates and the try button are tested before use.
    type.field<&CharacterSelectionController::headTemplates>("headTemplates")
        .field<&CharacterSelectionController::defaultHeadTemplate>("defaultHeadTemplate", engine::required)
        .field<&CharacterSelectionController::goldPiggyHeadTemplate>("goldPiggyHeadTemplate")
        .field<&CharacterSelectionController::tryButton>("tryButton")
        .operation<&CharacterSelectionController::bootstrapDidComplete>("bootstrapDidComplete")
        .operation<&CharacterSelectionController::tryButtonWasPressed>("tryButtonWasPressed");
}

CharacterSelectionController* CharacterSelectionController::instance() {
    return sceneSingleton(cachedCarousel, "CharacterSelectionController");
}

void CharacterSelectionController::bootstrap() {
    VendingItemController::bootstrap();
    observeUnlocks();
}

// The prize machines and reward screens announce an unlock; the carousel draws, unlocks and shows it.
// A secret pilot's announcement is answered by the secret unlocker.
void CharacterSelectionController::observeUnlocks() {
    auto& hub = Tarnwick::NotificationServer::instance();
    // The bar's try-out button is no part of the carousel: it posts its press.
    hub.addObserver(this, "PilotTryButtonWasPressed", [this] { tryButtonWasPressed(); });
    hub.addObserver(this, "CharacterShouldUnlockNotification", [this] {
        MenuController* menu = MenuController::instance();
        // Without a menu the unlock need not be unique. The menu's flag is cleared after the
        // unlock, so it holds for one announcement only.
        unlockItem(PilotVariant::Normal, menu && menu->nextNormalPilotUnlockMustBeUnique);
        if (menu) menu->nextNormalPilotUnlockMustBeUnique = false;
    });
    hub.addObserver(this, "GoldCharacterShouldUnlockNotification", [this] {
        MenuController* menu = MenuController::instance();
        // Gold works the other way round: unique unless the menu asks for a random one, and so
        // unique too when there is no menu.
        unlockItem(PilotVariant::Gold, !(menu && menu->nextGoldPilotUnlockMustBeRandom));
        if (menu) menu->nextGoldPilotUnlockMustBeRandom = false;
    });
    hub.addObserver(this, "NewCharacterShouldUnlockNotification", [this] {
        if (!special) special = SpecialCharacterController::instance();
        if (!special) return;
        // The choice is given the number of items unlocked so far. An empty id means there is no
        // pilot to give, and nothing is unlocked or shown.
        const std::string id = special->chooseNewPrizeCharacter(unlockedItemCount());
        if (id.empty()) return;
        // Unlocked before it is shown, so that the carousel comes up on a pilot the player already
        // owns.
        EconomyController::unlockItem(id);
        show(id, false);
    });
}

void CharacterSelectionController::CheckForRedundantHeadPack() {
    // Several calls in one frame lead to a single check, and a call made while a purchase is under
    // way is dropped, not put off.
    if (itemIsBeingPurchased() || headPackCheckPending_) return;
    headPackCheckPending_ = true;
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [this] {
        // Cleared before the removal, so that a call made during it can book another check for the
        // next frame.
        headPackCheckPending_ = false;
        removeRedundantHeadPacks();
    });
}

// A pack slot whose every item the player owns sells nothing any more.
void CharacterSelectionController::removeRedundantHeadPacks() {
    const EconomyController* economy = EconomyController::instance();
    if (!economy) return;
    // The ids are gathered first and removed after the loop, so that allItems is not changed while
    // it is being walked.
    std::vector<std::string> redundant;
    for (const auto& slot : allItems) {
        if (!slot || !text::lowered(slot->itemIdKey).starts_with("itempack_")) continue;
        const std::vector<std::string> items = economy->itemsInPack(slot->itemIdKey);
        // all_of is true for an empty list, so without the first test a pack with no known items
        // would be taken away as fully owned.
        if (!items.empty() && std::all_of(items.begin(), items.end(), [](const std::string& item) {
                return EconomyController::itemIsUnlocked(item);
            }))
            redundant.push_back(slot->itemIdKey);
    }
    for (const std::string& id : redundant) removeItemFromCarousel(id);
}

void CharacterSelectionController::start() {
    Tarnwick::NotificationServer::instance().addObserver(this, "CharacterHeadShouldUpdate",
                                                         [this] { loadPlayerHead(); });
}

// Replaces whatever hangs on the plane's head mount with the head of the game's current pilot,
// then tells the player and the roster. Without a game, a player or a head mount it changes
// nothing.
void CharacterSelectionController::loadPlayerHead() {
    GameController* game = GameController::instance();
    PlayerController* player = game ? game->player.get() : nullptr;
    if (!player || !player->headMount) return;
    const std::string key = text::lowered(game->currentCharacterKey);
    DebugStatusController::pushConsoleHead(key);
    const bool gold = key.ends_with("_gold");
    // The 5 is the length of "_gold": "goodguy_piggy_gold" gives "goodguy_piggy".
    const std::string base = gold ? key.substr(0, key.size() - 5) : key;
    engine::Transform& mount = player->headMount->transform();
    // The children are copied to a list of their own, as destroying them while walking the mount's
    // list would disturb the loop. This comes before the new head is made, which would otherwise
    // be destroyed with the old ones.
    for (engine::Transform* old :
         std::vector<engine::Transform*>(mount.children().begin(), mount.children().end()))
        world().destroyImmediate(old->sceneObject());
    if (engine::SceneObject* head = headTemplateFor(key)) {
        engine::SceneObject& model = world().instantiate(*head, &mount);
        model.transform().setLocalPosition({});
        // The marker carries the id without "_gold", so a gold head and a normal one name the same
        // pilot.
        if (auto* marker = model.getComponent<CharacterHead>()) marker->characterID = base;
        player->swapper = model.getComponentInChildren<ModelSwapAnimation>(true);
    }
    // The gold flag and the new head's swapper are in place before resetHead, so that it does not
    // work from those of the former head.
    player->usingGoldPilot = gold;
    player->resetHead();
    player->SetGoldSparkles(gold);
    // The roster gets the full key, "_gold" included, unlike the marker on the head.
    if (SpecialCharacterController* roster = SpecialCharacterController::instance())
        roster->characterDidChange(key);
}

void CharacterSelectionController::bootstrapDidComplete() {
    // building_ covers the frames while the routine runs and built_ the time after, so a repeated
    // call cannot add the slots twice.
    if (built_ || building_) return;
    building_ = true;
    startRoutine(buildHeads());
}

engine::Routine CharacterSelectionController::buildHeads() {
    co_await engine::nextFrame();  // at least a frame after the boot
    if (const SpecialCharacterController* roster = SpecialCharacterController::instance()) {
        for (const CharacterMeta* pilot : roster->orderedCharacters())
            addSlot(pilot->characterID, pilot->startingState);
        // A second pass, so that the gold slots stand after all the normal ones. Gold variants
        // still locked get no slot here.
        for (const CharacterMeta* pilot : roster->orderedCharacters())
            if (EconomyController::itemIsUnlocked(pilot->characterID + "_gold"))
                addGoldSlot(pilot->characterID + "_gold");
    }
    // Spacing waits until the slots are all there, as each new one changes the row.
    if (auto* layout = selectionRoot->getComponent<Tarnwick::ObjectSpacer>()) layout->spaceObjects();
    updateHeadDisplays();
    building_ = false;
    // Set before the notification goes out, so that its receivers find headsAreBuilt() true. A
    // missing roster still leads here, with no slots added.
    built_ = true;
    chooseDefaultPilot();
    Tarnwick::NotificationServer::instance().postNotification("spaceOutCharacterHeadBuildingDidComplete");
}

// A player who never chose a pilot flies the carousel's default, and the pilots screen opens on it;
// only a choice that no slot knows becomes the random pilot.
void CharacterSelectionController::chooseDefaultPilot() {
    const std::optional<std::string> chosen = EconomyController::playerStringForKey(stateKey);
    if (chosen && !chosen->empty()) return;
    // The default is stored only when it has a slot, so that no id unknown to the carousel is
    // saved as the player's choice.
    if (!defaultItemKey.empty() && slotForID(defaultItemKey))
        EconomyController::setPlayerStringForKey(stateKey, defaultItemKey);
}

// Looks from the most particular head to the most general, ignoring case. For "goodguy_piggy_gold"
// without a gold piggy template it tries "goodguy_piggy_gold", then "goodguy_piggy", then the
// default head.
engine::SceneObject* CharacterSelectionController::headTemplateFor(std::string_view id) const {
    if (text::equalsIgnoringCase(id, "goodguy_piggy_gold") && goldPiggyHeadTemplate)
        return goldPiggyHeadTemplate.get();
    // A gold pilot flies its own gold head where there is one, else its pilot's.
    const auto named = [this](std::string_view name) -> engine::SceneObject* {
        for (const auto& head : headTemplates)
            if (head && text::equalsIgnoringCase(head->name(), name)) return head.get();
        return nullptr;
    };
    if (engine::SceneObject* head = named(id)) return head;
    // Only the local view is shortened; the caller's text stays as it is.
    if (text::lowered(id).ends_with("_gold")) id.remove_suffix(5);
    if (engine::SceneObject* head = named(id)) return head;
    return defaultHeadTemplate.get();
}

// Makes one slot under selectionRoot and hangs the pilot's head in it. Nothing joins allItems when
// there is no item template or the new object holds no CarouselItemSlot.
void CharacterSelectionController::addSlot(const std::string& id, std::string_view startingState) {
    if (!itemTemplate) return;
    engine::SceneObject& object = world().instantiate(*itemTemplate, &selectionRoot->transform());
    object.setName(id);
    auto* slot = object.getComponentInChildren<CarouselItemSlot>(true);
    if (!slot) return;
    slot->itemIdKey = id;
    const CarouselItemState state = carouselItemStateFromText(startingState);
    // A starting state that the carousel cannot read counts as locked, so a misspelt one does not
    // give the pilot away.
    slot->defaultState = state == CarouselItemState::unknown ? CarouselItemState::locked : state;
    engine::Transform* mount = slot->mountPoint ? &slot->mountPoint->transform() : &object.transform();
    if (engine::SceneObject* head = headTemplateFor(id)) {
        engine::SceneObject& model = world().instantiate(*head, mount);
        model.transform().setLocalPosition({});
        slot->geometry = &model;
        // The swapper is left with this head as its only model, in place of any it had from the
        // template.
        if (slot->swapper) slot->swapper->modelsToSwap = {engine::Ref<engine::SceneObject>(&model)};
    }
    // Added at the back, where addGoldSlot looks for the slot it has just asked for.
    allItems.emplace_back(slot);
}

void CharacterSelectionController::makeRoomForPrize(const std::string& itemID) {
    // Before the build there is nothing to do, as buildHeads adds the gold pilots unlocked by
    // then. Normal pilots have their slots from the build, and a gold one that has its slot gets
    // no second.
    if (!built_ || !text::lowered(itemID).ends_with("_gold") || slotForID(itemID)) return;
    addGoldSlot(itemID);
    if (auto* layout = selectionRoot->getComponent<Tarnwick::ObjectSpacer>()) layout->spaceObjects();
    updateHeadDisplays();
}

// A gold slot shows the gold head, or its pilot's where there is none.
void CharacterSelectionController::addGoldSlot(const std::string& id) {
    addSlot(id, "locked");
    // addSlot may have added nothing, and the last slot would then belong to another pilot; the id
    // is compared so that one is not marked gold.
    if (!allItems.empty() && allItems.back() && allItems.back()->itemIdKey == id)
        allItems.back()->isGoldVariant = true;
}

void CharacterSelectionController::showPanels() {
    GameController* game = GameController::instance();
    if (!game) return;
    for (const char* panel : carouselPanels) game->showPanelWithName(panel);
}

void CharacterSelectionController::playButtonWasPressed() {
    if (!currentSelection || !currentSelection->isUnlocked()) return;
    // A copy, so that the id does not depend on the selection or its slot once the carousel is
    // being hidden.
    const std::string id = currentSelection->itemIdKey;
    // Posted before the choice is stored and the game's key changes, so that receivers can still
    // see the former pilot there.
    Tarnwick::NotificationServer::instance().postNotification("PlayerHeadWillChangeNotification", id);
    EconomyController::setPlayerStringForKey(stateKey, id);
    if (GameController* game = GameController::instance()) game->currentCharacterKey = id;
    hideWithoutFitout();
    // The fit-out screen follows 0.2 s after the carousel starts to hide.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.2f, [this] { continueToHangar(); });
}

void CharacterSelectionController::continueToHangar() {
    if (GameController* game = GameController::instance()) game->showFitOutScreen();
}

void CharacterSelectionController::tryButtonWasPressed() {
    if (currentSelection && !currentSelection->isUnlocked()) tryoutCharacter(currentSelection->itemIdKey);
}

// This and the two overrides below let the base class set its buttons first, then work out the try
// button anew for the current selection.
void CharacterSelectionController::activatePlayButton() {
    VendingItemController::activatePlayButton();
    showTryButton();
}

void CharacterSelectionController::activateInfoButton() {
    VendingItemController::activateInfoButton();
    showTryButton();
}

void CharacterSelectionController::activateLockButton() {
    VendingItemController::activateLockButton();
    showTryButton();
}

void CharacterSelectionController::activateBuyButton() {
    // A pilot that the store does not sell has no price to show: it is won, and the lock leads to
    // the prize machine.
    const CarouselItemSlot* slot = currentSelection.get();
    // With a price of 0 the lock is shown, and the arrow too if the pilot's prizeWeight is above
    // 0. activateLockButton already sets the try button, hence the early return. With no selection
    // the base class decides.
    if (slot && EconomyController::priceForItem(text::lowered(slot->itemIdKey)) <= 0) {
        activateLockButton();
        const CharacterMeta* meta = slot->headMeta();
        if (prizeArrow && meta && meta->availableInPrizeMachine()) prizeArrow->setActive(true);
        return;
    }
    VendingItemController::activateBuyButton();
    showTryButton();
}

// A pilot the player can win or buy may be tried; a secret one is only ever earned, and a pack is
// no pilot.
void CharacterSelectionController::showTryButton() {
    if (!tryButton) return;
    const CarouselItemSlot* slot = currentSelection.get();
    // The button is switched off as well as on, so it does not linger from the pilot selected
    // before. The "goodguy" prefix keeps out "itempack_" slots.
    tryButton->setActive(slot && !slot->isUnlocked() && !slot->shouldShowSecretButton() &&
                         !slot->shouldShowInfoButton() &&
                         text::lowered(slot->itemIdKey).starts_with("goodguy"));
}

// Unlike playButtonWasPressed, this stores nothing under stateKey itself and asks for the fit-out
// screen without a delay. The id comes by value, so it does not hang on the slot it was read from.
void CharacterSelectionController::tryoutCharacter(std::string headID) {
    GameController* game = GameController::instance();
    if (!game) return;
    Tarnwick::NotificationServer::instance().postNotification("PlayerHeadWillChangeNotification", headID);
    game->tryCharacter(headID);
    hideWithoutFitout();
    game->showFitOutScreen();
}

}  // namespace zorbly
