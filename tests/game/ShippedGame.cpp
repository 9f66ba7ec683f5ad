/*
 * Boots the game from its boot scene in a test world and plays it frame by frame through input
 * events, reading results from the panels and the current selection. The constructor and
 * relaunch() both end in start(), which sets up `input`, `logged`, `world` and `game` for the
 * other methods. Once that is done, frames go through step(), which also watches for an unexpected
 * close. Clicks, keys and pad buttons run inside onePress(), which catches one press landing on
 * two buttons. The larger moves, such as walkTo(), press() and crashToGameOver(), are built from
 * these.
 */
#include "game/ShippedGame.hpp"

#include <deque>
#include <map>

#include "economy/PlayerStore.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "engine/values/DateTime.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "player/Health.hpp"
#include "player/MovementTouchControl.hpp"
#include "player/PlayerController.hpp"
#include "ui/menus/PauseComponents.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

const char* nameOf(Hands hands) {
    switch (hands) {
        case Hands::mouse:
            return "mouse";
        case Hands::keyboard:
            return "keyboard";
        case Hands::gamepad:
            return "gamepad";
    }
    return "?";
}

ShippedGame::ShippedGame(bool pastTutorial, std::optional<std::int64_t> today) {
    // The clock is set before either launch, so the tutorial launch and the game under test see
    // the same day.
    if (today) device.manualClock->setUtc(engine::DateTime::fromUnixSeconds(*today));
    // The tutorial is ended by posting its completion notification. These frames step the first
    // world directly, because step() needs `world`, which start() has yet to set. The block's end
    // destroys that world before start() builds the next one on the same device.
    if (pastTutorial) {
        testing_support::LoggedWorld first(device);
        launch(first.world());
        Tarnwick::NotificationServer::instance().postNotification("TutorialDidCompleteNotification");
        for (int i = 0; i < 30; ++i) first.world().step();
    }
    start();
}

// Input joins the world before launch(), so it is already there for the boot frames. The 90 frames
// let the first screen settle after the boot, and the pad is plugged in only then, with two frames
// for the game to notice it.
void ShippedGame::start() {
    closeNoted_ = false;
    input = std::make_shared<engine::Input>();
    logged = std::make_unique<testing_support::LoggedWorld>(device);
    world = &logged->world();
    world->addSystem(input);
    game = launch(*world);
    steps(90);
    events().padAdded(0, "Test pad", engine::DeviceStyle::xboxOne);
    steps(2);
}

// `game` and `world` point into the world that `logged` owns, so they are cleared before it goes.
// The explicit reset matters: assigning a new LoggedWorld in start() would construct it while the
// old one was still alive.
void ShippedGame::relaunch() {
    world->sendApplicationPause(true);
    steps(2);
    logged->world().quit();
    game = nullptr;
    world = nullptr;
    logged.reset();
    start();
}

ShippedGame::~ShippedGame() = default;

// Loaders and store are in place before the scene loads, so its objects can use them from the
// start. The controller is looked up again after each frame, since it need not exist at first.
// After 2000 frames the result may be null or not yet booted, which is why tests check `game &&
// game->hasBooted`.
GameController* ShippedGame::launch(engine::World& launched) {
    launched.setPlaying(true);
    engine::addRenderLoaders(launched.content());
    engine::addAudioLoaders(launched.content());
    PlayerStore::install(std::make_shared<MapPlayerStore>());
    launched.loadScene("scenes/boot");
    GameController* booted = nullptr;
    for (int frame = 0; frame < 2000 && !(booted && booted->hasBooted); ++frame) {
        launched.step();
        booted = launched.findObjectOfType<GameController>();
    }
    return booted;
}

engine::InputEvents& ShippedGame::events() { return input->events(); }

// Judges the first close request only; `closeNoted_` then silences the check until start() clears
// it. What is in front is read before the world steps, because the frame that closes the game may
// also change the panels.
void ShippedGame::step() {
    // The back key on the hangar leaves at once, the only close that asks nothing.
    const PanelHelper* helper = closeNoted_ ? nullptr : world->findObjectOfType<PanelHelper>();
    // With the quit question up the hangar no longer counts as being in front, so the close must
    // then come from the question's own `quitting` flag.
    const bool hangarInFront = helper && helper->panelIsShowing("FitoutMiddleButtons") &&
                               !helper->panelIsShowing("QuitConfirmationPanel");
    world->step();
    if (closeNoted_ || !world->quitRequested()) return;
    closeNoted_ = true;
    std::vector<QuitConfirmationPanel*> questions;
    world->findObjectsOfType(questions, true);
    if (hangarInFront || (!questions.empty() && questions.front()->quitting)) return;
    ADD_FAILURE() << "the game closed without its quit question answered; " << showingText();
}

bool ShippedGame::closed() const { return world->quitRequested(); }

void ShippedGame::steps(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

// The condition is tested before each frame and once more after the last. If it already holds no
// frame runs, and with `frames` at 0 it is simply evaluated once.
bool ShippedGame::stepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

// Listens on the buttons that exist before the press and records the path of each one clicked
// while `press` runs its frames. No click at all is fine, since many presses only move the
// selection; two or more fail the test and are listed by path. A button created during the press
// is not watched.
void ShippedGame::onePress(const std::string& what, const std::function<void()>& press) {
    engine::SceneObject& watch = world->createObject("PressWatch");
    std::vector<engine::ui::Button*> found;
    world->findObjectsOfType(found, true);  // a screen that comes back in may take the press too
    // Held as Refs because a press may destroy a button; both the listener and the clean-up test
    // the Ref before using it.
    std::vector<engine::Ref<engine::ui::Button>> buttons(found.begin(), found.end());
    std::vector<std::string> clicked;
    for (const auto& button : buttons)
        button->onClick.addListener(&watch, [&clicked, button](const engine::Value&) {
            if (button) clicked.push_back(button->sceneObject().path());
        });
    press();
    // The listeners hold a reference to the local `clicked`, so they must be gone before this
    // function returns. `watch` identifies them, which leaves the game's own listeners in place.
    for (const auto& button : buttons)
        if (button) button->onClick.removeListeners(watch);
    world->destroyImmediate(watch);
    if (clicked.size() <= 1) return;
    std::string names;
    for (const std::string& path : clicked) names += " " + path;
    ADD_FAILURE() << what << ", pressed once, clicked" << names;
}

PanelHelper& ShippedGame::panels() { return *world->findObjectOfType<PanelHelper>(); }

bool ShippedGame::showing(const std::string& panel) { return panels().panelIsShowing(panel); }

// The set orders the names alphabetically, so failure messages read the same whatever order the
// panels are stored in.
std::set<std::string> ShippedGame::showing() {
    std::set<std::string> names;
    for (const auto& panel : panels().myPanels)
        if (panel && panels().panelIsShowing(panel->sceneObject().name()))
            names.insert(panel->sceneObject().name());
    return names;
}

std::string ShippedGame::showingText() {
    std::string names = "showing:";
    for (const std::string& name : showing()) names += " " + name;
    return names;
}

engine::SceneObject* ShippedGame::selected() {
    auto* events = engine::ui::EventSystem::current();
    return events ? events->currentSelected() : nullptr;
}

// Throws rather than returning null, so callers can use the result directly and a wrong path fails
// the test with that path in the message.
engine::SceneObject& ShippedGame::find(const std::string& path) {
    engine::SceneObject* found = world->find(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (100, 200) and (300,
// 260) give (200, 230). The result goes to clickAt() as screen pixels.
void ShippedGame::click(engine::SceneObject& target) {
    const auto corners = target.getComponent<engine::ui::RectTransform>()->worldCorners();
    clickAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

void ShippedGame::clickAt(engine::Vector2 middle) {
    // A real move first: the game takes the mouse up again only once it moves.
    events().mouseMoved(middle - engine::Vector2{12, 12}, {});
    steps(1);
    // For a click at (400, 300) the pointer first goes to (388, 288), then arrives with a delta of
    // (12, 12). Two frames follow before the button goes down, and press and release each get a
    // frame of their own.
    events().mouseMoved(middle, {12, 12});
    steps(2);
    onePress("the mouse", [&] {
        events().mouseButton(engine::MouseButton::left, true);
        steps(1);
        events().mouseButton(engine::MouseButton::left, false);
        steps(1);
    });
}

void ShippedGame::key(engine::Key which) { holdKey(which, 1); }

void ShippedGame::holdKey(engine::Key which, int frames) {
    onePress("the key " + std::string(engine::keyName(which)), [&] {
        events().key(which, true);
        steps(frames);
        events().key(which, false);
        steps(1);
    });
}

void ShippedGame::pad(engine::PadButton button) {
    onePress("the pad's button " + std::to_string(static_cast<int>(button)), [&] {
        events().padButton(0, button, true);
        steps(1);
        events().padButton(0, button, false);
        steps(1);
    });
}

// Both tables must keep the order right, down, left, up, since `direction` indexes them: 2 is
// LeftArrow or dpadLeft. Anything but the keyboard is played on the pad, so callers deal with the
// mouse beforehand.
void ShippedGame::move(Hands hands, int direction) {
    static constexpr engine::Key arrows[] = {engine::Key::RightArrow, engine::Key::DownArrow,
                                             engine::Key::LeftArrow, engine::Key::UpArrow};
    static constexpr engine::PadButton dpad[] = {engine::PadButton::dpadRight, engine::PadButton::dpadDown,
                                                 engine::PadButton::dpadLeft, engine::PadButton::dpadUp};
    hands == Hands::keyboard ? key(arrows[direction]) : pad(dpad[direction]);
    steps(3);
}

// The navigation takes a selection made by other code in the frame after; a press waits for that.
void ShippedGame::selectDirectly(engine::SceneObject& control) {
    engine::ui::EventSystem::current()->setSelected(&control);
    steps(1);
}

// A breadth-first search over real key or pad presses. `cameFrom` stores for each control the one
// it was reached from and the direction pressed, so the path found takes the fewest moves on the
// map learnt. If the target is already selected the path is empty and the walk succeeds at once.
bool ShippedGame::walkTo(Hands hands, engine::SceneObject& target) {
    // With nothing selected, one press down gives the navigation a chance to pick a first control.
    if (!selected()) move(hands, 1);
    engine::SceneObject* start = selected();
    if (!start) return false;
    std::map<engine::SceneObject*, std::pair<engine::SceneObject*, int>> cameFrom{{start, {nullptr, -1}}};
    std::deque<engine::SceneObject*> open{start};
    while (!open.empty() && !cameFrom.contains(&target)) {
        engine::SceneObject* from = open.front();
        open.pop_front();
        for (int direction = 0; direction < 4; ++direction) {
            // The previous try may have moved the selection, so each direction starts again from
            // the same control.
            selectDirectly(*from);
            move(hands, direction);
            engine::SceneObject* to = selected();
            if (to && !cameFrom.contains(to)) {
                cameFrom[to] = {from, direction};
                open.push_back(to);
            }
        }
    }
    for (const auto& [control, step] : cameFrom) walked += control->name() + " ";
    if (!cameFrom.contains(&target)) return false;
    std::vector<int> path;
    // Follows the links back from the target, inserting at the front. If right from A reached B
    // and down from B reached C, the path to C becomes 0, 1.
    for (engine::SceneObject* at = &target; at != start; at = cameFrom[at].first)
        path.insert(path.begin(), cameFrom[at].second);
    selectDirectly(*start);  // back where the map began
    walked += "; from " + start->name() + ":";
    for (int direction : path) {
        move(hands, direction);
        walked += " " + std::to_string(direction) + "->" + (selected() ? selected()->name() : "[none]");
    }
    // The replay can end elsewhere if the navigation answers differently the second time, so the
    // final selection is what counts.
    return selected() == &target;
}

// For the mouse, true means only that the click was sent. For keys and pad, false means the walk
// failed and nothing was submitted; `walked` then tells where it went.
bool ShippedGame::press(Hands hands, engine::SceneObject& target) {
    if (hands == Hands::mouse) {
        click(target);
        return true;
    }
    walked.clear();
    if (!walkTo(hands, target)) return false;
    hands == Hands::keyboard ? key(engine::Key::Return) : pad(engine::PadButton::face1);
    return true;
}

void ShippedGame::back(Hands hands) {
    if (hands == Hands::keyboard) return key(engine::Key::Escape);
    if (hands == Hands::gamepad) return pad(engine::PadButton::face2);
    if (engine::SceneObject* button = visibleBackButton()) click(*button);
}

// The back button a player sees: the one of the frontmost panel that is in.
engine::SceneObject* ShippedGame::visibleBackButton() {
    std::vector<BackButton*> found;
    world->findObjectsOfType(found);
    BackButton* front = nullptr;
    for (BackButton* back : found) {
        PanelMover* panel = back->panel();
        if (!back->sceneObject().isActiveInHierarchy() || !back->button() || !panel || !panel->panelIsIn ||
            panel->onTheWayOut)
            continue;
        // The highest panel index wins: of panels 2 and 5, the button on 5 is returned. The test
        // above has already ruled out a null panel for `front`.
        if (!front || panel->index > front->panel()->index) front = back;
    }
    return front ? &front->button()->sceneObject() : nullptr;
}

std::string ShippedGame::errors() const {
    std::string out;
    for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
        for (const std::string& line : logged->texts(kind)) out += line + "\n";
    return out;
}

void ShippedGame::claimTheDailyReward() {
    // The second button is looked up only after the first was clicked and 240 frames have passed.
    // A button that is absent is skipped, so this does no harm on a day already claimed.
    for (const char* button : {"/Menus/Screens/DailyRewardButtons/Card/Buttons/Claim",
                               "/Menus/Screens/BonusCoinContinueButtons/Card/Buttons/Continue"})
        if (engine::SceneObject* found = world->find(button)) {
            click(*found);
            steps(240);
        }
}

bool ShippedGame::inHangar() { return showing("FitoutMiddleButtons"); }

void ShippedGame::firstTouch(Hands hands) {
    if (hands != Hands::mouse) {
        EXPECT_TRUE(press(hands, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
        return;
    }
    const engine::Screen& screen = engine::Screen::current();
    // On a 1280 by 720 screen this is about (102, 216), towards the lower left.
    clickAt({0.08f * static_cast<float>(screen.width), 0.3f * static_cast<float>(screen.height)});
}

void ShippedGame::crash() {
    Health* health = world->findObjectOfType<Health>();
    ASSERT_NE(health, nullptr);
    health->takeHit(1000);
}

void ShippedGame::playFromHangar() {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << errors() << showingText();
    ASSERT_TRUE(press(Hands::mouse, find("/Menus/Play/FitoutMiddleButtons/Play"))) << walked;
    ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
    auto* flight = world->findObjectOfType<MovementTouchControl>();
    ASSERT_NE(flight, nullptr);
    // The player can be active before the plane takes input, so steering sent earlier could be
    // lost.
    ASSERT_TRUE(stepUntil([flight] { return !flight->playerIsAtFitout && !flight->ignoreInput; }, 120));
}

// Each of up to four attempts crashes a living player, then waits for the menu, the level-up panel
// or a player who is alive again. A revival is met by another crash on the next attempt; after a
// level-up the next attempt may only need to wait.
bool ShippedGame::crashToGameOver() {
    levelUpShown = false;
    auto levelUp = [this] { return showing("EndOfGame LevelUpPanel"); };
    for (int attempt = 0; attempt < 4 && !showing("GameOverMenu"); ++attempt) {
        if (game->playerIsActive && !game->player->isDead) crash();
        stepUntil(
            [&] {
                return showing("GameOverMenu") || levelUp() ||
                       (game->playerIsActive && !game->player->isDead);
            },
            1800);
        if (levelUp()) {  // a level reached in the run shows before the menu; its button closes it
            levelUpShown = true;
            steps(60);
            click(find("/Menus/Screens/EndOfGame LevelUpPanel/Card/Buttons/Continue"));
            stepUntil([&] { return !levelUp(); }, 300);
        }
    }
    return showing("GameOverMenu");
}

// Being active and interactable is not enough: a control on a screen behind can be both, so the
// current navigation must also list it.
bool ShippedGame::selectionInSight() {
    engine::SceneObject* at = selected();
    auto* control = at ? at->getComponent<engine::ui::Selectable>() : nullptr;
    PanelUINavigation* front = PanelUINavigation::current();
    return control && at->isActiveInHierarchy() && control->isInteractable() && front &&
           front->hasSelectable(control);
}

}  // namespace zorbly
