/*
 * Fills a progress bar with the points of a run and pays out a prize when the bar reaches its
 * goal. Opening the panel loads the saved points and the goal; startMachine then animates the
 * score onto the bar, and finishFilling saves the outcome and either unlocks the prize or moves on
 * to the offers. Progress and the count of boxes won are kept in the player's values, and the
 * count selects the next goal from a chunked loot table. The panel delegate lends the controller
 * its own widgets before passing on the opening call.
 */
#include "economy/mystery/MysteryBoxController.hpp"

#include <algorithm>

#include "economy/gifts/FreeGiftDisplay.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "fx/SoundController.hpp"
#include "math/MathfExtensions.hpp"
#include "ui/menus/MenuController.hpp"

ENGINE_REGISTER(zorbly::MysteryBoxController);
ENGINE_REGISTER(zorbly::MysteryBoxPanelDelegate);

namespace zorbly {

namespace {
// Looked up afresh on each call, so delayed callbacks need not hold a menu pointer across their
// wait. Callers have to handle null.
MenuController* menus() { return engine::World::current().findObjectOfType<MenuController>(); }
}  // namespace

void MysteryBoxController::describe(engine::Type<MysteryBoxController>& type) {
    type.field<&MysteryBoxController::counterKey>("counterKey")
        .field<&MysteryBoxController::completedColor>("completedColor")
        .field<&MysteryBoxController::incompleteColor>("incompleteColor")
        .field<&MysteryBoxController::boxMoveTimeCurve>("boxMoveTimeCurve")
        .field<&MysteryBoxController::dotsHolder>("dotsHolder")
        .field<&MysteryBoxController::playhead>("playhead")
        .field<&MysteryBoxController::currentPointsLabel>("currentPointsLabel")
        .operation<&MysteryBoxController::startMachine>("startMachine")
        .operation<&MysteryBoxController::panelWillMoveIn>("panelWillMoveIn")
        .operation<&MysteryBoxController::panelDidMoveIn>("panelDidMoveIn");
}

void MysteryBoxController::panelWillMoveIn() {
    load();
    // The callback reads currentPoints when it runs, not when it is scheduled, so it paints the
    // value of that moment.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.1f, [this] { paintAt(fraction(currentPoints)); });
}

void MysteryBoxController::load() {
    // The saved points are read only once; from then on currentPoints in memory is what counts.
    // The box count and the goal below are refreshed on each load.
    if (!didStart) {
        didStart = true;
        gatherDots();
        if (auto stored = EconomyController::playerStringForKey(storedPointsKey))
            currentPoints = Tarnwick::MathfExtensions::parseInt(*stored);
    }
    int count = EconomyController::playerIntForKey(counterKey, 0);
    // A player of the older box counts starts further along the goal table.
    if (count == 0 && EconomyController::playerTotalMysteryBoxes() >= 6) {
        // Totals of 6 to 25 start at count 5, and 26 or more at 13; below 6 the count stays 0.
        // Writing the result back makes the count nonzero, so this step is not repeated on the
        // next load.
        count = EconomyController::playerTotalMysteryBoxes() < 26 ? 5 : 13;
        EconomyController::setPlayerIntForKey(counterKey, count);
    }
    // The goal table's loot keys are numbers written as text, so the drawn key is parsed to get
    // the points needed.
    unlockPoints = Tarnwick::MathfExtensions::parseInt(
        LootDropTableController::instance().dropChunkedLoot(goalTable, count));
}

float MysteryBoxController::fraction(int points) const {
    // A goal of zero or less counts as full, which also avoids a division by zero. Otherwise 30
    // points of 120 give 0.25.
    return unlockPoints > 0 ? static_cast<float>(points) / static_cast<float>(unlockPoints) : 1.0f;
}

void MysteryBoxController::gatherDots() {
    dots.clear();
    if (!dotsHolder) return;
    const auto children = dotsHolder->transform().children();
    if (children.empty()) return;
    // The first and last children mark the ends of the playhead's path whether or not they carry
    // an Image, so the order of the children matters.
    leftDot = &children.front()->sceneObject();
    rightDot = &children.back()->sceneObject();
    for (engine::Transform* child : children)
        if (auto* image = child->sceneObject().getComponent<engine::ui::Image>()) dots.emplace_back(image);
}

void MysteryBoxController::paintAt(float lerpValue) {
    paintDots(lerpValue);
    movePlayhead(lerpValue);
    playTick(lerpValue);
    // The label shows the points still missing, taken from currentPoints and not from lerpValue,
    // so callers must update currentPoints before painting.
    if (currentPointsLabel)
        currentPointsLabel->setText(std::to_string(std::max(0, unlockPoints - currentPoints)));
}

void MysteryBoxController::paintDots(float lerpValue) {
    if (dots.empty()) gatherDots();
    // The half-dot shift rounds to the nearest dot. With 10 dots, 0.5 gives 4.5 and lights dots 0
    // to 4, 0 gives -0.5 and lights none, and 1 gives 9.5 and lights all ten.
    const float lit = static_cast<float>(dots.size()) * lerpValue - 0.5f;
    for (int i = 0; i < static_cast<int>(dots.size()); ++i)
        if (dots[i]) dots[i]->color = static_cast<float>(i) <= lit ? completedColor : incompleteColor;
}

void MysteryBoxController::movePlayhead(float lerpValue) {
    if (!playhead || !leftDot || !rightDot) return;
    const float left = leftDot->transform().position().x, right = rightDot->transform().position().x;
    engine::Vector3 at = playhead->transform().position();
    // Only x is interpolated; the playhead keeps its own height and depth.
    at.x = left + (right - left) * lerpValue;
    playhead->transform().setPosition(at);
}

void MysteryBoxController::playTick(float lerpValue) {
    // Progress is cut into thousandths, and a sound plays only when that number changes: 0.2504
    // and 0.2509 are both tick 250, so the second stays silent.
    const int tick = static_cast<int>(lerpValue * 1000);
    if (tick == lastTick) return;
    lastTick = tick;
    if (SoundController* sound = SoundController::instance()) {
        sound->playMysteryBoxTock(lerpValue);
        sound->playMysteryBoxSecondTock(lerpValue);
    }
}

void MysteryBoxController::startMachine() {
    EconomyController::updateLastScore();
    const int score = EconomyController::playerScore();
    const int start = currentPoints;
    int end = start + score;
    int remainder = 0;
    lastTick = 0;
    // Points beyond the goal are carried over: 80 held plus a score of 50 against a goal of 100
    // fills to 100 and leaves 30. Hitting the goal exactly leaves 0 and still counts as full in
    // finishFilling.
    if (end > unlockPoints) {
        remainder = end - unlockPoints;
        end = unlockPoints;
    }
    const float duration =
        boxMoveTimeCurve.evaluate(std::clamp(static_cast<float>(score) / 100.0f, 0.0f, 1.0f));
    Tarnwick::NotificationServer::instance().postNotification("BounceUIScore");
    const auto* helper = Tarnwick::AnimationHelper::Instance().get();
    const engine::AnimationCurve shape =
        helper ? helper->easeInEaseOut : engine::AnimationCurve::linear(0, 0, 1, 1);
    Tarnwick::AnimationHelper::lerpMe(
        this, duration,
        [this, start, end](float t) {
            // Counts from the captured start, since currentPoints itself changes on each step.
            // Capping t at 1 keeps the points from running past end, and the cast drops fractions,
            // so finishFilling sets the exact final value.
            currentPoints = start + static_cast<int>(static_cast<float>(end - start) * std::min(t, 1.0f));
            paintAt(fraction(currentPoints));
        },
        [this, end, remainder] { finishFilling(end, remainder); }, shape);
}

void MysteryBoxController::finishFilling(int end, int remainder) {
    currentPoints = end;
    paintAt(fraction(end));
    // startMachine has cut end down to the goal, so equality is enough to detect a full bar.
    if (currentPoints == unlockPoints) {
        Tarnwick::VDebug::Log("SET MYSTERY BOX STATE " + std::to_string(remainder));
        // Only the remainder is saved, and before the delayed unlock steps begin, so the stored
        // progress doesn't depend on them.
        EconomyController::setPlayerStringForKey(storedPointsKey, std::to_string(remainder));
        return unlockSafe(remainder);
    }
    EconomyController::setPlayerStringForKey(storedPointsKey, std::to_string(currentPoints));
    if (MenuController* menu = menus()) menu->showOffersFromMysteryMachine();
}

void MysteryBoxController::unlockSafe(int remainder) {
    EconomyController::incrementPlayerIntForKey(counterKey, 1);
    // load() doesn't read the saved points again after the first time, so the remainder must be
    // set in memory as well. The goal itself stays the old one until the next load() draws with
    // the raised count.
    currentPoints = remainder;
    MenuController* menu = menus();
    if (menu && menu->resultsScreenIsUp()) {
        menu->suppressPanelNextMoveOut("PurpleBackdropTransparent");
        menu->showPanelWithName("MysteryBoxUnlockBanner", 0);
    }
    // Both delays count from this moment: the box banner goes after 0.15 seconds, and the unlock
    // banner and backdrop after 2 seconds, when the safe opens.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 0.15f, [] {
        if (MenuController* m = menus()) m->hidePanelWithName("MysteryBoxBanner");
    });
    // The safe pays the box whether or not a menu hub shows the banners around it.
    Tarnwick::AnimationHelper::playAfterDelay(*this, 2.0f, [] {
        MenuController* m = menus();
        if (m) {
            m->hidePanelWithName("MysteryBoxUnlockBanner");
            m->hidePanelWithName("PurpleBackdropTransparent");
        }
        if (QuestGiftDisplay* safe = QuestGiftDisplay::instance())
            safe->showAndUnlockSafe();
        else if (m)
            m->showOffersFromMysteryMachine();  // no safe would ever hand back to the results
    });
}

void MysteryBoxPanelDelegate::describe(engine::Type<MysteryBoxPanelDelegate>& type) {
    type.field<&MysteryBoxPanelDelegate::playhead>("playhead")
        .field<&MysteryBoxPanelDelegate::dotsHolder>("dotsHolder")
        .field<&MysteryBoxPanelDelegate::currentPointsLabel>("currentPointsLabel")
        .operation<&MysteryBoxPanelDelegate::panelWillMoveIn>("panelWillMoveIn")
        .operation<&MysteryBoxPanelDelegate::panelDidMoveIn>("panelDidMoveIn")
        .operation<&MysteryBoxPanelDelegate::panelDidMoveOut>("panelDidMoveOut");
}

MysteryBoxController* MysteryBoxPanelDelegate::controller() {
    // Searches the world only while no controller is held, so later panel calls reuse the one
    // found.
    if (!theController_) theController_ = world().findObjectOfType<MysteryBoxController>();
    return theController_.get();
}

void MysteryBoxPanelDelegate::panelWillMoveIn() {
    MysteryBoxController* box = controller();
    if (!box) return;
    // The widgets must be in place before the call is forwarded, because load() gathers the dots
    // from dotsHolder and the painting uses the playhead and the label.
    box->playhead = playhead;
    box->dotsHolder = dotsHolder;
    box->currentPointsLabel = currentPointsLabel;
    box->panelWillMoveIn();
}

void MysteryBoxPanelDelegate::panelDidMoveIn() {
    if (MysteryBoxController* box = controller()) box->panelDidMoveIn();
}

}  // namespace zorbly
