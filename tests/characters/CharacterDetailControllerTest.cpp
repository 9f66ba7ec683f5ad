#include "characters/CharacterDetailController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/BootedGame.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/vending/VendingButtonController.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/GameController.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {
namespace {

/// The shipped game booted into the hangar past the tutorial, with the pilot carousel open.
class CharacterDetailTest : public ::testing::Test {
protected:
    CharacterDetailTest() {
        game = bootPastTutorial(world);
        steps(120);
        page = world.findObjectOfType<CharacterDetailController>();
        carousel = CharacterSelectionController::instance();
        bar = world.findObjectOfType<VendingButtonControllerCharacter>();
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    bool showing(std::string_view panel) { return PanelHelper::instance()->panelIsShowing(panel); }
    /// The carousel on a pilot, and its name pressed.
    void openPageOf(const std::string& pilot) {
        carousel->show(pilot, false);
        steps(30);
        bar = world.findObjectOfType<VendingButtonControllerCharacter>();
        ASSERT_NE(bar, nullptr);
        bar->characterNameButtonWasPressed();
        steps(90);
    }
    std::string errors() const {
        std::string out;
        for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
            for (const std::string& line : logged.texts(kind)) out += line + "\n";
        return out;
    }

    testing_support::LoggedWorld logged{engine::Platform::forTests()};
    engine::World& world = logged.world();
    GameController* game = nullptr;
    CharacterDetailController* page = nullptr;
    CharacterSelectionController* carousel = nullptr;
    VendingButtonControllerCharacter* bar = nullptr;
};

// The pilot's name on the carousel opens its page: the head, the name and story, the level, and
// the abilities in the order of their levels, those to come saying from when; back returns to the
// carousel on the same pilot.
TEST_F(CharacterDetailTest, TheCarouselsNameOpensThePilotsPageAndBackComesBack) {
    ASSERT_TRUE(game && game->hasBooted && page && carousel) << errors();
    openPageOf("goodguy_cat_zorbly");
    EXPECT_TRUE(showing("CharacterDetailButtons"));
    EXPECT_FALSE(showing("CharacterSelectButtons"));
    EXPECT_EQ(page->nameLabel->text, "Zorbly");
    EXPECT_NE(page->infoLabel->text, "");
    EXPECT_EQ(page->levelLabel->text, "LEVEL 1  \u2022  0/150 XP");
    EXPECT_EQ(page->abilitiesLabel->text,
              "From level 2: Missiles charge 25% faster\nFrom level 3: 20% more coins\nFrom level 5: 10% "
              "more coins");
    EXPECT_NE(page->headImage->texture.get(), nullptr);
    EXPECT_TRUE(page->playButton->isActive()) << "the first pilot is the player's";

    page->backButtonWasPressed();
    steps(30);
    EXPECT_FALSE(showing("CharacterDetailButtons"));
    EXPECT_TRUE(showing("CharacterSelectButtons"));
    EXPECT_EQ(carousel->currentSelectedID(), "goodguy_cat_zorbly");
    EXPECT_EQ(errors(), "");
}

// A pilot not yet won can be read about but not flown; one the player has is flown from its page.
TEST_F(CharacterDetailTest, OnlyAPilotThePlayerHasFliesFromItsPage) {
    ASSERT_TRUE(game && game->hasBooted && page && carousel) << errors();
    openPageOf("goodguy_piggy");
    EXPECT_EQ(page->nameLabel->text, "Piggy");
    EXPECT_FALSE(page->playButton->isActive());
    page->playButtonWasPressed();
    steps(10);
    EXPECT_TRUE(showing("CharacterDetailButtons")) << "a locked pilot does not fly";

    EconomyController::unlockItem("goodguy_piggy");
    page->backButtonWasPressed();
    steps(30);
    openPageOf("goodguy_piggy");
    ASSERT_TRUE(page->playButton->isActive());
    page->playButtonWasPressed();
    steps(120);
    EXPECT_FALSE(showing("CharacterDetailButtons"));
    EXPECT_FALSE(showing("CharacterSelectButtons")) << "on to the hangar, whose daily reward comes first";
    EXPECT_TRUE(showing("DailyRewardPanel"));
    EXPECT_EQ(PlayerStore::current().stringForKey("character selected"), "goodguy_piggy");
    EXPECT_EQ(game->currentCharacterKey, "goodguy_piggy");
    EXPECT_EQ(errors(), "");
}

}  // namespace
}  // namespace zorbly
