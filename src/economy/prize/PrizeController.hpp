#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/values/Vector3.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
class BoxCollider;
class Camera;
class SceneObject;
namespace ui {
class Button;
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class ModelSwapAnimation;
class PartyParticles;
class PrizeMachineTapController;

/// A claw prize machine of the menus: its own little stage with a camera, a claw that sweeps and
/// drops, a pile of boxes and a body that swells as the lifted box bursts. One draw costs coins
/// (the coin machine) or golden tickets (the golden-ticket machine); the machine takes the price,
/// runs the claw and posts the unlock notification, whose observers pick and unlock the prize, and
/// pays a consolation when that prize was one the player had.
class PrizeController : public engine::Component {
public:
    bool isGoldenTicketMachine = false;
    engine::Ref<engine::Camera> prizeCamera;
    engine::Ref<engine::SceneObject> prizeContainer, boxesContainer, background;
    std::vector<engine::Ref<PartyParticles>> partyExplosions;
    engine::Ref<PartyParticles> confettiCloudExplosion;
    engine::Ref<ModelSwapAnimation> clawAnimator, buttonAnimator;
    engine::Ref<engine::ui::Text> mysteryBoxPurchasePrice, choicePurchasePrice;
    engine::Ref<engine::ui::Button> choiceButton;
    engine::Ref<engine::SceneObject> claw;
    engine::Vector3 clawMax;    // rest, top centre (local)
    float clawXOffset = 0.04f;  // half the sweep width
    engine::Vector3 clawMin;    // its y and z are the bottom of the drop
    engine::Ref<engine::SceneObject> boxHolder;
    engine::Ref<engine::SceneObject> boxResetPosition, boxExplosionPosition;
    engine::Ref<engine::SceneObject> machineChoicePosition;
    float choiceMovementDuration = 0.6f;  // seconds
    engine::Ref<engine::SceneObject> choiceMoveTransform;
    engine::Ref<engine::SceneObject> machineScaler;
    float machineResetScale = 1;
    float machineExplosionScale = 1.15f;
    engine::Ref<engine::BoxCollider> pickedCollider;
    SoundEventType moveSoundEvent = SoundEventType::prizeSweep;
    SoundEventType moveDownSoundEvent = SoundEventType::prizeDrop;
    SoundEventType clickSoundEvent = SoundEventType::prizeClick;
    SoundEventType activateSoundEvent = SoundEventType::prizeStart;
    SoundEventType boxExpandSoundEvent = SoundEventType::boxSwell;
    SoundEventType boxEplodeSoundEvent = SoundEventType::boxBurst;
    engine::Ref<engine::SceneObject> coinReturn;  // carries the coin-return button
    engine::Ref<PrizeMachineTapController> tapControl;
    engine::Ref<engine::SceneObject> currencyErrorPanel, currencyErrorAdPanel;  // not-enough panels
    engine::Ref<engine::ui::RawImage> coinExplodeOverlay;

    bool processingPurchase = false;  // a paid draw is running
    bool clawIsActivated = false;     // the claw has begun its drop
    int slewCount = 0;                // sweeps left
    int partyBombIndex = 0;
    engine::Vector3 displayPosition, choicePosition;

    static void describe(engine::Type<PrizeController>& type);
    static PrizeController* coinMachine();
    static PrizeController* goldenTicketMachine();
    /// A machine was opened from the carousel, the choice screen or an automatic pick; the menu's
    /// back action reads and clears it.
    static bool& visitedPrizesFromCarousel();

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Opening and hiding.
    void winAPrizeWasPressed();
    void winAPrizeWasPressedFromFitout();
    void showForPurchaseFromVendingList();
    void showWithPanels();
    void showPrizes();
    void UpdatePriceLabels();
    void reset();
    void machineReset();
    void boxReset();
    void hidePrizes();
    void prizeBackButtonPressed();

    // Draws.
    void purchaseMysteryBoxPressed();
    void videoMysteryBoxPressed();
    void showAndUnlockMysteryBox();
    void fakeUnlock();

    // The choice screen's part.
    void WaitForChoice();
    void StopWaiting();
    void MoveToNormalPosition(std::function<void()> completionAction);
    void showPrizesForAutoPick();
    void AutoPick();

    // Bursts and announcements that other reward screens borrow.
    void startExplosionParticles();
    void startConfettiCloud();
    void showSecretUnlock(std::string characterID);
    void showNewUnlock();

    // Authoring previews.
    void showInEditor();
    void showMysteryBoxInEditor();
    void hideInEditor();
    void moveToLeftSide();
    void moveToCenter();
    void moveToRightSide();
    void moveToDownCenter();
    void machineToEnd();
    void boxToEnd();

    // The steps of the draw (public for the named calls and for tests).
    void pickAndUnlock();
    void moveLeftAndRight();
    void slew(float startX, float endX);
    void clickClaw();
    void activateClawDownMovement();
    void grabPrize();
    void showMysteryBoxExplode();
    void unlockStep3();
    void unlockStep4();
    void payDuplicateConsolation();

private:
    bool refuseForLackOfCurrency();
    void resetCoinReturn();
    void takePrice();
    void hideDrawPanels();
    void setTapAction(std::function<void()> action);
    void setTapsShakeOnly();
    void showStage(bool withCollider);
    void putClawAtRest();
    engine::Vector3 clawAt(float x) const;
    void moveClaw(engine::Vector3 from, engine::Vector3 to, int curve, std::function<void()> then);
    engine::Routine explodeTickets(int count);
    static void showPanelsAfter(std::initializer_list<const char*> names, float delay);
};

}  // namespace zorbly
