/*
 * Plays the game unattended by looking at what is on screen, acting on it, waiting and looking
 * again. waitAndCheck lifts the finger and schedules checkForNextEvent, which picks an action;
 * pressing a button or dragging then leads back to waitAndCheck. Touches are faked through
 * eventCollector, with fingerIsDown choosing between a new touch and a move, and lastDown giving
 * the start of the next drag. The loop lives only in scheduled calls, so a step that schedules
 * nothing ends it, and stopEverything breaks it on purpose.
 */
#include "game/autoplay/GameAutoplayer.hpp"

#include <vector>

#include "characters/CharacterSelectionController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "game/autoplay/AutoplayNeighbours.hpp"
#include "input/TouchEventCollector.hpp"
#include "player/Health.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

ENGINE_REGISTER(GameAutoplayer);

using Tarnwick::AnimationHelper;
using Tarnwick::VDebug;

namespace {
const engine::PerWorld<engine::Ref<GameAutoplayer>> sharedInstance;

// In a list kept for it, read before the next call.
const std::vector<engine::ui::Button*>& activeButtons() {
    thread_local std::vector<engine::ui::Button*> buttons;
    buttons.clear();
    engine::World::current().findObjectsOfType(buttons);
    std::erase_if(buttons, [](engine::ui::Button* b) { return !b->isActiveAndEnabled(); });
    return buttons;
}
}  // namespace

void GameAutoplayer::describe(engine::Type<GameAutoplayer>& type) {
    type.field<&GameAutoplayer::eventCollector>("eventCollector")
        .field<&GameAutoplayer::mainRootCanvas>("mainRootCanvas")
        .field<&GameAutoplayer::puppetHolder>("puppetHolder")
        .field<&GameAutoplayer::fingerPuppet>("fingerPuppet")
        .field<&GameAutoplayer::playerHealth>("playerHealth")
        .field<&GameAutoplayer::panels>("panels")
        .field<&GameAutoplayer::characters>("characters")
        .field<&GameAutoplayer::shipCenter>("shipCenter")
        .field<&GameAutoplayer::playButton>("playButton")
        .field<&GameAutoplayer::menuChance>("menuChance")
        .field<&GameAutoplayer::playChance>("playChance")
        .operation<&GameAutoplayer::startAutoplayer>("startAutoplayer")
        .operation<&GameAutoplayer::autoplayButton>("autoplayButton")
        .operation<&GameAutoplayer::startAutoplayerForAttractMode>("startAutoplayerForAttractMode")
        .operation<&GameAutoplayer::stopAutoplayerForAttractMode>("stopAutoplayerForAttractMode")
        .operation<&GameAutoplayer::startHeadSpam>("startHeadSpam")
        .operation<&GameAutoplayer::pressRandomButton>("pressRandomButton")
        .operation<&GameAutoplayer::checkForNextEvent>("checkForNextEvent");
}

GameAutoplayer* GameAutoplayer::instance() { return sceneSingleton(sharedInstance, "GameAutoplayer"); }

void GameAutoplayer::startAutoplayer() {
    VDebug::Log("[AUTOPLAYER] Starting Autoplayer ");
    CommandDispatch::run("autoplayConfig");
    // Must precede waitAndCheck, which gives up on an inactive object in DazMode.
    sceneObject().setActive(true);
    waitAndCheck(4);
}

void GameAutoplayer::startAutoplayerForAttractMode() {
    VDebug::Log("[AUTOPLAYER] Starting Autoplayer ");
    // The configuration command runs for the first attract-mode start only. Later starts just turn
    // the flag back on, since stopping set it to NO.
    if (hasRunConfig) {
        EnvironmentController::addEnvironmentValueForKey("YES", "autoplayer is active");
    } else {
        CommandDispatch::run("autoplayConfig");
        VDebug::Log("Running autoplay config");
        hasRunConfig = true;
    }
    sceneObject().setActive(true);
    setShield(1);
    waitAndCheck(0.5f);
}

void GameAutoplayer::stopAutoplayerForAttractMode() {
    VDebug::Log("[AUTOPLAYER] Stopping Autoplayer");
    EnvironmentController::addEnvironmentValueForKey("NO", "autoplayer is active");
    // Pending routines go first, so that no drag still under way can put the finger down again
    // after fingerUp.
    stopEverything();
    fingerUp();
    sceneObject().setActive(false);
    setShield(0);
}

void GameAutoplayer::startHeadSpam() {
    autoplay::unlockEverything();
    headSpam = true;
}

void GameAutoplayer::stopEverything() {
    stopAllRoutines();
    cancelInvoke();
}

void GameAutoplayer::setShield(float value) { autoplay::setShield(*this, value); }

float GameAutoplayer::chance() { return engine::World::current().random().value(); }

bool GameAutoplayer::panelIsShowing(std::string_view name) const {
    // The shared helper takes a mutable robot because others in its family change it; this one
    // only looks a panel up.
    return autoplay::panelIsShowing(const_cast<GameAutoplayer&>(*this), name);
}

// A manual way out of the loop. The game-over observer goes too, so that event no longer reaches
// this object. Unlike the attract-mode stop, it leaves the object active and the shield as it is.
void GameAutoplayer::update() {
    if (!engine::Input::current().keyDown(engine::Key::Backquote)) return;
    VDebug::Log("[AUTOPLAYER] Manually deactivating autoplayer with [`] key...");
    Tarnwick::NotificationServer::instance().removeObserver(objectRef(), "GameOverNotification");
    stopEverything();
    fingerUp();
}

void GameAutoplayer::waitAndCheck(float time) {
    VDebug::Log("[AUTOPLAYER] Fake finger up and wait ...");
    // In DazMode a deactivated robot ends its loop here, as no further check is scheduled.
    if (ConfigurationController::DazMode() && !sceneObject().isActiveInHierarchy()) return;
    // Lifted before the delay, so the next check begins with no touch held.
    fingerUp();
    AnimationHelper::playAfterDelay(*this, time, [this] { checkForNextEvent(); });
}

// The first handler that acts ends the check, so the order is the priority. Nothing is scheduled
// on those early returns: whatever acted must itself lead to the next check, or the robot stops.
void GameAutoplayer::checkForNextEvent() {
    VDebug::Log("[AUTOPLAYER] checking for next event...");
    if (autoplay::panelHandledAutoPlay(*this)) return;
    if (headSpam && handleHeadSpam()) return;
    if (handleScreen()) return;
    VDebug::Log("[AUTOPLAYER] nothing special, just drag around a bit...");
    fakePlay();
}

// Presses the first active button with that name, ignoring case. When there is none it presses a
// random one, so a wrong or hidden name doesn't end the loop.
void GameAutoplayer::pressButtonWithName(std::string_view name) {
    if (VDebug::LogsInformation()) VDebug::Log("[AUTOPLAYER] pressButtonWithName " + std::string(name));
    for (engine::ui::Button* button : activeButtons())
        if (Tarnwick::AsciiCase::equalsIgnoringCase(button->sceneObject().name(), name))
            return pressButton(*button, 1);
    pressRandomButton();
}

// The weight is the number of entries a button gets in the draw. With a play button at 5, restart
// at 2 and options at 1, play is pressed five times in eight.
int GameAutoplayer::pressWeight(std::string_view buttonName) {
    thread_local std::string name;
    // The name is lowered first, so the literals below must be written in lower case to match.
    Tarnwick::AsciiCase::lowerInto(name, buttonName);
    if (name == "continuewithadbutton" || name == "earncoinsbutton") return 0;  // no ad, no purchase
    if (name == "options" || name == "share" || name == "scoresactive" || name == "scoresinactive") return 1;
    if (name == "restart") return 2;
    return 5;
}

// When only buttons of weight 0 show, the robot waits and looks again.
void GameAutoplayer::pressRandomButton() {
    thread_local std::vector<engine::ui::Button*> weighted;
    weighted.clear();
    for (engine::ui::Button* button : activeButtons())
        for (int i = pressWeight(button->sceneObject().name()); i > 0; --i) weighted.push_back(button);
    if (weighted.empty()) return waitAndCheck(1);
    const int pick = engine::World::current().random().range(0, static_cast<int>(weighted.size()));
    engine::ui::Button& button = *weighted[static_cast<std::size_t>(pick)];
    if (VDebug::LogsInformation()) VDebug::Log("[AUTOPLAYER] pressRandom " + button.sceneObject().name());
    pressButton(button, 1);
}

// Slides the puppet to the button and then submits it. The puppet is only for show: the press goes
// to the button itself, so it works without a puppet or if the button has moved since.
void GameAutoplayer::pressButton(engine::ui::Button& button, float time) {
    if (VDebug::LogsInformation()) VDebug::Log("[AUTOPLAYER] press button: " + button.sceneObject().name());
    if (puppetHolder) puppetHolder->setActive(true);
    const engine::Ref<engine::ui::Button> target(&button);
    const engine::Vector3 from = fingerPuppet ? fingerPuppet->transform().position() : engine::Vector3{};
    const engine::Vector3 to = button.transform().position();
    AnimationHelper* helper = AnimationHelper::instance().get();
    const engine::AnimationCurve& ease = helper ? helper->easeInEaseOut : engine::AnimationCurve{};
    AnimationHelper::lerpMe(
        this, time, ease,
        [this, from, to](float t) {
            if (fingerPuppet)
                fingerPuppet->transform().setPosition(AnimationHelper::lerpNoClamp(from, to, t));
        },
        [this, target] {
            // Tested on arrival, because the button may have been destroyed or disabled during the
            // slide. The wait below follows either way and keeps the loop going.
            if (target && target->isActiveAndEnabled()) {
                engine::ui::BaseEvent submit;
                target->onSubmit(submit);
            }
            waitAndCheck(1.5f);
        });
}

// The table's entries serve as button names. An entry that matches no active button ends in a
// random press.
void GameAutoplayer::pressButtonFromLootTable(std::string_view table) {
    const std::string name(LootDropTableController::instance().dropLoot(table));
    VDebug::Log("[AUTOPLAYER] choose button from loot table " + std::string(table));
    pressButtonWithName(name);
}

void GameAutoplayer::startGameplay() {
    // Drops any scheduled check, which would otherwise run as a second loop beside the one started
    // below.
    stopEverything();
    setShield(1);
    if (puppetHolder) puppetHolder->setActive(true);
    // The first drag starts from here even if the touch panel isn't showing yet and fingerDown
    // leaves lastDown alone.
    lastDown = shipCenter;
    AnimationHelper::playAfterDelay(*this, 2, [this] {
        fingerDown(shipCenter);
        fakePlay();
    });
}

// One time in five the robot rests. Otherwise it drags to a point between 5 and 95 percent across
// and 4 to 40 percent up, which keeps the target in the lower part of the screen.
void GameAutoplayer::fakePlay() {
    engine::Random& random = engine::World::current().random();
    if (random.value() < 0.2f) return waitAndCheck(1.2f);
    const float x = random.range(0.05f, 0.95f);
    const float y = random.range(0.04f, 0.4f);
    // Slightly shorter than the wait of 1 that follows, so the drag can finish before the next
    // check.
    dragTo({x, y}, 0.99f);
    VDebug::Log("[AUTOPLAYER] Fake Drag ...");
    waitAndCheck(1);
}

void GameAutoplayer::dragTo(engine::Vector2 target, float time) {
    // Copied once, because fingerDown rewrites lastDown at each step. Read afresh, the start would
    // move along with the finger and bend the interpolation.
    const engine::Vector2 from = lastDown;
    AnimationHelper::lerpMe(this, time, [this, from, target](float t) {
        fingerDown({AnimationHelper::lerpNoClamp(from.x, target.x, t),
                    AnimationHelper::lerpNoClamp(from.y, target.y, t)});
    });
}

// Takes a position from 0 to 1 on both axes. The puppet always follows it, but a touch is sent
// only while the game's touch panel shows and a collector is set.
void GameAutoplayer::fingerDown(engine::Vector2 p) {
    placePuppet({p.x, p.y, 0});
    if (!panelIsShowing("GameTouchControlPanel") || !eventCollector) return;
    lastDown = p;
    const engine::Screen& screen = engine::Screen::current();
    eventCollector->fakeInputDown = true;
    // Scaled to pixels: (0.5, 0.25) on a 1080 by 1920 screen becomes (540, 480). Set before the
    // collector is told of the touch, so the position is current by then.
    eventCollector->fakeScreenPosition = {p.x * static_cast<float>(screen.width),
                                          p.y * static_cast<float>(screen.height), 0};
    // Only the first call after fingerUp opens a touch; the ones after it are moves of that same
    // touch.
    if (fingerIsDown) return eventCollector->pointerDidMove();
    if (puppetHolder) puppetHolder->setActive(true);
    eventCollector->touchDown();
    fingerIsDown = true;
}

// Also runs with no finger down, as waitAndCheck calls it at every step, so the collector can get
// touchUp without a touchDown before it.
void GameAutoplayer::fingerUp() {
    if (puppetHolder) puppetHolder->setActive(false);
    if (eventCollector) {
        eventCollector->fakeInputDown = false;
        eventCollector->touchUp();
    }
    fingerIsDown = false;
}

void GameAutoplayer::placePuppet(engine::Vector3 p) {
    if (!fingerPuppet || !mainRootCanvas) return;
    const engine::Rect rect = mainRootCanvas->rect();
    const engine::Vector2 size{rect.width, rect.height};
    fingerPuppet->transform().setLocalPosition(
        {p.x * size.x - size.x * 0.5f, p.y * size.y - size.y * 0.5f, p.z});
}

}  // namespace zorbly
