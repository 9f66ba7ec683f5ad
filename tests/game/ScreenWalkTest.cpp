#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "economy/PlayerStore.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputEvents.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {
namespace {

enum class Hands { mouse, keyboard, gamepad };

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

/// The shipped game booted into the hangar of a player who has flown before, played by input
/// alone: clicks, keys or a gamepad, as a player at a desktop would.
class ScreenWalkTest : public ::testing::Test {
protected:
    ScreenWalkTest() {
        {
            // The first launch plays the tutorial; the walk starts from the hangar of the next one.
            testing_support::LoggedWorld first(device);
            launch(first.world());
            Tarnwick::NotificationServer::instance().postNotification("TutorialDidCompleteNotification");
            for (int i = 0; i < 30; ++i) first.world().step();
        }
        logged = std::make_unique<testing_support::LoggedWorld>(device);
        world = &logged->world();
        world->addSystem(input);
        game = launch(*world);
        steps(90);
        events().padAdded(0, "Test pad", engine::DeviceStyle::xboxOne);
        steps(2);
    }
    GameController* launch(engine::World& launched) {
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

    engine::InputEvents& events() { return input->events(); }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world->step();
    }
    PanelHelper& panels() { return *world->findObjectOfType<PanelHelper>(); }
    std::set<std::string> showing() {
        std::set<std::string> names;
        for (const auto& panel : panels().myPanels)
            if (panel && panels().panelIsShowing(panel->sceneObject().name()))
                names.insert(panel->sceneObject().name());
        return names;
    }
    engine::SceneObject* selected() {
        auto* events = engine::ui::EventSystem::current();
        return events ? events->currentSelected() : nullptr;
    }

    void click(engine::SceneObject& target) {
        const auto corners = target.getComponent<engine::ui::RectTransform>()->worldCorners();
        const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        // A real move first: the game takes the mouse up again only once it moves.
        events().mouseMoved(middle - engine::Vector2{12, 12}, {});
        steps(1);
        events().mouseMoved(middle, {12, 12});
        steps(2);
        events().mouseButton(engine::MouseButton::left, true);
        steps(1);
        events().mouseButton(engine::MouseButton::left, false);
        steps(1);
    }
    void key(engine::Key which) {
        events().key(which, true);
        steps(1);
        events().key(which, false);
        steps(1);
    }
    void pad(engine::PadButton button) {
        events().padButton(0, button, true);
        steps(1);
        events().padButton(0, button, false);
        steps(1);
    }
    /// One step of the selection by a direction, as the hands make it.
    void move(Hands hands, int direction) {
        static constexpr engine::Key arrows[] = {engine::Key::RightArrow, engine::Key::DownArrow,
                                                 engine::Key::LeftArrow, engine::Key::UpArrow};
        static constexpr engine::PadButton dpad[] = {engine::PadButton::dpadRight,
                                                     engine::PadButton::dpadDown, engine::PadButton::dpadLeft,
                                                     engine::PadButton::dpadUp};
        hands == Hands::keyboard ? key(arrows[direction]) : pad(dpad[direction]);
        steps(3);
    }
    /// Walks the selection onto the target with the arrows alone. The navigation's map is learnt
    /// first, by trying every direction from every control reached; the walk itself is presses.
    bool walkTo(Hands hands, engine::SceneObject& target) {
        if (!selected()) move(hands, 1);
        engine::SceneObject* start = selected();
        if (!start) return false;
        std::map<engine::SceneObject*, std::pair<engine::SceneObject*, int>> cameFrom{{start, {nullptr, -1}}};
        std::deque<engine::SceneObject*> open{start};
        while (!open.empty() && !cameFrom.contains(&target)) {
            engine::SceneObject* from = open.front();
            open.pop_front();
            for (int direction = 0; direction < 4; ++direction) {
                engine::ui::EventSystem::current()->setSelected(from);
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
        for (engine::SceneObject* at = &target; at != start; at = cameFrom[at].first)
            path.insert(path.begin(), cameFrom[at].second);
        engine::ui::EventSystem::current()->setSelected(start);  // back where the map began
        for (int direction : path) move(hands, direction);
        return selected() == &target;
    }
    /// Presses a control the way the hands do.
    bool press(Hands hands, engine::SceneObject& target) {
        if (hands == Hands::mouse) {
            click(target);
            return true;
        }
        walked.clear();
        if (!walkTo(hands, target)) return false;
        hands == Hands::keyboard ? key(engine::Key::Return) : pad(engine::PadButton::face1);
        return true;
    }
    /// Goes back the way the hands do: the visible back button, Escape, or the pad's cancel button.
    void back(Hands hands) {
        if (hands == Hands::keyboard) return key(engine::Key::Escape);
        if (hands == Hands::gamepad) return pad(engine::PadButton::face2);
        if (engine::SceneObject* button = visibleBackButton()) click(*button);
    }
    engine::SceneObject* visibleBackButton() {
        for (const char* name : {"Back", "Close", "BACK"})
            if (engine::SceneObject* found = world->find(name))
                if (found->isActiveInHierarchy() && found->getComponent<engine::ui::RectTransform>())
                    return found;
        return nullptr;
    }
    std::string errors() const {
        std::string out;
        for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
            for (const std::string& line : logged->texts(kind)) out += line + "\n";
        return out;
    }

    engine::Platform device = engine::Platform::forTests();
    std::unique_ptr<testing_support::LoggedWorld> logged;
    engine::World* world = nullptr;
    std::shared_ptr<engine::Input> input = std::make_shared<engine::Input>();
    GameController* game = nullptr;
    std::string walked;  // the selections a walk passed, for a failure's message
};

TEST_F(ScreenWalkTest, EveryHangarScreenOpensAndEveryHandLeadsBackFromIt) {
    ASSERT_TRUE(game && game->hasBooted) << errors();
    // The first screen of the day is the daily reward: claimed, its coins taken and on to the
    // hangar from the game-over menu that gifts return to, by clicks.
    for (const char* button : {"/Menus/Screens/DailyRewardButtons/Card/Buttons/Claim",
                               "/Menus/Screens/BonusCoinContinueButtons/Card/Buttons/Continue",
                               "/Menus/Screens/GameOverMenu/Card/Buttons/Restart"})
        if (engine::SceneObject* found = world->find(button)) {
            click(*found);
            steps(240);
        }
    ASSERT_TRUE(panels().panelIsShowing("FitoutMiddleButtons")) << errors() << [this] {
        std::string names = "showing:";
        for (const std::string& name : showing()) names += " " + name;
        return names + " scene " + world->sceneName();
    }();
    const std::set<std::string> hangar = showing();
    const char* buttons[] = {
        "/Menus/Play/FitoutTopButtons/Row/Options",
        "/Menus/Play/FitoutTopButtons/Row/Missions",
        "/Menus/Play/FitoutTopButtons/Row/Trophies",
        "/Menus/Play/FitoutBottomButtons/Row/Scores",
    };
    for (Hands hands : {Hands::mouse, Hands::keyboard, Hands::gamepad}) {
        for (const char* path : buttons) {
            SCOPED_TRACE(std::string(nameOf(hands)) + " " + path);
            engine::SceneObject* button = world->find(path);
            ASSERT_NE(button, nullptr);
            // The hangar's three button rows are navigable panels of their own, and the arrows
            // move only within the one in front, so screens are opened here by a click.
            click(*button);
            steps(60);
            EXPECT_FALSE(panels().panelIsShowing("FitoutMiddleButtons")) << "a screen of its own";
            if (hands != Hands::mouse) {
                move(hands, 1);
                EXPECT_NE(selected(), nullptr) << "the selection is visible on the screen";
            }
            for (int tries = 0; tries < 4 && !panels().panelIsShowing("FitoutMiddleButtons"); ++tries) {
                back(hands);
                steps(60);
            }
            EXPECT_TRUE(panels().panelIsShowing("FitoutMiddleButtons")) << "back leads to the hangar";
            EXPECT_EQ(showing(), hangar) << "nothing left behind";
        }
    }
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
