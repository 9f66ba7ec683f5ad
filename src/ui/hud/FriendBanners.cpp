/*
 * Feeds a sorted list of scores, one at a time, to banners that each run a repeating cycle. A
 * banner's resetFriendBanner() posts a request, the controller answers through resetWithFriend(),
 * and the banner then waits for the player's score to come near, moves in, drifts, and moves out
 * once its score is reached, which resets it and asks again. scoreIndex is the queue position
 * shared by all banners. A restart rewinds it and broadcasts the reset that sets the banners
 * going.
 */
#include "ui/hud/FriendBanners.hpp"

#include <algorithm>

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;

ENGINE_REGISTER(FriendBannerController);
ENGINE_REGISTER(FriendBanner);

// ---- Controller --------------------------------------------------------------------------------

void FriendBannerController::describe(engine::Type<FriendBannerController>& type) {
    type.field<&FriendBannerController::minScore>("minScore")
        .operation<&FriendBannerController::loadFakeScores>("loadFakeScores")
        .operation<&FriendBannerController::resetScoreBanners>("resetScoreBanners");
}

void FriendBannerController::start() {
    // Each handler tests this Ref before use, because a notification may arrive after the
    // component is gone.
    engine::Ref<FriendBannerController> self = this;
    auto& hub = NotificationServer::instance();
    hub.addObserver(objectRef(), "FriendBannerNeedsNewFriendNotification",
                    [self](const engine::Value& banner) {
                        if (self) self->bannerNeedsUpdate(banner);
                    });
    hub.addObserver(objectRef(), "LeaderboardScoresDidLoadNotification", [self](const engine::Value& list) {
        if (self) self->newScoresDidLoad(list);
    });
    hub.addObserver(objectRef(), "GameShouldRestartNotification", [self] {
        if (self) self->resetScoreBanners();
    });
    hub.addObserver(objectRef(), "BootstrapDidCompleteNotification", [self] {
        if (self) self->loadFakeScores();
    });
}

void FriendBannerController::loadFakeScores() {
    const auto* roster = SpecialCharacterController::instance();
    if (!roster) return;
    fakeScores.clear();
    for (const CharacterMeta* pilot : roster->orderedCharacters())
        if (pilot)
            fakeScores.push_back(
                {LocalizationController::stringForKey(pilot->characterID), pilot->fakeScore});
    // An empty value carries no score list, so allScores is rebuilt from the made-up scores alone,
    // or left empty if the environment flag is off.
    newScoresDidLoad({});
}

void FriendBannerController::newScoresDidLoad(const engine::Value& list) {
    allScores.clear();
    // The limit is exclusive: with minScore 100, a score of 100 is dropped and 101 is kept.
    // Made-up scores are added below without this test.
    if (auto posted = list.asRecord<FriendScoreList>())
        for (const FriendScore& score : posted->scores)
            if (score.score > minScore) allScores.push_back(score);
    if (EnvironmentController::boolForKey("show fake character scores"))
        allScores.insert(allScores.end(), fakeScores.begin(), fakeScores.end());
    // bannerNeedsUpdate() walks the list from the front, so ascending order gives the player the
    // nearest targets first. The stable sort keeps a posted score ahead of a made-up one that
    // equals it.
    std::stable_sort(allScores.begin(), allScores.end(), FriendScore_SortByScore{});
}

void FriendBannerController::resetScoreBanners() {
    // Rewound before the broadcast, because the banners' requests that follow from it read this
    // index.
    scoreIndex = 0;
    sceneObject().broadcastMessage("resetFriendBanner");
}

void FriendBannerController::bannerNeedsUpdate(const engine::Value& banner) {
    auto target = banner.asRef<FriendBanner>();
    // Once the list is used up a request gets no answer, and the banner stays at its start
    // position without a friend.
    if (!target || scoreIndex >= static_cast<int>(allScores.size())) return;
    const FriendScore& next = allScores[scoreIndex++];
    target->resetWithFriend(next.name, next.score);
}

// ---- Banner ------------------------------------------------------------------------------------

void FriendBanner::describe(engine::Type<FriendBanner>& type) {
    type.field<&FriendBanner::bannerLabel>("bannerLabel")
        .field<&FriendBanner::bannerLabelDrop>("bannerLabelDrop")
        .field<&FriendBanner::targetToMove>("targetToMove", engine::required)
        .field<&FriendBanner::appearanceOffset>("appearanceOffset")
        .field<&FriendBanner::moveInTime>("moveInTime")
        .field<&FriendBanner::moveOutTime>("moveOutTime")
        .field<&FriendBanner::hoverSpeed>("hoverSpeed")
        .operation<&FriendBanner::resetFriendBanner>("resetFriendBanner")
        .operation<&FriendBanner::moveIn>("moveIn")
        .operation<&FriendBanner::moveOut>("moveOut");
}

void FriendBanner::start() {
    moveToStartPosition();
    engine::Ref<FriendBanner> self = this;
    auto& hub = NotificationServer::instance();
    hub.addObserver(objectRef(), "GameOverNotification", [self] {
        // canMove pauses only the drift in idle(); the move-in and move-out animations do not look
        // at it.
        if (self && self->hasFriend) self->canMove = false;
    });
    hub.addObserver(objectRef(), "ContinueWillStartNotification", [self] {
        if (self && self->hasFriend) self->canMove = true;
    });
}

float FriendBanner::y() const { return targetToMove ? targetToMove->transform().localPosition().y : 0; }

void FriendBanner::moveToY(float newY) {
    if (!targetToMove) return;
    const engine::Vector3 at = targetToMove->transform().localPosition();
    targetToMove->transform().setLocalPosition({at.x, newY, at.z});
}

void FriendBanner::moveToStartPosition() {
    const engine::Transform* parent = targetToMove ? targetToMove->transform().parent() : nullptr;
    const auto* area = parent ? parent->sceneObject().getComponent<engine::ui::RectTransform>() : nullptr;
    // Without a parent that has a RectTransform the previous height stays, at first 1000, which
    // puts the start at 750.
    if (area) screenHeight = area->rect().height;
    startingY = 0.75f * screenHeight;
    moveToY(startingY);
    hasFriend = false;
}

void FriendBanner::resetFriendBanner() {
    moveToStartPosition();
    // Has to come before the request: the answer starts waitToMoveIn(), which a later stop would
    // end as well.
    stopAllRoutines();
    NotificationServer::instance().postNotification("FriendBannerNeedsNewFriendNotification",
                                                    engine::Value(this));
}

void FriendBanner::resetWithFriend(const std::string& name, int score) {
    friendName = name;
    friendScore = score;
    const std::string line = name + " " + std::to_string(score);
    if (bannerLabel) bannerLabel->setText(line);
    if (bannerLabelDrop) bannerLabelDrop->setText(line);
    hasFriend = canMove = true;
    speedFactor = 1;
    startRoutine(waitToMoveIn());
}

// The offset is added to the friend's score, so with 500 and -10 the banner appears once the
// player has 490. The score is polled about ten times a second.
engine::Routine FriendBanner::waitToMoveIn() {
    while (EconomyController::playerScore() < friendScore + appearanceOffset)
        co_await engine::WaitSeconds{0.1};
    moveIn();
}

// At a height of 1000 the banner travels from 750 to 150. Drifting starts as soon as it arrives,
// but the score check waits one more second, so the banner stays at least that long even if the
// player is already past it.
void FriendBanner::moveIn() {
    engine::Ref<FriendBanner> self = this;
    const float from = startingY, to = 0.15f * screenHeight;
    AnimationHelper::lerpMe(
        this, moveInTime, AnimationHelper::Instance()->easeOut,
        [self, from, to](float p) {
            if (self) self->moveToY(AnimationHelper::lerpNoClamp(from, to, p));
        },
        [self] {
            if (!self) return;
            self->startRoutine(self->idle());
            AnimationHelper::playAfterDelay(*self, 1, [self] {
                if (self) self->startRoutine(self->waitForPlayerScore());
            });
        });
}

// The drift is per frame, as authored.
engine::Routine FriendBanner::idle() {
    // At a height of 1000 and the default speed each frame moves the banner by -0.5, so 150 down
    // to -250 takes about 800 frames. Leaving the loop only stops the drift; the banner is freed
    // for a new friend by waitForPlayerScore().
    while (y() > -0.25f * screenHeight) {
        if (!canMove) {
            co_await engine::WaitSeconds{0.2};
            continue;
        }
        moveToY(y() + hoverSpeed * screenHeight * speedFactor);
        co_await engine::nextFrame();
    }
}

engine::Routine FriendBanner::waitForPlayerScore() {
    while (EconomyController::playerScore() < friendScore) co_await engine::nextFrame();
    // Equalling the friend's score already counts as passing it.
    moveOut();
}

void FriendBanner::moveOut() {
    // Ends idle(), which would otherwise go on writing the same y as the animation below. The
    // waitForPlayerScore() routine that usually calls this is stopped too, so nothing may be added
    // after its call to moveOut().
    stopAllRoutines();
    engine::Ref<FriendBanner> self = this;
    const float from = y(), to = -0.75f * screenHeight;
    AnimationHelper::lerpMe(
        this, moveOutTime, AnimationHelper::Instance()->easeIn,
        [self, from, to](float p) {
            if (self) self->moveToY(AnimationHelper::lerpNoClamp(from, to, p));
        },
        [self] {
            // Closes the cycle: the banner jumps back to its start height and asks for the next
            // friend.
            if (self) self->resetFriendBanner();
        });
}

}  // namespace zorbly
