/*
 * Checks how achievements count, pay and persist, over a booted player model and without the
 * game's scenes. Each configuration line defines a group by its id, a scoring type and pairs of
 * target and tickets; notifications raise the progress, and claimReward() pays a reached level.
 * boot() can be called again within a test and then acts as a relaunch on the same device, so
 * values saved before it are read back after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyLaunch.hpp"
#include "economy/player/EconomyNeighbours.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/leaderboards/LeaderboardController.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/segments/SegmentController.hpp"
#include "ui/GameLink.hpp"
#include "world/enemies/EnemyBossController.hpp"
#include "world/enemies/EnemyController.hpp"
#include "world/enemies/EnemyInfoController.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// The achievements over a booted player model, launched again on the same device at will.
class AchievementControllerTest : public testing::EconomyLaunch {
protected:
    // The order is fixed: the launch gives the world, bootstrap() comes before the lines, and
    // InitializeAchievements() runs once the lines have defined the groups it starts up.
    AchievementController& boot(const std::vector<std::string>& lines,
                                const std::function<void()>& beforeStart = {}) {
        launch();
        // Runs when the launch is done but no achievement controller exists yet: the place for a
        // saved value or an outside service that the controller must find at its start.
        if (beforeStart) beforeStart();
        registry = &device->world().createObject("Enemies").addComponent<EnemyInfoController>();
        // Three entries but two kinds: the repeated drone and the capital B let the tests show
        // that kinds are counted without regard to repeats or case.
        registry->allEnemyIDs = {"drone", "Bomber", "drone"};
        achievements = &device->world().createObject("Goals").addComponent<AchievementController>();
        achievements->bootstrap();
        for (const std::string& line : lines) CommandDispatch::execute(line);
        achievements->InitializeAchievements();
        auto& listener = device->world().createObject("Listener");
        // Added after the groups have started, so only unlocks announced from here on are
        // recorded. `unlocked` is not emptied by a second boot() and would go on growing across
        // launches.
        Tarnwick::NotificationServer::instance().addObserver(
            engine::Ref<engine::Object>(&listener), "AchievementUnlockedNotification",
            [this](const engine::Value& id) { unlocked.push_back(id.asText()); });
        return *achievements;
    }
    void post(const char* name, const engine::Value& value = {}) {
        Tarnwick::NotificationServer::instance().postNotification(name, value);
    }
    // The id must belong to a defined group, as the group found is used without a check.
    int progressOf(const char* id) { return achievements->group(id)->progress(); }

    // After the type come pairs of target and tickets: the kills group pays 5 at 2 kills and 10 at
    // 4. The target 0 of the kinds group stands for every kind in the registry, which makes it 2
    // here.
    const std::vector<std::string> ladder = {
        "achievement\tkills\tenemieskilled\t2\t5\t4\t10", "achievement\tbosses\tbosseskilled\t1\t3",
        "achievement\tkinds\teveryenemykind\t0\t20", "achievement\tthings\tuniqueitems\t3\t4",
        "achievement\ttickets\tgoldenticketsearned\t10\t1"};
    // The world owns both components. Each boot() makes new ones and points these at them, so a
    // pointer or reference kept from before a second boot() must not be used.
    EnemyInfoController* registry = nullptr;
    AchievementController* achievements = nullptr;
    std::vector<std::string> unlocked;
};

TEST_F(AchievementControllerTest, LevelsAreReachedOnceClaimedOnceAndKeptAcrossLaunches) {
    boot(ladder);
    const int ticketsBefore = E::playerGoldenTickets();
    // Three kills pass the first target, 2, but not the second, 4, so exactly one unlock is
    // announced.
    for (int kill = 0; kill < 3; ++kill) post("EnemyWithIDDiedNotification", "drone");
    EXPECT_EQ(progressOf("kills"), 3);
    EXPECT_EQ(unlocked, std::vector<std::string>{"kills"});  // the first level only
    EXPECT_EQ(achievements->group("kills")->shownTarget(), 2) << "the level its waiting reward pays for";
    EXPECT_EQ(achievements->claimReward("kills"), 5);
    EXPECT_EQ(achievements->group("kills")->shownTarget(), 4) << "claimed: the next to reach";
    EXPECT_EQ(achievements->claimReward("kills"), 0);
    EXPECT_EQ(E::playerGoldenTickets(), ticketsBefore + 5);
    // The fourth kill reaches the second level. The first is already paid, so only the 10 of the
    // second wait and not 15.
    post("EnemyWithIDDiedNotification", "drone");
    EXPECT_EQ(achievements->group("kills")->ticketsToClaim(), 10);
    E::save();  // as the end of every run does

    boot(ladder);
    EXPECT_EQ(progressOf("kills"), 4);
    EXPECT_EQ(achievements->group("kills")->claimedLevels(), 1);
    // The id is matched without regard to case: this claims the group defined as "kills".
    EXPECT_EQ(achievements->claimReward("KILLS"), 10);
    EXPECT_TRUE(achievements->group("kills")->isComplete());
    // Counts levels and not groups: both claims were made in the one kills group.
    EXPECT_EQ(AchievementController::numberOfAchievementsClaimed(), 2);
    EXPECT_EQ(E::playerGoldenTickets(), ticketsBefore + 15);
}

TEST_F(AchievementControllerTest, BossesCountByTheirKillNotByTheirAnnouncements) {
    boot(ladder);
    engine::SceneObject& bossObject = device->world().createObject("Boss");
    // What marks a boss is the EnemyBossController on the same object. The drone has none, so the
    // same notification about it leaves the bosses group at 0.
    EnemyController& boss = bossObject.addComponent<EnemyController>();
    bossObject.addComponent<EnemyBossController>();
    EnemyController& drone = device->world().createObject("Drone").addComponent<EnemyController>();
    post("BossDidDieNotification");  // a kill announces twice and a cull once: neither is the kill
    post("EnemyDidDieNotification", &drone);
    EXPECT_EQ(progressOf("bosses"), 0);
    post("EnemyDidDieNotification", &boss);
    EXPECT_EQ(progressOf("bosses"), 1);
}

TEST_F(AchievementControllerTest, UniqueItemsAndEveryKindCountDistinctIdsOnly) {
    boot(ladder);
    // The answer tells whether the id was new, and case does not make it so: "Drone" counts and
    // "drone" after it does not.
    EXPECT_TRUE(achievements->CountUniqueItem("Drone"));
    EXPECT_FALSE(achievements->CountUniqueItem("drone"));
    EXPECT_TRUE(achievements->CountUniqueItem("wingcat_blue"));
    // Both ids are things, but wingcat_blue is not in the enemy registry, so the kinds group has
    // moved by one only.
    EXPECT_EQ(progressOf("things"), 2);
    EXPECT_EQ(progressOf("kinds"), 1);
    EXPECT_EQ(achievements->group("kinds")->nextTarget(), 2);  // drone and bomber; repeats are one kind
    EXPECT_TRUE(
        gamelink::call("AchievementController", "CountUniqueItem", "bomber"));  // as the boosts call it
    EXPECT_TRUE(achievements->group("kinds")->hasRewardToClaim());
    // Stored in lower case, sorted and joined by commas, whatever the order or spelling in which
    // the ids came.
    EXPECT_EQ(E::playerStringForKey(AchievementController::countedItemsKey), "bomber,drone,wingcat_blue");
    E::save();

    // Three ids were saved, so the things group has to stay at 3 when one of them is offered
    // again.
    boot(ladder);  // the counted set survives, so a kind met before is not new
    EXPECT_FALSE(achievements->CountUniqueItem("bomber"));
    EXPECT_EQ(progressOf("things"), 3);
}

TEST_F(AchievementControllerTest, TicketsCountByTheirAmountAndOtherTypesIgnoreThem) {
    boot(ladder);
    // The value posted is the number of tickets: 7 and 4 make 11, where counting the posts would
    // make 2.
    post("IncrementGoldenTicketAchievemnt", 7);
    post("IncrementGoldenTicketAchievemnt", 4);
    EXPECT_EQ(progressOf("tickets"), 11);
    EXPECT_EQ(progressOf("kills"), 0);
}

TEST_F(AchievementControllerTest, BadLinesFailAloneAndResetAllClearsEverything) {
    // Of five lines two hold: the first has an unknown type, the second no levels, and the fourth
    // repeats an id. The second leaves nothing behind, so the third can still define "kills"; the
    // fifth gives its type as a number.
    boot({"achievement\tx\tnosuchtype\t1\t1", "achievement\tkills\tenemieskilled",
          "achievement\tkills\tenemieskilled\t1\t1", "achievement\tkills\trunsplayed\t1\t1",
          "achievement\tmissions\t11\t1\t2"});
    ASSERT_EQ(achievements->achievementGroups.size(), 2u);
    EXPECT_EQ(achievements->group("kills")->scoringType, AchievementScoringType::EnemiesKilled);
    EXPECT_EQ(achievements->group("missions")->scoringType, AchievementScoringType::DailyMissionsCompleted);
    // Gives the reset something to clear: a kill, a counted item and a claimed level.
    post("EnemyWithIDDiedNotification", "drone");
    achievements->CountUniqueItem("drone");
    achievements->claimReward("kills");
    achievements->ResetAll();
    EXPECT_EQ(progressOf("kills"), 0);
    EXPECT_TRUE(achievements->countedItems().empty());
    EXPECT_EQ(E::playerStringForKey(AchievementController::countedItemsKey), "");
    EXPECT_EQ(AchievementController::numberOfAchievementsClaimed(), 0);
    // The stored text is the progress and then the claimed levels. A reset writes zeros for both
    // and does not drop the key.
    EXPECT_EQ(E::playerStringForKey("kills"), "0,0");
}

TEST_F(AchievementControllerTest, TheSegmentsAndTheCloudPushAskThroughTheirHooks) {
    boot(ladder);
    // Two kills are the first target of the group, so the claim below pays one level, and that one
    // is what the segments must report.
    post("EnemyWithIDDiedNotification", "drone");
    post("EnemyWithIDDiedNotification", "drone");
    achievements->claimReward("kills");
    EXPECT_EQ(SegmentController::pastActivityAnswers().numberOfAchievementsClaimed(), 1);
    // The ids come back in the order of the configuration lines.
    EXPECT_EQ(EconomyNeighbours::current().achievementGroupIds(),
              (std::vector<std::string>{"kills", "bosses", "kinds", "things", "tickets"}));
    EXPECT_EQ(EconomyNeighbours::current().achievementGroupCount(), 5U);
}

TEST_F(AchievementControllerTest, TheOnlineServiceOnlyEverRaisesTheProgressKeptHere) {
    auto service = std::make_shared<fakes::FakeGameService>();
    // Each entry is an id, a percentage and whether the service holds it as completed. The last
    // one names a group that is not defined here and must do no harm.
    service->achievements = {
        {"kills", 50, false}, {"bosses", 10, true}, {"things", 0, false}, {"nosuch", 90, true}};
    boot(ladder, [&] {
        // Set once the launch is done and before the achievements start, with sign-in finished, so
        // that the controller finds a service it can ask.
        OutsideServices::current().gameService = service;
        EnvironmentController::addEnvironmentValueForKey("google", "marketplaceForLinking");
        LeaderboardController::instance().bootstrap();
        step(4);  // signed in
        ASSERT_TRUE(LeaderboardController::instance().leaderboardsAreAvailable());
        // Progress 2 with nothing claimed. The service reports 0 for this group, and the lower
        // figure must not replace it.
        E::setPlayerStringForKey("things", "2,0");
    });
    // Gives the service's answer a few frames to arrive and be merged.
    step(3);
    EXPECT_EQ(progressOf("kills"), 2);  // half of the top target, 4
    // Completed outweighs the percentage: 10 percent of a target of 1 would not give a whole boss,
    // yet the group counts as reached.
    EXPECT_EQ(progressOf("bosses"), 1);
    EXPECT_EQ(progressOf("things"), 2);
}

TEST_F(AchievementControllerTest, AStoredProgressThatIsNotOursReadsAsNone) {
    // This first launch only plants the text in the save; boot() then launches again and has to
    // read it. Neither part is a number, so both progress and claims fall back to 0.
    launch();
    E::setPlayerStringForKey("kills", "lots,of,nonsense");
    E::save();
    boot(ladder);
    EXPECT_EQ(progressOf("kills"), 0);
    EXPECT_EQ(achievements->group("kills")->claimedLevels(), 0);
}

}  // namespace
}  // namespace zorbly
