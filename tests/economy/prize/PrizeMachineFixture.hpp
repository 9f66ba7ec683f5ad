#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/PrizeController.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {

constexpr int second = 60;  // frames

/// The shipped game, booted past its tutorial into the hangar, played by touches on the screen.
class PrizeMachineFixture : public ::testing::Test {
protected:
    engine::Platform device = engine::Platform::forTests();
    std::shared_ptr<MapPlayerStore> save = std::make_shared<MapPlayerStore>();
    std::unique_ptr<testing_support::LoggedWorld> logged;
    std::shared_ptr<engine::Input> input;
    int finger = 0;

    void SetUp() override {
        launch();
        // The first launch plays the tutorial; its end lets every later launch open on the hangar.
        Tarnwick::NotificationServer::instance().postNotification("TutorialDidCompleteNotification");
        // Today's reward is taken, so that its calendar does not open over the hangar.
        EconomyController::dailyRewardDidActivate();
        EconomyController::save();
        steps(10);
        logged.reset();
        launch();
        steps(2 * second);
        ASSERT_TRUE(showing("FitoutMiddleButtons")) << errors() << shownPanels();
    }

    void launch() {
        logged = std::make_unique<testing_support::LoggedWorld>(device);
        engine::World& w = logged->world();
        w.setPlaying(true);
        engine::addRenderLoaders(w.content());
        engine::addAudioLoaders(w.content());
        input = std::make_shared<engine::Input>();
        w.addSystem(input);
        PlayerStore::install(save);
        w.loadScene("scenes/boot");
        for (int frame = 0; frame < 2000; ++frame) {
            w.step();
            const GameController* game = w.findObjectOfType<GameController>();
            if (game && game->hasBooted) return;
        }
        FAIL() << "the game did not boot\n" << errors();
    }

    engine::World& world() { return logged->world(); }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world().step();
    }
    bool showing(std::string_view panel) {
        const PanelHelper* panels = world().findObjectOfType<PanelHelper>();
        return panels && panels->panelIsShowing(panel);
    }
    std::string shownPanels() {
        std::string out;
        const PanelHelper* panels = world().findObjectOfType<PanelHelper>();
        for (const auto& panel : panels->myPanels)
            if (panel && panels->panelIsShowing(panel->sceneObject().name()))
                out += " " + panel->sceneObject().name();
        return out + " tutorial " + EconomyController::playerStringForKey("hasSeenTutorial").value_or("?");
    }
    std::string errors() const {
        std::string out;
        for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
            for (const std::string& line : logged->texts(kind)) out += line + "\n";
        return out;
    }

    /// A finger down and up on the middle of the control, as the player taps it.
    void tap(std::string_view path) {
        engine::SceneObject* object = world().find(path);
        ASSERT_TRUE(object) << path;
        ASSERT_TRUE(object->isActiveInHierarchy()) << path << " is not on screen";
        const auto* rect = object->getComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(rect) << path;
        engine::Vector2 middle{};
        for (const engine::Vector3& corner : rect->worldCorners())
            middle += engine::Vector2{corner.x, corner.y} / 4;
        input->events().touch(finger, engine::TouchPhase::began, middle);
        world().step();
        input->events().touch(finger, engine::TouchPhase::ended, middle);
        world().step();
        ++finger;
    }

    static int wallet() { return EconomyController::playerWallet(); }
    static int tickets() { return EconomyController::playerGoldenTickets(); }
    static int price(std::string_view key) { return EnvironmentController::intForKey(key); }
    static bool owned(std::string_view id) { return EconomyController::itemIsUnlocked(id); }
    CharacterSelectionController& carousel() {
        return *world().findObjectOfType<CharacterSelectionController>();
    }
    /// The roster's pilots that the prize machine gives.
    static std::vector<std::string> prizePilots() {
        std::vector<std::string> ids;
        for (const CharacterMeta* pilot : SpecialCharacterController::instance()->orderedCharacters())
            if (pilot->availableInPrizeMachine()) ids.push_back(pilot->characterID);
        return ids;
    }
    static int ownedPrizePilots() {
        int count = 0;
        for (const std::string& id : prizePilots()) count += owned(id) ? 1 : 0;
        return count;
    }

    void openCoinMachine() {
        tap("/Menus/Play/FitoutBottomButtons/Row/Prizes");
        steps(second / 2);
        ASSERT_TRUE(showing("PrizeButtons")) << errors() << shownPanels();
    }
    /// Without a tap on the machine a draw runs from the press to the prize in the carousel in under
    /// ten seconds: three sweeps, the drop and lift, the swell and the burst.
    void drawAndWait(std::string_view button = "/Menus/Screens/PrizeButtons/Bar/BuyPrize") {
        tap(button);
        steps(10 * second);
    }
    void backToHangar() {
        tap("/Menus/TopButtons/CharacterSelectBackButton/Back");
        steps(2 * second);
        ASSERT_TRUE(showing("FitoutMiddleButtons")) << errors();
        EXPECT_FALSE(carousel().itemSelectionCamera->enabled()) << "the carousel is put away";
    }
};

}  // namespace zorbly::testing
