/*
 * Plays the booted game through its menus with clicks and arrow keys, and checks what the choices
 * leave behind in wallet, owned pilots, plane, terrain and light. The fixture's helpers read the
 * live world; the tests act, step the game until a screen or state appears, and compare with a
 * reading taken beforehand. Order matters: a part that ends in the hangar hands it to the next
 * one, and the later parts of the long test rest on the pilots, level and tickets gained earlier.
 * Relaunches and a moved clock then show what was kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterHead.hpp"
#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "fx/LightController.hpp"
#include "game/GameController.hpp"
#include "game/ShippedGame.hpp"
#include "goals/achievements/AchievementsPanel.hpp"
#include "player/PlayerController.hpp"
#include "player/ShipMount.hpp"
#include "toolkit/lights/FakeLightSetter.hpp"
#include "world/terrain/TerrainMachine.hpp"

namespace zorbly {
namespace {

// The long test ties three numbers to this id: the price of 900, the start at level 1 and the
// factor 0.9 at level 2. Another pilot here needs those changed too.
constexpr const char* bought = "goodguy_fox_zip";  // sold for coins; its second level slows the world

/// A new player's way through the pilots and the goals, by hand, over two launches and two days.
class PilotJourneyTest : public ShippedGame {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use `game` without
    // checking it again until they relaunch.
    void SetUp() override { ASSERT_TRUE(game && game->hasBooted) << errors(); }

    CharacterSelectionController& carousel() { return *CharacterSelectionController::instance(); }
    std::string selection() {
        const CarouselItemSlot* slot = carousel().currentSelection.get();
        return slot ? slot->itemIdKey : "[none]";
    }
    // Must start in the hangar, where the pilot button is. A fatal assertion in a void helper like
    // this one returns from the helper alone; the calling test carries on with the failure
    // recorded.
    void openCarousel() {
        ASSERT_TRUE(inHangar()) << showingText();
        click(find("/Menus/Play/FitoutMiddleButtons/PilotButton"));
        ASSERT_TRUE(stepUntil([this] { return showing("CharacterSelectButtons"); }, 120)) << showingText();
        steps(30);
    }
    /// Turns the carousel by arrows until `wanted` holds of its selection.
    bool turnCarouselUntil(const std::function<bool(const CarouselItemSlot&)>& wanted) {
        // The left sweep starts where the right one ended, not at the first selection. If the
        // carousel stopped at its end, 5 items to the right, the 40 left checks would run from
        // that end to 34 items left of the start.
        for (int direction : {1, -1})
            for (int i = 0; i < 40; ++i) {
                // Checked before the key goes out, so a selection that already fits costs no turn.
                // An empty selection counts as no match and the turning goes on.
                if (carousel().currentSelection && wanted(*carousel().currentSelection)) return true;
                key(direction > 0 ? engine::Key::RightArrow : engine::Key::LeftArrow);
                steps(20);
            }
        // The selection now rests wherever the last press took it; callers print it in their
        // failure message.
        return false;
    }
    bool turnCarouselTo(const std::string& id) {
        return turnCarouselUntil([&](const CarouselItemSlot& slot) { return slot.itemIdKey == id; });
    }
    // Reads the head really mounted, apart from the game's record in currentCharacterKey, so the
    // tests can check that the two agree. The first child of the mount that holds a head decides.
    std::string headOnThePlane() {
        for (engine::Transform* child : game->player->headMount->transform().children())
            if (auto* head = child->sceneObject().getComponentInChildren<CharacterHead>(true))
                return head->characterID;
        return "[none]";
    }
    // A mount that is missing or inactive gives "[none]", which then fails the comparison with a
    // ship's name instead of crashing the test.
    std::string shipInUse() {
        const auto& mount = game->player->shipMount;
        return mount && mount->sceneObject().isActiveInHierarchy() ? mount->sceneObject().name() : "[none]";
    }
    engine::Color keyLight() { return world->findObjectOfType<LightController>()->terrainRig->getKeyColor(); }
    // The colour the named table asks for, to hold against the live one from keyLight(). An
    // unknown name gives a default colour, not a failure.
    engine::Color keyLightOf(const std::string& table) {
        for (const LightCollection& collection : world->findObjectOfType<LightController>()->lightCollections)
            if (collection.name == table) return collection.terrainRig.keyColor;
        return {};
    }
    std::vector<AchievementListing*> trophies() {
        std::vector<AchievementListing*> found;
        world->findObjectsOfType(found);
        return found;
    }
    /// The claim button of the one trophy with a reward waiting, or none.
    engine::SceneObject* claimableTrophy() {
        // A second waiting reward fails the test without stopping the search, and the last one
        // found is returned. Null is a normal answer, expected once the reward has been claimed.
        engine::SceneObject* claim = nullptr;
        for (AchievementListing* listing : trophies())
            if (listing->claimButton && listing->claimButton->interactable) {
                EXPECT_EQ(claim, nullptr) << "one trophy reached";
                claim = &listing->claimButton->sceneObject();
            }
        return claim;
    }
    CharacterMeta& pilot(const std::string& id) {
        return *SpecialCharacterController::instance()->getCharacterInfo(id);
    }
    // Counts lasting ownership, so a pilot on a try-out adds nothing; the "goodguy_random" slot is
    // left out as well.
    int unlockedPilots() {
        int count = 0;
        for (const auto& slot : carousel().allItems)
            if (slot && slot->itemIdKey.starts_with("goodguy") && slot->itemIdKey != "goodguy_random" &&
                EconomyController::itemIsPermanentlyUnlocked(slot->itemIdKey))
                ++count;
        return count;
    }
    /// A run from the first touch to the game-over menu and back to the hangar; `during` runs in
    /// play, a few seconds in.
    void playARun(const std::function<void()>& during = {}) {
        firstTouch(Hands::mouse);
        // Both conditions are needed: the player is active and the hangar has gone from view.
        ASSERT_TRUE(stepUntil([this] { return game->playerIsActive && !inHangar(); }, 240)) << showingText();
        steps(180);
        // An empty std::function tests false, so playARun() without an argument simply flies the
        // run.
        if (during) during();
        ASSERT_TRUE(crashToGameOver()) << showingText() << errors();
        steps(60);
        click(find("/Menus/Screens/GameOverMenu/Card/Buttons/Restart"));
        ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
        // The run ends in the hangar again, which lets calls follow one another directly.
        steps(60);
    }
};

TEST_F(PilotJourneyTest, WinBuyTrySelectFlyLevelUpClaimAndKeepItAllAcrossLaunchesAndDays) {
    // The first screen of the day: the daily reward, claimed once.
    ASSERT_TRUE(showing("DailyRewardButtons")) << showingText();
    const int coinsBeforeReward = EconomyController::playerWallet();
    claimTheDailyReward();
    ASSERT_TRUE(inHangar()) << showingText();
    const int reward = EconomyController::playerWallet() - coinsBeforeReward;
    EXPECT_GT(reward, 0) << "the day's reward pays";

    const std::string own = game->currentCharacterKey;
    // Added after the reward was measured, so it does not count as part of it. The 1250 coins
    // cover the draw at 150 and the pilot at 900 with 200 to spare, whatever the reward paid.
    EconomyController::incrementWallet(150 + 900 + 200);  // what the player saved up over some runs
    steps(30);

    // A draw on the coin machine wins a pilot; the carousel shows it, and it flies.
    openCarousel();
    // Taken with the carousel open, as the count after the draw is, because both read its slots.
    const int ownedBefore = unlockedPilots();
    back(Hands::mouse);
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
    steps(30);
    click(find("/Menus/Play/FitoutBottomButtons/Row/Prizes"));
    ASSERT_TRUE(stepUntil([this] { return showing("PrizeButtons"); }, 300)) << showingText();
    steps(60);
    // Read just before the purchase, so the difference below is the price of the draw alone.
    const int coinsBeforeDraw = EconomyController::playerWallet();
    click(find("/Menus/Screens/PrizeButtons/Bar/BuyPrize"));
    // The draw leads to the carousel by itself; the wait allows it up to 1800 steps.
    ASSERT_TRUE(stepUntil([this] { return showing("CharacterSelectButtons"); }, 60 * 30)) << showingText();
    steps(60);
    EXPECT_EQ(coinsBeforeDraw - EconomyController::playerWallet(), 150);
    // A draw that gave a pilot already owned would leave the count as it was.
    EXPECT_EQ(unlockedPilots(), ownedBefore + 1) << "a new player's draw is a new pilot";
    EXPECT_TRUE(carousel().uniquePrizeBubble->isActiveInHierarchy());
    const std::string won = selection();
    EXPECT_NE(won, own);
    EXPECT_TRUE(EconomyController::itemIsPermanentlyUnlocked(won));
    click(*carousel().playButton);
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
    steps(60);
    EXPECT_EQ(game->currentCharacterKey, won);
    EXPECT_EQ(headOnThePlane(), won);

    // One bought for coins in the carousel.
    openCarousel();
    ASSERT_TRUE(turnCarouselTo(bought)) << selection();
    // Buying proves something only while the pilot is locked, so a draw that had already won this
    // one stops the test here.
    ASSERT_FALSE(EconomyController::itemIsUnlocked(bought));
    const int coinsBeforeBuy = EconomyController::playerWallet();
    click(find("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/BuyButton"));
    ASSERT_TRUE(stepUntil([] { return EconomyController::itemIsPermanentlyUnlocked(bought); }, 600))
        << showingText();
    EXPECT_EQ(coinsBeforeBuy - EconomyController::playerWallet(), 900);
    steps(120);

    // One tried, then the bought one chosen instead: the try-out ends, the choice stands.
    if (!showing("CharacterSelectButtons")) openCarousel();
    // Passes over the pilots already unlocked, the won and the bought one among them, and those
    // whose slot offers the secret button.
    ASSERT_TRUE(turnCarouselUntil([](const CarouselItemSlot& slot) {
        return !slot.isUnlocked() && !slot.shouldShowSecretButton() && slot.itemIdKey.starts_with("goodguy");
    })) << selection();
    // Kept for the check after the relaunch that trying a pilot did not make it the player's own.
    const std::string tried = selection();
    click(*carousel().tryButton);
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
    steps(60);
    EXPECT_EQ(game->currentCharacterKey, tried);
    EXPECT_EQ(headOnThePlane(), tried);

    openCarousel();
    ASSERT_TRUE(turnCarouselTo(bought)) << selection();
    click(find("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/PlayButton"));
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
    steps(60);
    CharacterMeta& fox = pilot(bought);
    EXPECT_EQ(game->currentCharacterKey, bought);
    EXPECT_EQ(headOnThePlane(), bought);
    EXPECT_EQ(shipInUse(), fox.ship());
    EXPECT_EQ(TerrainMachine::instance()->currentTable, fox.terrain());
    EXPECT_EQ(keyLight(), keyLightOf(fox.terrain()));
    // Without this the check above could pass on a light that both terrains share.
    EXPECT_FALSE(keyLightOf(fox.terrain()) == keyLightOf("plain_terrain_table")) << "its own light";

    // Its first run: experience from the run (rare kills, as a stand-in) makes the next level, which
    // the end of the run shows.
    ASSERT_EQ(fox.level, 1);
    float speedAtLevelOne = 0;
    playARun([&] {
        EXPECT_EQ(game->currentCharacterKey, bought);
        // Read before the experience is added, so it is surely the speed of level one.
        speedAtLevelOne = game->gamePlaySpeed;
        fox.addXP(fox.xpForNextLevel(), false);
        steps(60);
    });
    EXPECT_EQ(fox.level, 2);
    EXPECT_TRUE(levelUpShown) << "the level is shown at the end of the run";

    // The level's ability changes play: the world runs a tenth slower for this pilot.
    float speedAtLevelTwo = 0;
    playARun([&] { speedAtLevelTwo = game->gamePlaySpeed; });
    // Both speeds are read 180 steps into play, so the runs are compared at the same point. A
    // reading of 1.0 at level one asks for 0.9 here, within 0.0001.
    EXPECT_NEAR(speedAtLevelTwo, speedAtLevelOne * 0.9f, 1e-4f);
    // The third run, after the two that measured the speed; the achievement below needs it.
    playARun();

    // Three runs make an achievement; it is claimed once.
    const int ticketsBeforeClaim = EconomyController::playerGoldenTickets();
    click(find("/Menus/Play/FitoutTopButtons/Row/Trophies"));
    ASSERT_TRUE(stepUntil([this] { return showing("AchievementsPanel"); }, 300)) << showingText();
    steps(60);
    engine::SceneObject* claim = claimableTrophy();
    ASSERT_NE(claim, nullptr) << "an achievement to claim";
    click(*claim);
    steps(60);
    click(*claim);  // a second tap while it goes
    steps(240);
    const int claimed = EconomyController::playerGoldenTickets() - ticketsBeforeClaim;
    EXPECT_GT(claimed, 0);
    back(Hands::mouse);
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 600)) << showingText();
    // Totals after the claim; the next launch must show exactly these.
    const int tickets = EconomyController::playerGoldenTickets();
    const int coins = EconomyController::playerWallet();

    // The next launch, the same day: everything kept, nothing offered or paid again.
    relaunch();
    ASSERT_TRUE(game && game->hasBooted) << errors();
    steps(120);
    EXPECT_FALSE(showing("DailyRewardButtons")) << "one reward a day";
    EXPECT_TRUE(inHangar()) << showingText();
    EXPECT_EQ(game->currentCharacterKey, bought);
    // Looked up afresh: `fox` was taken before the relaunch.
    EXPECT_EQ(pilot(bought).level, 2);
    EXPECT_TRUE(EconomyController::itemIsPermanentlyUnlocked(won));
    EXPECT_TRUE(EconomyController::itemIsPermanentlyUnlocked(bought));
    EXPECT_FALSE(EconomyController::itemIsPermanentlyUnlocked(tried));
    EXPECT_EQ(EconomyController::playerGoldenTickets(), tickets);
    EXPECT_EQ(EconomyController::playerWallet(), coins);
    click(find("/Menus/Play/FitoutTopButtons/Row/Trophies"));
    ASSERT_TRUE(stepUntil([this] { return showing("AchievementsPanel"); }, 300)) << showingText();
    steps(60);
    EXPECT_EQ(claimableTrophy(), nullptr) << "nothing left to claim";
    // Clicks every claim button, whether or not it is interactable; the comma puts the 60 steps
    // inside the loop, after each click.
    for (AchievementListing* listing : trophies()) click(listing->claimButton->sceneObject()), steps(60);
    EXPECT_EQ(EconomyController::playerGoldenTickets(), tickets) << "claimed once, also after a new launch";

    // The next day: a new reward, claimed once.
    device.manualClock->advance(24 * 60 * 60);
    relaunch();
    ASSERT_TRUE(game && game->hasBooted) << errors();
    ASSERT_TRUE(stepUntil([this] { return showing("DailyRewardButtons"); }, 300)) << showingText();
    const int coinsBeforeSecondReward = EconomyController::playerWallet();
    engine::SceneObject& claimReward = find("/Menus/Screens/DailyRewardButtons/Card/Buttons/Claim");
    click(claimReward);
    // The second tap follows with no step in between, tighter than the double tap on the trophy.
    click(claimReward);
    steps(240);
    claimTheDailyReward();
    const int secondReward = EconomyController::playerWallet() - coinsBeforeSecondReward;
    EXPECT_GT(secondReward, 0);
    relaunch();
    steps(120);
    EXPECT_FALSE(showing("DailyRewardButtons"));
    // Another launch on the same day must leave the wallet where the claim left it.
    EXPECT_EQ(EconomyController::playerWallet(), coinsBeforeSecondReward + secondReward);
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

// While the cowpoke rides his desert its herds wheel the other way, harder and faster; another
// pilot puts the world's own turns back.
TEST_F(PilotJourneyTest, TheCowpokesDesertDrivesItsHerdsUntilAnotherPilotFlies) {
    claimTheDailyReward();
    const std::string own = game->currentCharacterKey;
    const char* const keys[] = {"MovementWaitThenTurn turnDegrees", "MovementWaitThenTurn speed",
                                "MovementOutThenBack speed"};
    std::vector<float> usual;
    // The usual values are read from the game, not written down, so retuning them does not break
    // the test. `usual` and `keys` share their index.
    for (const char* key : keys) usual.push_back(EnvironmentController::floatForKey(key));
    // If the flag were already set, finding it set under the cowpoke would prove nothing.
    ASSERT_FALSE(EnvironmentController::boolForKey("fleet turn left"));
    EconomyController::unlockItem("goodguy_cowpoke_gunn");  // earned over the desert

    openCarousel();
    ASSERT_TRUE(turnCarouselTo("goodguy_cowpoke_gunn")) << selection();
    click(find("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/PlayButton"));
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
    steps(60);
    EXPECT_EQ(TerrainMachine::instance()->currentTable, "western_terrain_table");
    EXPECT_EQ(shipInUse(), "ship_western");
    EXPECT_TRUE(EnvironmentController::boolForKey("fleet turn left"));
    for (std::size_t i = 0; i < usual.size(); ++i)
        EXPECT_GT(EnvironmentController::floatForKey(keys[i]), usual[i]) << keys[i];
    playARun();  // the herds fly so through a whole run

    openCarousel();
    ASSERT_TRUE(turnCarouselTo(own)) << selection();
    click(find("/Menus/Screens/CharacterSelectButtons/Bar/Buttons/PlayButton"));
    ASSERT_TRUE(stepUntil([this] { return inHangar(); }, 300)) << showingText();
    EXPECT_FALSE(EnvironmentController::boolForKey("fleet turn left"));
    // Exact equality on floats is intended: the old values must come back to the last bit, which
    // scaling up and down again might miss.
    for (std::size_t i = 0; i < usual.size(); ++i)
        EXPECT_EQ(EnvironmentController::floatForKey(keys[i]), usual[i]) << keys[i];
    EXPECT_EQ(world->caughtFailures(), 0) << errors();
}

}  // namespace
}  // namespace zorbly
