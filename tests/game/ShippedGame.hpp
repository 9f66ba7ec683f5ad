#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/input/InputEvents.hpp"
#include "engine/platform/Platform.hpp"
#include "support/LoggedWorld.hpp"

namespace engine {
class Input;
class SceneObject;
class World;
}  // namespace engine

namespace zorbly {

class GameController;
class PanelHelper;

/// Which hands play: the mouse, the keyboard or a gamepad.
enum class Hands { mouse, keyboard, gamepad };
const char* nameOf(Hands hands);

/// The shipped game as a player at a desktop has it: booted from its boot scene on a save of its
/// own and played by input alone, clicks, keys or a gamepad, as the window would hand them on.
class ShippedGame : public ::testing::Test {
protected:
    /// `pastTutorial`: a first launch plays the tutorial through, and the game under test is the
    /// next launch, which starts in the hangar.
    /// `today`: the device's clock in Unix seconds when set, else the test platform's fixed date.
    explicit ShippedGame(bool pastTutorial = true, std::optional<std::int64_t> today = std::nullopt);
    ~ShippedGame() override;

    engine::InputEvents& events();
    void steps(int frames);
    /// Steps until `done` holds, at most `frames` frames; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, int frames);
    PanelHelper& panels();
    bool showing(const std::string& panel);
    std::set<std::string> showing();
    std::string showingText();
    engine::SceneObject* selected();
    engine::SceneObject& find(const std::string& path);

    void click(engine::SceneObject& target);
    /// A click at a screen point, in pixels from the bottom left.
    void clickAt(engine::Vector2 point);
    void key(engine::Key which);
    /// A key held down for some frames, as a finger holds it, then let go.
    void holdKey(engine::Key which, int frames);
    void pad(engine::PadButton button);
    /// One step of the selection: 0 right, 1 down, 2 left, 3 up, as the hands make it.
    void move(Hands hands, int direction);
    /// Walks the selection onto the target with the arrows or the pad alone: the navigation's map
    /// is learnt first by trying every direction from every control reached.
    bool walkTo(Hands hands, engine::SceneObject& target);
    void selectDirectly(engine::SceneObject& control);
    /// Presses a control the way the hands do: a click, or a walk to it and submit.
    bool press(Hands hands, engine::SceneObject& target);
    /// Goes back the way the hands do: the visible back button, Escape, or the pad's cancel.
    void back(Hands hands);
    engine::SceneObject* visibleBackButton();
    std::string errors() const;
    /// The first screen of the day is the daily reward: claimed, its coins taken and on to the
    /// hangar, by clicks.
    void claimTheDailyReward();
    bool inHangar();
    /// The first touch of a run from the hangar: a tap on the open play field beside the hangar's
    /// buttons, or the play button by keys or pad.
    void firstTouch(Hands hands);
    /// A hit that no shield takes.
    void crash();
    /// Crashes until the game-over menu is up, letting every offer to go on run out and closing the
    /// level-up panel that may come first (`levelUpShown`); whether the menu came.
    bool crashToGameOver();
    bool levelUpShown = false;
    /// From the boot to a run under way, by the mouse: the daily reward claimed, PLAY in the
    /// hangar, and the plane come down from its home and listening to the hand.
    void playFromHangar();
    /// The player leaves (the game goes to the background and ends) and launches it again on the
    /// same device: the same data folder and settings.
    void relaunch();
    /// The selection is on a control that is shown and usable, and belongs to the screen in front.
    bool selectionInSight();
    /// Whether the game has asked to close. Every step fails the test when it closes without its
    /// quit question shown and answered.
    bool closed() const;

    engine::Platform device = engine::Platform::forTests();
    std::unique_ptr<testing_support::LoggedWorld> logged;
    engine::World* world = nullptr;
    std::shared_ptr<engine::Input> input;
    GameController* game = nullptr;
    std::string walked;  // the selections a walk passed, for a failure's message

private:
    void start();
    GameController* launch(engine::World& launched);
    void step();
    /// Runs one press of a key, a pad button or the mouse and fails the test when it clicks more
    /// than one button: a press that the dialog it closes and the screen behind both take.
    void onePress(const std::string& what, const std::function<void()>& press);
    bool closeNoted_ = false;
};

}  // namespace zorbly
