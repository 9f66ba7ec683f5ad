#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "fx/SoundEventType.hpp"
#include "goals/offers/OfferPanel.hpp"

namespace engine {
class Animation;
class AnimationClip;
class Camera;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class CoinExplosionController;

/// Fires the coin claw machine's next party burst; false, logged, when there is no such machine.
bool startPrizePartyBurst();

/// Shows a box model and a coin burst with a camera of their own, and gives ways to show and
/// remove them, play their clips and pay a gift's coins.
class GiftStage : public engine::Component {
public:
    engine::Ref<engine::Camera> theCamera;
    engine::Ref<engine::SceneObject> cameraBackground;
    engine::Ref<engine::SceneObject> endpoint;
    engine::Ref<engine::Animation> animationPlayer;  // its clips; named by each stage in its own terms
    engine::Ref<CoinExplosionController> coinExplosionController;

    static void describe(engine::Type<GiftStage>& type);

protected:
    void playClip(const engine::Ref<engine::AnimationClip>& clip);
    /// Sets the clip, rewinds, plays, samples and stops: the pose of its first frame.
    void poseAtStart(const engine::Ref<engine::AnimationClip>& clip);
    void placeModel(engine::SceneObject& model, float scale);
    void showCoinLayer(bool show);
    /// Plays the burst of `burstAmount` coins with no per-sprite payment and starts the stepped
    /// award of `payAmount` on `host`.
    void burstAndAward(int burstAmount, int payAmount, engine::Component& host);
};

/// The free gift in the hangar: a box that opens in stages and pays coins from a table that
/// grows with the gifts collected; also the common way to pay coins with a burst.
class FreeGiftDisplay : public GiftStage {
public:
    engine::Ref<engine::SceneObject> giftBox;
    float resetScale = 1;
    engine::Ref<engine::AnimationClip> freeGiftBoxStart, freeGiftBoxFinished;
    std::string chunkedLootTable = "free_gift_amount";
    SoundEventType freeGiftActivateEvent = SoundEventType::giftActivate;
    SoundEventType freeGiftExpandEvent = SoundEventType::giftExpand;
    SoundEventType freeGiftShakeEvent = SoundEventType::giftShake;
    SoundEventType freeGiftExplodeEvent = SoundEventType::giftExplode;
    int amount = 0;

    static void describe(engine::Type<FreeGiftDisplay>& type);
    static FreeGiftDisplay* instance();

    void start() override;
    /// With true, the hangar's gift: backdrop and closed box; with false, only the coin burst.
    void show(bool activateMenuController);
    void showWithMenuButtons() { show(true); }
    void hide();
    /// Opens the gift; once per showing.
    void activateFreeGift();
    /// Pays coins with the display's burst, the award running on the run controller; callers
    /// show the display with false first and set the coming wallet themselves.
    void onlyExplodeCoinsForAdReward(int valueToGive);
    void startExplosionParticles();
    /// The coins a gift pays after `collected` gifts, before it is counted.
    int giftAmount(int collected);

private:
    void stageOne();
    void stageTwo();
    void stageThree();
};

/// The hangar's gift button: the time to the next gift, or the collect button.
class FreeGiftButtonController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> collectButton;
    engine::Ref<engine::ui::Text> timeToGiftLabel, bonusRoundLabel;
    std::string templateKey = "NEXT_FREE_GIFT_TIME";
    SoundEventType freeGiftBannerSound = SoundEventType::dailyReward;

    static void describe(engine::Type<FreeGiftButtonController>& type);
    void refresh();
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut() { stopAllRoutines(); }
    void onApplicationPause(bool paused) override;
};

/// The game-over offer that points to an available free gift.
class FreeGiftOffer : public OfferPanel {
public:
    int showCount = 0;

    static void describe(engine::Type<FreeGiftOffer>& type);
    void reset() override;
    bool mustBeAlone() override { return false; }
    void offerWasShown() override { ++showCount; }
    void offerButtonWasPressed() override { showCount = 0; }
};

/// What a full mystery box pays: a safe that opens and gives coins or a boost from tables that
/// follow the quest gifts collected.
class QuestGiftDisplay : public GiftStage {
public:
    engine::Ref<engine::SceneObject> safeModel;
    engine::Ref<engine::AnimationClip> safeStartAnimation, safeEndAnimation;
    std::string chunkedLootTable = "quest_gift_type";
    std::string chunkedLootTableCoinItem = "quest_gift_coin_amount";
    std::string chunkedLootTableBoostItem = "quest_gift_boost_item";
    float timeTillFinalStageLaunch = 2.5f;
    SoundEventType freeGiftActivateEvent = SoundEventType::giftActivate;
    SoundEventType freeGiftExplodeEvent = SoundEventType::giftExplode;

    static void describe(engine::Type<QuestGiftDisplay>& type);
    static QuestGiftDisplay* instance();

    void start() override;
    void show();
    void hide();
    /// Shows the safe, opens it and pays the gift.
    void showAndUnlockSafe();
    void onlyExplodeCoinsForAdReward(int valueToGive);
    void processReward();

private:
    void payCoins(int collected);
    void giveBoost(int collected);
    engine::Routine unlockSequence();
};

}  // namespace zorbly
