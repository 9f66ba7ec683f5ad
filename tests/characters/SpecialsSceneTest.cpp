/*
 * Boots the shipped game with a chosen pilot and checks what that pilot brings along: its head,
 * its ship, its special behaviour and, for a gold variant, the sparkles. PilotLaunch does the boot
 * and the choice in its constructor, and each test then steps frames and watches the panels.
 * Specials are held back in the hangar, so the tests set playerIsActive themselves instead of
 * starting a run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/BootedGame.hpp"
#include "characters/CharacterHead.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "player/CharacterSpecials.hpp"
#include "player/PlayerController.hpp"
#include "player/ShipMount.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {
namespace {

/// The shipped game booted into the hangar past the tutorial, then one pilot chosen as the
/// carousel's play button chooses it.
struct PilotLaunch {
    // Must stay above world, which refers to the world this object owns; members are initialised
    // in the order they are declared.
    testing_support::LoggedWorld logged{engine::Platform::forTests()};
    engine::World& world = logged.world();
    GameController* game = nullptr;

    explicit PilotLaunch(const std::string& pilot) {
        game = bootPastTutorial(world);
        steps(180);
        // A failed boot leaves game null and the pilot unchosen, so each test asserts game before
        // it uses anything else.
        if (!game) return;
        EconomyController::unlockItem(pilot);
        // The choice goes both into the store and into the running game; the notification then has
        // the head mounted for the new pilot, and two frames let that take effect.
        PlayerStore::current().setStringForKey("character selected", pilot);
        game->currentCharacterKey = pilot;
        Tarnwick::NotificationServer::instance().postNotification("CharacterHeadShouldUpdate");
        steps(2);
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    // Finds the special by its exact pilot id and gives null if there is none.
    SpecialCharacter* special(const std::string& pilot) {
        std::vector<SpecialCharacter*> all;
        world.findObjectsOfType(all);
        for (SpecialCharacter* s : all)
            if (s->characterID == pilot) return s;
        return nullptr;
    }
    bool showing(std::string_view panel) { return PanelHelper::instance()->panelIsShowing(panel); }
    // Joins the logged errors and exceptions, one per line, so an empty result means neither was
    // logged and a failing test prints the messages themselves.
    std::string errors() const {
        std::string out;
        for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
            for (const std::string& line : logged.texts(kind)) out += line + "\n";
        return out;
    }
};

TEST(SpecialsSceneTest, TheDjCatFliesItsOwnHeadAndJetAndSnapsSelfiesOnlyInPlay) {
    PilotLaunch launch("goodguy_dj_cat");
    ASSERT_TRUE(launch.game && launch.game->hasBooted);
    PlayerController& player = *launch.game->player;
    auto* head = player.headMount->getComponentInChildren<CharacterHead>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->characterID, "goodguy_dj_cat");
    EXPECT_EQ(player.shipMount->sceneObject().name(), "ship_jet");
    ASSERT_NE(launch.special("goodguy_dj_cat"), nullptr);
    EXPECT_TRUE(launch.special("goodguy_dj_cat")->specialIsActive);
    EXPECT_FALSE(launch.special("goodguy_cutiepie")->specialIsActive);
    // These 720 frames are as many as the loop below may take, so the only thing that changes
    // between no selfie and a selfie is playerIsActive.
    launch.steps(60 * 12);
    EXPECT_FALSE(launch.showing("MiniPolaroidBanner")) << "the hangar is no place for selfies";
    launch.game->playerIsActive = true;
    bool snapped = false;
    // Looks after every single frame, because the banner goes away again and a check only at the
    // end could miss it.
    for (int i = 0; i < 60 * 12 && !snapped; ++i) {
        launch.steps(1);
        snapped = launch.showing("MiniPolaroidBanner");
    }
    EXPECT_TRUE(snapped) << "a selfie within the first delay and an interval";
    EXPECT_EQ(launch.errors(), "") << "the camera in its head takes the picture";
}

// Every way back to the hangar mounts the head again: the next selfie takes the new head's camera.
TEST(SpecialsSceneTest, ASelfieAfterTheHeadWasMountedAgainUsesTheNewHeadsCamera) {
    PilotLaunch launch("goodguy_dj_cat");
    ASSERT_TRUE(launch.game && launch.game->hasBooted);
    launch.game->playerIsActive = true;
    auto snap = [&launch] {
        for (int i = 0; i < 60 * 12; ++i) {
            launch.steps(1);
            if (launch.showing("MiniPolaroidBanner")) return true;
        }
        return false;
    };
    ASSERT_TRUE(snap());
    // The same notification the launch sends, this time with the pilot unchanged, so the head is
    // replaced by another one of its kind.
    Tarnwick::NotificationServer::instance().postNotification("CharacterHeadShouldUpdate");
    launch.steps(60 * 3);  // the banner goes
    // If the first banner were still up, the second snap would return true at once without a new
    // selfie.
    ASSERT_FALSE(launch.showing("MiniPolaroidBanner"));
    EXPECT_TRUE(snap());
    EXPECT_EQ(launch.errors(), "");
    EXPECT_EQ(launch.world.caughtFailures(), 0);
}

TEST(SpecialsSceneTest, CutiePieStickersShowInPlayAndTheCowpokeFliesTheWesternShip) {
    {
        // The inner block ends this game before the second one boots, as both work through shared
        // instances such as NotificationServer.
        PilotLaunch launch("goodguy_cutiepie");
        ASSERT_TRUE(launch.game && launch.game->hasBooted);
        launch.game->playerIsActive = true;
        bool stuck = false;
        for (int i = 0; i < 60 * 14 && !stuck; ++i) {
            launch.steps(1);
            stuck = launch.showing("Plumfuzz_stickers");
        }
        EXPECT_TRUE(stuck);
    }
    PilotLaunch cowpoke("goodguy_cowpoke_gunn");
    ASSERT_TRUE(cowpoke.game && cowpoke.game->hasBooted);
    EXPECT_TRUE(cowpoke.special("goodguy_cowpoke_gunn")->specialIsActive);
    EXPECT_EQ(cowpoke.game->player->shipMount->sceneObject().name(), "ship_western");
    EXPECT_EQ(cowpoke.errors(), "");
}

TEST(SpecialsSceneTest, AGoldPilotFliesItsGoldHeadWithSparkles) {
    // The gold variant is unlocked and selected under its own id, suffix included.
    PilotLaunch launch("goodguy_cat_zorbly_gold");
    ASSERT_TRUE(launch.game && launch.game->hasBooted);
    PlayerController& player = *launch.game->player;
    EXPECT_TRUE(player.usingGoldPilot);
    ASSERT_TRUE(player.goldSparkles);
    EXPECT_TRUE(player.goldSparkles->isActive());
    auto* head = player.headMount->getComponentInChildren<CharacterHead>();
    ASSERT_NE(head, nullptr);
    // Compares just the first 23 characters, the length of the gold id, so anything that follows
    // it in the object's name is ignored.
    EXPECT_EQ(head->sceneObject().name().substr(0, 23), "goodguy_cat_zorbly_gold");
    EXPECT_EQ(launch.errors(), "");
}

}  // namespace
}  // namespace zorbly
