/*
 * Draws or receives a pilot's id when one of three notifications arrives, unlocks it or pays
 * experience for a duplicate, and reveals it on a stage with its own camera. All three paths run
 * tryUnlock, keep its answer in isDuplicate and then call show, which depends on that order. The
 * button panel keeps no copy of the result: it reads currentItemID and currentIsDuplicate from the
 * stage as it moves in, and sends the play and name presses back there. The notifications are
 * observed only after bootstrap, which the booter runs for the stage and the detail view.
 */
#include "economy/prize/UnlockDisplayController.hpp"

#include <vector>

#include "characters/CharacterDetailController.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/BackgroundTileAnimator.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "game/boot/LogoMover.hpp"
#include "world/factory/ObjectFactory.hpp"

ENGINE_REGISTER(zorbly::UnlockDisplayController);
ENGINE_REGISTER(zorbly::UnlockDisplayButtons);
ENGINE_REGISTER(zorbly::UnlockDisplayBooter);

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;

namespace {
// A duplicate's reveal is timed from the draw: banner at 0.5 seconds, experience burst at 1.5,
// buttons at 2. The buttons come last so that the reward is on screen before a press can hide the
// stage.
constexpr float duplicateBannerAfter = 0.5f;  // seconds
constexpr float xpBurstAfter = 1.5f;
constexpr float duplicateButtonsAfter = 2;
constexpr float secretBannerAfter = 0.3f;
const engine::Vector3 mountRotation{0, 220, 0};  // degrees

using Tarnwick::setActive;

}  // namespace

// Only the camera and the mount are marked required, and show and hide use both unchecked.
// characterSelector and characterMeta may stay unwired because bootstrap looks them up. The
// current id and the two duplicate flags are left out, being set anew by the draws.
void UnlockDisplayController::describe(engine::Type<UnlockDisplayController>& type) {
    type.field<&UnlockDisplayController::unlockedCamera>("unlockedCamera", engine::required)
        .field<&UnlockDisplayController::mountPoint>("mountPoint", engine::required)
        .field<&UnlockDisplayController::background>("background")
        .field<&UnlockDisplayController::characterMeta>("characterMeta")
        .field<&UnlockDisplayController::characterSelector>("characterSelector")
        .field<&UnlockDisplayController::modelPathPrefix>("modelPathPrefix")
        .field<&UnlockDisplayController::newCharacterUnlockSound>("newCharacterUnlockSound")
        .field<&UnlockDisplayController::sameCharacterUnlockSound>("sameCharacterUnlockSound")
        .operation<&UnlockDisplayController::bootstrap>("bootstrap")
        .operation<&UnlockDisplayController::hide>("hide")
        .operation<&UnlockDisplayController::playButtonWasPressed>("playButtonWasPressed")
        .operation<&UnlockDisplayController::characterNameButtonWasPressed>("characterNameButtonWasPressed")
        .operation<&UnlockDisplayController::showAnotherPrizeWasPressed>("showAnotherPrizeWasPressed");
}

void UnlockDisplayController::bootstrap() {
    // Wired references win; the lookups fill only the empty ones.
    if (!characterSelector) characterSelector = world().findObjectOfType<CharacterSelectionController>();
    if (!characterMeta) characterMeta = SpecialCharacterController::instance();
    Tarnwick::VDebug::Log("HELLO!");
    auto& hub = NotificationServer::instance();
    // The coin draw and the new-pilot draw carry no payload and choose their pilot here, while the
    // secret unlock brings its id along.
    hub.addObserver(objectRef(), "CharacterShouldUnlockNotification",
                    [this] { unlockCharacterNotification(); });
    hub.addObserver(objectRef(), "SecretCharacterShouldUnlockNotification",
                    [this](const engine::Value& id) { unlockSecretCharacterNotification(id); });
    hub.addObserver(objectRef(), "NewCharacterShouldUnlockNotification",
                    [this] { unlockNewCharacterNotification(); });
}

// ---- Draws ---------------------------------------------------------------------------------------

void UnlockDisplayController::unlockCharacterNotification() {
    unlockItem();
    // Posted last, when unlockItem has returned and its reveal has been started. The secret and
    // new-pilot paths do not post it.
    NotificationServer::instance().postNotification("ItemWasUnlockedNotification");
}

void UnlockDisplayController::unlockItem() {
    if (!characterMeta) return;
    // A missing selector counts as 0 unlocked items and the draw goes on; a missing characterMeta
    // ends it above, as nothing else can choose a pilot.
    const int chunkCount = characterSelector ? characterSelector->unlockedItemCount() : 0;
    const std::string id = characterMeta->choosePrizeMachineCharacter(chunkCount, false);
    Tarnwick::VDebug::Log("PICKED ITEM: " + id);
    // The sound has to be picked before tryUnlock, which unlocks a new pilot: asked afterwards,
    // itemIsUnlocked could no longer tell a first win from a repeat.
    SoundController::playSoundEvent(EconomyController::itemIsUnlocked(id) ? sameCharacterUnlockSound
                                                                          : newCharacterUnlockSound);
    // Must come before show, which reads isDuplicate to decide how long the buttons wait.
    isDuplicate = tryUnlock(id);
    show(id);
}

// Works without characterMeta, since the id arrives with the notification. A pilot already owned
// still takes the duplicate path, so its secret banner is asked for at 0.3 seconds and the
// duplicate banner at 0.5.
void UnlockDisplayController::unlockSecretCharacterNotification(const engine::Value& characterID) {
    const std::string& id = characterID.asText();
    isDuplicate = tryUnlock(id);
    show(id);
    AnimationHelper::playAfterDelay(*this, secretBannerAfter, [] {
        if (GameController* game = GameController::instance()) game->showPanelWithName("SecretUnlockBanner");
    });
}

// Asks for a new pilot but still goes through tryUnlock, so an id that turns out to be owned is
// paid out as a duplicate. No sound is played on this path.
void UnlockDisplayController::unlockNewCharacterNotification() {
    if (!characterMeta) return;
    const int chunkCount = characterSelector ? characterSelector->unlockedItemCount() : 0;
    const std::string id = characterMeta->chooseNewPrizeCharacter(chunkCount);
    isDuplicate = tryUnlock(id);
    show(id);
}

// A duplicate is not unlocked again: it pays experience instead.
bool UnlockDisplayController::tryUnlock(const std::string& itemID) {
    // Ownership is read once, before unlocking, and currentIsDuplicate is set on both branches so
    // that no value from the previous draw reaches the button panel.
    if (!EconomyController::itemIsUnlocked(itemID)) {
        currentIsDuplicate = false;
        EconomyController::unlockItem(itemID);
        return false;
    }
    currentIsDuplicate = true;
    // The delay also keeps the banner clear of show, which runs right after this method and moves
    // all panels out.
    AnimationHelper::playAfterDelay(*this, duplicateBannerAfter, [] {
        if (GameController* game = GameController::instance())
            game->showPanelWithName("DuplicateCharacterBanner");
    });
    // itemID is captured by copy because the reference parameter may be gone when the callback
    // runs 1.5 seconds later.
    AnimationHelper::playAfterDelay(*this, xpBurstAfter, [this, itemID] {
        const int amount = xpAmountForItem(itemID);
        if (BonusCoinExploder* exploder = world().findObjectOfType<BonusCoinExploder>())
            exploder->explodeXP(amount);
        // The experience is credited whether or not an exploder was found to animate it. Each
        // pilot has its own counter, keyed by "xp" followed by its id.
        EconomyController::incrementPlayerIntForKey("xp" + itemID, amount);
    });
    return true;
}

// The id is ignored: every duplicate pays the same configured amount. With the setting at 50, two
// duplicates of one pilot add 100 to its counter.
int UnlockDisplayController::xpAmountForItem(const std::string&) const {
    return EnvironmentController::intForKey("xp value for duplicate");
}

// ---- Showing -------------------------------------------------------------------------------------

void UnlockDisplayController::show(std::string itemID) {
    // Stored before any panel is requested, because the button panel and the play and name buttons
    // work from this id.
    currentItemID = itemID;
    setActive(background, true);
    if (background) BackgroundTileAnimator::fitAllIn(*background);
    engine::Transform& mount = mountPoint->transform();
    // The children are copied into a vector first, since destroying one changes the list being
    // walked. Immediate destruction leaves the mount empty before placeModel adds the next model.
    for (engine::Transform* old :
         std::vector<engine::Transform*>(mount.children().begin(), mount.children().end()))
        world().destroyImmediate(old->sceneObject());
    // Puts the mount back to its starting angle, so a reveal does not inherit the rotation left by
    // the one before.
    mount.setRotation(engine::Quaternion::euler(mountRotation));
    mountPoint->setActive(true);
    unlockedCamera->setEnabled(true);
    if (LogoMover* logo = world().findObjectOfType<LogoMover>()) logo->moveOut();
    placeModel(itemID);
    GameController* game = GameController::instance();
    // Outside play, or without a game controller, the stage and model are still set up but no
    // panels move.
    if (world().isPlaying() && game) {
        // Everything moves out first, or the two panels requested below would be swept away too. A
        // new pilot gets them with delay 0, a duplicate with delay 2.
        game->moveOutAllPanels();
        const float delay = isDuplicate ? duplicateButtonsAfter : 0;
        game->showPanelWithName("UnlockDisplayButtons", delay);
        game->showPanelWithName("UnlockDisplayBackButton", delay);
    }
    NotificationServer::instance().postNotification("TerrainDidChangeNotification",
                                                    characterSelector ? characterSelector->lightRigKey : "");
}

// Looks the model up by prefix and id, so an id of "abc" gives "characters/heads/abc" with the
// default prefix. Without a factory or a model the mount stays empty, and show carries on with its
// panels.
void UnlockDisplayController::placeModel(const std::string& itemID) {
    ObjectFactory* factory = world().findObjectOfType<ObjectFactory>();
    engine::SceneObject* model = factory ? factory->pooledObject(modelPathPrefix + itemID) : nullptr;
    if (!model) return;
    model->transform().setParent(&mountPoint->transform(), false);
    // A pooled model can still carry the pose of its last use, so position, rotation and scale are
    // all reset under the mount, whose own angle then decides which way it faces.
    model->transform().setLocalPosition({});
    model->transform().setLocalRotation(engine::Quaternion::identity());
    model->transform().setLocalScale({1, 1, 1});
    // The whole model takes this object's layer, children included, in place of the one it came
    // with.
    Tarnwick::EntityExtensions::SetLayerRecursively(*model, sceneObject().layer());
    if (auto* flipBook = model->getComponentInChildren<ModelSwapAnimation>()) flipBook->startAnimation();
}

// Leaves the model, the current id and the duplicate flags as they are. The button handlers rely
// on this when they hide first and use currentItemID afterwards; the next show clears the mount.
void UnlockDisplayController::hide() {
    unlockedCamera->setEnabled(false);
    mountPoint->setActive(false);
    setActive(background, false);
}

// ---- Buttons -------------------------------------------------------------------------------------

void UnlockDisplayController::playButtonWasPressed() {
    auto& hub = NotificationServer::instance();
    // Announced before the stored selection and the game's current key change, so observers hear
    // of the switch ahead of it.
    hub.postNotification("PlayerHeadWillChangeNotification", currentItemID);
    EconomyController::setPlayerStringForKey("character selected", currentItemID);
    if (GameController* game = GameController::instance()) {
        game->currentCharacterKey = currentItemID;
        game->showFitOutScreen(true);
    }
    hub.postNotification("TerrainLightsNeedUpdateNotification");
    hide();
}

// The detail view comes back here.
void UnlockDisplayController::characterNameButtonWasPressed() {
    auto* detail = world().findObjectOfType<CharacterDetailController>();
    // The stage goes away even if there is no detail view to open.
    hide();
    if (!detail) return;
    detail->goBackContext = CharacterDetailBackOptions::unlockDisplay;
    detail->show(currentItemID);
}

void UnlockDisplayController::showAnotherPrizeWasPressed() {
    hide();
    if (PrizeController* machine = PrizeController::coinMachine()) machine->showForPurchaseFromVendingList();
}

// ---- The button panel ----------------------------------------------------------------------------

void UnlockDisplayButtons::describe(engine::Type<UnlockDisplayButtons>& type) {
    type.field<&UnlockDisplayButtons::progressIndicator>("progressIndicator")
        .field<&UnlockDisplayButtons::characterName>("characterName")
        .field<&UnlockDisplayButtons::progressBanner>("progressBanner")
        .field<&UnlockDisplayButtons::levelBanner>("levelBanner")
        .field<&UnlockDisplayButtons::controller>("controller")
        .operation<&UnlockDisplayButtons::panelWillMoveIn>("panelWillMoveIn")
        .operation<&UnlockDisplayButtons::playButtonWasPressed>("playButtonWasPressed")
        .operation<&UnlockDisplayButtons::characterNameButtonWasPressed>("characterNameButtonWasPressed")
        .operation<&UnlockDisplayButtons::showAnotherPrizeWasPressed>("showAnotherPrizeWasPressed")
        .operation<&UnlockDisplayButtons::showGoldPrizeWasPressed>("showGoldPrizeWasPressed");
}

// Keeps the stage once found; while there is none, each call searches again and callers must
// accept null.
UnlockDisplayController* UnlockDisplayButtons::stage() {
    if (!controller) controller = world().findObjectOfType<UnlockDisplayController>();
    return controller.get();
}

void UnlockDisplayButtons::panelWillMoveIn() {
    UnlockDisplayController* display = stage();
    // The collection's progress does not depend on the stage, so it is filled in before the early
    // return; the name and the duplicate banners need the stage.
    if (progressIndicator)
        progressIndicator->setText(VendingItemController::characterCollectionProgression());
    if (!display) return;
    if (characterName) characterName->setText(LocalizationController::stringForKey(display->currentItemID));
    setActive(progressBanner, display->currentIsDuplicate);
    setActive(levelBanner, display->currentIsDuplicate);
}

void UnlockDisplayButtons::playButtonWasPressed() {
    if (UnlockDisplayController* display = stage()) display->playButtonWasPressed();
}

void UnlockDisplayButtons::characterNameButtonWasPressed() {
    if (UnlockDisplayController* display = stage()) display->characterNameButtonWasPressed();
}

// Goes to the carousel, not to the stage's method of the same name, and does not hide the stage
// itself.
void UnlockDisplayButtons::showAnotherPrizeWasPressed() {
    if (auto* carousel = world().findObjectOfType<CharacterSelectionController>())
        carousel->showPrizesFromItemSelector();
}

void UnlockDisplayButtons::showGoldPrizeWasPressed() {
    if (auto* carousel = world().findObjectOfType<CharacterSelectionController>())
        carousel->showGoldPrizesFromItemSelector();
}

// ---- The booter ----------------------------------------------------------------------------------

void UnlockDisplayBooter::describe(engine::Type<UnlockDisplayBooter>& type) {
    type.operation<&UnlockDisplayBooter::bootstrap>("bootstrap");
}

// Each of the two is optional: a world with only one of them still gets that one booted.
void UnlockDisplayBooter::bootstrap() {
    if (auto* display = world().findObjectOfType<UnlockDisplayController>()) display->bootstrap();
    if (auto* detail = world().findObjectOfType<CharacterDetailController>()) detail->bootstrap();
}

}  // namespace zorbly
