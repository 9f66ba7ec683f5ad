/*
 * Plays the booted game on a simulated device and checks that rewards are paid once and stay paid.
 * Launch loads the boot scene over the fixture's device and save, so what one launch stores is
 * what the next one finds; SetUp uses this to put the tutorial behind every test. A test acts
 * through notifications, controllers and button clicks, then steps the world a number of frames
 * before it looks, because panels and bursts need time to move. Wallet and ticket checks compare
 * with a balance read earlier in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "characters/AbilityType.hpp"
#include "characters/CharacterMeta.hpp"
#include "characters/LevelUpPanel.hpp"
#include "characters/SecretCharacterUnlocker.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/bursts/BonusCoinExploder.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "goals/achievements/AchievementsPanel.hpp"
#include "goals/rewards/DailyRewardCalendar.hpp"
#include "player/pickups/PowerupController.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// The shipped game, launched again and again on one device: the daily reward, the trophies and
/// the pilot's level as a player meets them in the hangar and at the end of a run.
class GoalsSceneTest : public ::testing::Test {
protected:
    // One run of the game from boot until the object leaves its scope. Launches that follow each
    // other on the same save sit in blocks of their own, so that one is gone before the next
    // starts.
    struct Launch {
        testing_support::LoggedWorld logged;
        // Bound to a member of `logged`, so `logged` has to stay declared above it: members are
        // initialised in the order of their declaration.
        engine::World& world = logged.world();
        GameController* game = nullptr;

        // The loaders and the save go in before the scene is loaded, so that what boots with the
        // scene finds its assets and reads this test's save.
        Launch(const engine::Platform& device, const std::shared_ptr<PlayerStore>& save) : logged(device) {
            world.setPlaying(true);
            engine::addRenderLoaders(world.content());
            engine::addAudioLoaders(world.content());
            PlayerStore::install(save);
            world.loadScene("scenes/boot");
            // The controller is looked up again after each step, since there is none before the
            // scene is up. The loop gives up after 2500 frames and leaves `game` null or not
            // booted, which is why the tests assert hasBooted before anything else.
            for (int frame = 0; frame < 2500 && !(game && game->hasBooted); ++frame) {
                world.step();
                game = world.findObjectOfType<GameController>();
            }
            steps(180);  // the hangar comes up
        }
        void steps(int frames) {
            for (int i = 0; i < frames; ++i) world.step();
        }
        // Joins the logged errors and then the exceptions, one to a line, so the order is by kind
        // and not by time. An empty string means that neither was logged, and a failed check
        // prints the text itself.
        std::string errors() const {
            std::string out;
            for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
                for (const std::string& line : logged.texts(kind)) out += line + "\n";
            return out;
        }
        // The name has to be one the PanelHelper knows, as the panel found is used without a
        // check. It need not be showing: the level-up test fetches its panel while that is still
        // coming in.
        engine::SceneObject& panel(std::string_view name) {
            return PanelHelper::instance()->panelWithName(name)->sceneObject();
        }
        bool showing(std::string_view name) { return PanelHelper::instance()->panelIsShowing(name); }
        // The claim button is reached through the calendar component on DailyRewardButtons. The
        // day and amount labels are read from another component of the same type, on
        // DailyRewardPanel.
        engine::ui::Button& dailyClaim() {
            return *panel("DailyRewardButtons").getComponent<DailyRewardCalendar>()->claimButton;
        }
        // Looks among the rows the trophies screen has active, so the screen must have been opened
        // first. Gives null if no row has the id; the row still belongs to the panel.
        AchievementListing* listing(std::string_view id) {
            for (auto& row : panel("AchievementsPanel").getComponent<AchievementsPanel>()->activeListings)
                if (row->groupID == id) return row.get();
            return nullptr;
        }
        AchievementController& achievements() { return *AchievementController::ifPresent(); }
        /// A burst is under way and a picture on the screen shows it: a shown overlay that holds
        /// what the burst's camera draws.
        bool burstInSight() {
            // With no exploder, or one without a texture to draw into, nothing can be seen and the
            // answer is false. Otherwise one picture has to pass all three checks: active, showing
            // the burst's own texture, and more than half opaque through its canvas groups.
            const BonusCoinExploder* exploder = BonusCoinExploder::instance();
            if (!exploder || !exploder->displayTexture) return false;
            std::vector<engine::ui::RawImage*> pictures;
            world.findObjectsOfType(pictures);
            return std::any_of(
                pictures.begin(), pictures.end(), [exploder](const engine::ui::RawImage* picture) {
                    // The cast brings the burst's texture to the base type that the picture holds,
                    // so the comparison asks whether both are the same object.
                    return picture->isActiveAndEnabled() &&
                           picture->texture.get() ==
                               static_cast<const engine::TextureSource*>(exploder->displayTexture.get()) &&
                           engine::ui::CanvasGroup::alphaAt(picture->sceneObject()) > 0.5f;
                });
        }
    };

    /// The first launch plays the tutorial; every later one opens in the hangar.
    void SetUp() override {
        // This launch ends with SetUp, and only what it left in `save` and `device` goes on to the
        // test. The notification takes the place of playing the tutorial through.
        Launch first(device, save);
        ASSERT_TRUE(first.game && first.game->hasBooted) << first.errors();
        Tarnwick::NotificationServer::instance().postNotification("TutorialDidCompleteNotification");
    }

    // Shared by the launches of one test, and its manual clock moves only when a test advances it.
    // A test can therefore relaunch on the same day or on a later one.
    engine::Platform device = engine::Platform::forTests();
    // Outlives each Launch, as the fixture holds it too. Google Test builds a new fixture for each
    // test, so no test sees another's save.
    std::shared_ptr<MapPlayerStore> save = std::make_shared<MapPlayerStore>();
};

// Three launches share one save: the first claims, the second finds the claim still standing on
// the same day, and the third finds day 2 open after the clock has moved.
TEST_F(GoalsSceneTest, TheDailyRewardIsClaimedOnceADayAndTheClaimOutlivesTheLaunch) {
    {
        Launch hangar(device, save);
        ASSERT_TRUE(hangar.game->hasBooted) << hangar.errors();
        MenuController::instance()->showDailyRewards();
        hangar.steps(60);
        ASSERT_TRUE(hangar.showing("DailyRewardPanel"));
        EXPECT_TRUE(hangar.dailyClaim().interactable);
        const auto& week = *hangar.panel("DailyRewardPanel").getComponent<DailyRewardCalendar>();
        EXPECT_EQ(week.dayLabels[0]->text, "Day 1");
        EXPECT_EQ(week.amountLabels[0]->text, "100");
        EXPECT_EQ(week.amountLabels[6]->text, "?");  // day 7 is a mystery
        // A coin before each amount of coins says what it counts; the mystery has none.
        ASSERT_EQ(week.amountIcons.size(), week.amountLabels.size());
        // The index runs from 0 while the labels count from 1: indexes 0 to 5 are days 1 to 6 and
        // show a coin, index 6 is day 7 and shows none.
        for (std::size_t day = 0; day < week.amountIcons.size(); ++day)
            EXPECT_EQ(week.amountIcons[day]->sceneObject().isActiveInHierarchy(), day < 6)
                << "day " << day + 1;
        // Read before the click, so the check is on the 100 coins gained and not on what the save
        // held at the start.
        const int wallet = E::playerWallet();
        hangar.dailyClaim().click();
        hangar.steps(240);
        EXPECT_EQ(E::playerWallet(), wallet + 100);  // day 1
        MenuController::instance()->showDailyRewards();
        hangar.steps(60);
        EXPECT_FALSE(hangar.dailyClaim().interactable);
        hangar.dailyClaim().click();  // the button's list runs even so: nothing more is paid
        hangar.steps(60);
        EXPECT_EQ(E::playerWallet(), wallet + 100);
        EXPECT_TRUE(hangar.showing("DailyRewardPanel"));
        EXPECT_EQ(hangar.errors(), "");
    }
    {
        // Nothing has moved the clock, so a claim that had lived only in memory would show here as
        // a reward available again. The day stays 1 after its claim and does not run ahead to 2.
        Launch sameDay(device, save);
        EXPECT_FALSE(E::dailyRewardAvailable());
        EXPECT_EQ(DailyRewardCalendar::todaysDay(), 1);
    }
    // 24 * 3600 is 86400 seconds, exactly one day. It passes while no launch is alive, so the next
    // one has to work out the new day from the save and the clock at its start.
    device.manualClock->advance(24 * 3600);
    Launch nextDay(device, save);
    EXPECT_TRUE(E::dailyRewardAvailable());
    EXPECT_EQ(DailyRewardCalendar::todaysDay(), 2);
}

// The panel is never asked for here: it has to have opened by itself during the frames that Launch
// steps.
TEST_F(GoalsSceneTest, TheCalendarOpensByItselfOnceAndItsBackButtonLeavesItForTheHangar) {
    Launch hangar(device, save);
    ASSERT_TRUE(hangar.game->hasBooted) << hangar.errors();
    ASSERT_TRUE(hangar.showing("DailyRewardPanel"));  // a reward is due
    // Putting the reward off closes the calendar without claiming, so the reward has to be
    // available still when the hangar is back.
    hangar.panel("DailyRewardButtons").getComponent<DailyRewardCalendar>()->putOff();
    hangar.steps(120);
    EXPECT_FALSE(hangar.showing("DailyRewardPanel"));
    EXPECT_TRUE(hangar.showing("FitoutTopButtons"));
    EXPECT_TRUE(E::dailyRewardAvailable());  // still there, behind the hangar's button
    EXPECT_EQ(hangar.errors(), "");
}

TEST_F(GoalsSceneTest, AnAchievementIsReachedInPlayAndClaimedOnceOnTheTrophiesScreen) {
    // Declared outside the block because the second launch compares its balance with the one read
    // before the claim.
    int tickets = 0;
    {
        Launch hangar(device, save);
        ASSERT_TRUE(hangar.game->hasBooted) << hangar.errors();
        ASSERT_TRUE(hangar.achievements().group("sharpshooter"));
        // Each post counts as one kill, so the group stands at 25. That is enough for its first
        // level, which is the only one claimed below.
        for (int kill = 0; kill < 25; ++kill)
            Tarnwick::NotificationServer::instance().postNotification("EnemyWithIDDiedNotification", "drone");
        MenuController::instance()->showAchievements();
        hangar.steps(60);
        ASSERT_TRUE(hangar.showing("AchievementsPanel"));
        // The row is used again after the claim, so this relies on the panel keeping the same row
        // while the burst flies.
        AchievementListing* row = hangar.listing("sharpshooter");
        ASSERT_TRUE(row && row->claimButton);
        EXPECT_TRUE(row->claimButton->interactable);
        tickets = E::playerGoldenTickets();
        row->claimButton->click();
        // The second click comes before a single frame has passed, while the first claim is still
        // under way. The balance must rise by 3 and not by 6.
        row->claimButton->click();
        // Short enough to catch the burst in the air; the longer wait below then lets it land
        // before the balance is read.
        hangar.steps(20);
        EXPECT_TRUE(hangar.burstInSight()) << "the tickets won fly over the trophies to their counter";
        hangar.steps(180);  // the ticket burst flies for about 2.9 s
        EXPECT_EQ(E::playerGoldenTickets(), tickets + 3);
        EXPECT_FALSE(row->claimButton->interactable);
        EXPECT_FALSE(AchievementsPanel::showingRewards());  // the claim saved itself
        EXPECT_EQ(hangar.errors(), "");
    }
    Launch again(device, save);
    // Progress and claims are stored apart: the 25 kills are all still there, and one level is
    // marked as paid. A new claim therefore has nothing to give and returns 0.
    const AchievementGroup* group = again.achievements().group("sharpshooter");
    EXPECT_EQ(group->progress(), 25);
    EXPECT_EQ(group->claimedLevels(), 1);
    EXPECT_EQ(again.achievements().claimReward("sharpshooter"), 0);
    EXPECT_EQ(E::playerGoldenTickets(), tickets + 3);
}

TEST_F(GoalsSceneTest, APilotLevelsUpGainsItsAbilityAndTheLevelUpPanelLeadsOn) {
    Launch hangar(device, save);
    ASSERT_TRUE(hangar.game->hasBooted) << hangar.errors();
    VerticalProgressionController* progression = VerticalProgressionController::instance();
    ASSERT_TRUE(progression);
    // Set before currentPilot() is asked, so that the XP goes to this pilot and the ability
    // expected below is this pilot's.
    hangar.game->currentCharacterKey = "goodguy_cat_zorbly";
    CharacterMeta* pilot = progression->currentPilot();
    ASSERT_TRUE(pilot);
    EXPECT_FALSE(progression->isAbilityActive(AbilityType::FastChargingMissiles));
    // Exactly the XP asked for and not a point more, so reaching the mark has to be enough for
    // level 2.
    pilot->addXP(pilot->xpForNextLevel(), false);
    hangar.steps(60);
    EXPECT_EQ(pilot->level, 2);
    // The flag stays up until the level-up panel has been closed; the last checks of this test see
    // it cleared.
    EXPECT_TRUE(progression->shouldLevelUp);
    EXPECT_TRUE(progression->isAbilityActive(AbilityType::FastChargingMissiles));

    hangar.game->showPanelWithName(LevelUpPanel::panelName, 0.1f);
    LevelUpPanel& panel = *hangar.panel(LevelUpPanel::panelName).getComponent<LevelUpPanel>();
    // Called before a frame has passed since the panel was asked for. If it were obeyed, the panel
    // would not be in place 90 frames later.
    panel.close();  // not in yet: nothing happens
    hangar.steps(90);
    ASSERT_TRUE(panel.hasMovedIn());
    EXPECT_EQ(panel.levelLabel->text, "Your pilot is now level 2!");
    EXPECT_EQ(panel.abilityLabel->text, "Missiles charge 25% faster");
    // The same call counts now that the panel is in: it takes the panel away, clears shouldLevelUp
    // and brings up the mystery box banner.
    panel.close();
    hangar.steps(90);
    EXPECT_FALSE(hangar.showing(LevelUpPanel::panelName));
    EXPECT_FALSE(progression->shouldLevelUp);
    EXPECT_TRUE(hangar.showing("MysteryBoxBanner"));
    EXPECT_EQ(hangar.errors(), "");
}

TEST_F(GoalsSceneTest, SecretPilotsAreGivenAtTheHangarFromAPendingUnlockOrTheirCollectables) {
    Launch hangar(device, save);
    ASSERT_TRUE(hangar.game->hasBooted) << hangar.errors();
    ASSERT_FALSE(E::itemIsUnlocked("goodguy_piggy"));
    // The pending pilot waits in the save under this key. It survives the first visit to the
    // hangar, which the daily reward takes, and is spent on the second.
    E::setPlayerStringForKey(SecretCharacterUnlocker::pendingKey, "goodguy_piggy");
    MenuController::instance()->runFitOut();
    hangar.steps(90);
    EXPECT_FALSE(E::itemIsUnlocked("goodguy_piggy"));  // the due daily reward has the screen
    // Puts the daily reward out of the way without its panel, so that the same runFitOut() call
    // now gets as far as the pending pilot.
    E::dailyRewardDidActivate();
    MenuController::instance()->runFitOut();
    hangar.steps(90);
    EXPECT_TRUE(E::itemIsUnlocked("goodguy_piggy"));
    EXPECT_EQ(E::playerStringForKey(SecretCharacterUnlocker::pendingKey), "");
    EXPECT_TRUE(hangar.showing("SecretUnlockBanner"));
    EXPECT_TRUE(hangar.showing("CharacterSelectButtons"));

    // A pilot that is owned already, or no pilot at all, is dropped without a screen.
    E::setPlayerStringForKey(SecretCharacterUnlocker::pendingKey, "no_such_pilot");
    // Asking is not free of effects: a pending id that cannot be given is wiped from the save as
    // it is read, so it is not met again at each visit.
    EXPECT_EQ(SecretCharacterUnlocker::instance()->dueSecretCharacter(), std::nullopt);
    EXPECT_EQ(E::playerStringForKey(SecretCharacterUnlocker::pendingKey), "");

    // Collectables: the counter under the key reaches the configured count.
    E::lockItem("goodguy_piggy");
    CollectableMeta meta;
    meta.stopCollectingUnlock = "goodguy_piggy";
    meta.counterKey = "piggy_coins_collected";
    // Filed under a terrain table's id, with the pilot to unlock and the save key of the counter.
    // The two checks below sit either side of the limit: 9 is not enough, 10 is.
    PowerupController::instance()->collectables["plain_terrain_table"] = meta;
    E::setPlayerIntForKey("piggy_coins_collected", 9);
    EXPECT_EQ(SecretCharacterUnlocker::instance()->dueSecretCharacter(), std::nullopt);
    E::setPlayerIntForKey("piggy_coins_collected", 10);
    EXPECT_EQ(SecretCharacterUnlocker::instance()->dueSecretCharacter(), "goodguy_piggy");
    EXPECT_EQ(hangar.errors(), "");
}

// The first half claims the mystery through the calendar and gets the pilot. The second half asks
// for the same pilot again, now owned, and gets 500 coins in its place.
TEST_F(GoalsSceneTest, AMysteryDailyRewardGivesItsPilotOrItsCoinsOnceThePilotIsOwned) {
    Launch hangar(device, save);
    ASSERT_TRUE(hangar.game->hasBooted) << hangar.errors();
    E::setPlayerIntForKey("dailyRewardsUnlocked", 7);  // day 7 names the piggy
    MenuController::instance()->showDailyRewards();
    hangar.steps(60);
    hangar.dailyClaim().click();
    hangar.steps(90);
    EXPECT_TRUE(E::itemIsUnlocked("goodguy_piggy"));
    EXPECT_TRUE(hangar.showing("SecretUnlockBanner"));

    // Read after the pilot was given, so the difference below holds only what the second call
    // pays.
    const int wallet = E::playerWallet();
    auto* mystery = hangar.world.findObjectOfType<DailyRewardMysteryController>();
    // Called directly because the day's claim has been used up: the calendar's button would not
    // pay a second time.
    mystery->unlockMystery("goodguy_piggy");
    hangar.steps(30);
    EXPECT_EQ(E::playerWallet(), wallet + 500);
    EXPECT_TRUE(hangar.showing("FreeGiftMoney"));
    EXPECT_EQ(hangar.errors(), "");
}

}  // namespace
}  // namespace zorbly
