/*
 * Follows a player's segment flags and counters from boot, through play, to the one
 * comma-separated string kept in the player store under "segc". Most calls are static and act on
 * the controller that boot() created, so boot() comes first; only state that the boot itself has
 * to read is written before it. Score tiers arrive as tab-separated commands and can be replaced
 * by remote settings, which the fixture supplies through a fake.
 */
#include "services/segments/SegmentController.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/fakes/FakeServices.hpp"
#include "services/outside/OutsideServices.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

/// A booted segment controller for a new player, with the two lower score tiers configured.
class SegmentControllerTest : public testing_support::WorldFixture {
protected:
    SegmentControllerTest() { OutsideServices::current().remoteSettings = remote; }

    // Also registers the tier command, which configureTiers() sends by name. Call this before
    // configureTiers().
    SegmentController& boot() {
        auto& segments = world().createObject("Segments").addComponent<SegmentController>();
        segments.bootstrap();
        CommandDispatch::dispatcher().registerFunction("setScoreSegmentTiers",
                                                       SegmentController::setScoreSegmentTiers);
        return segments;
    }
    void configureTiers() {
        CommandDispatch::execute("setScoreSegmentTiers\tsegmentScoreLowerTier\t0-1500");
        CommandDispatch::execute("setScoreSegmentTiers\tsegmentScoreMediumTier\t1500-5000");
    }
    // A key that was never saved and one saved as empty both read as "" here.
    std::string saved() const { return PlayerStore::current().stringForKey("segc").value_or(""); }

    std::shared_ptr<fakes::FakeRemoteSettings> remote = std::make_shared<fakes::FakeRemoteSettings>();
};

TEST_F(SegmentControllerTest, ANewPlayersFirstSaveCountsOneBootAndFlagsAreBits) {
    boot();
    SegmentController::save();
    // The fields go by position: the flags first, then the boot count, which the one bootstrap has
    // raised to 1.
    EXPECT_EQ(saved(), "0,1,0,0,0,0,0,0,0,0,0,0,0,0");
    SegmentController::setPlayerInSegment(PlayerSegment::buyer);
    SegmentController::setPlayerInSegment(PlayerSegment::doublerBuyer);
    SegmentController::setPlayerInSegment(PlayerSegment::unknown);
    SegmentController::watchedContinueAd();
    // 513 is 512 + 1, one bit for each of the two segments set, while unknown adds no bit and
    // never reads as set. The third field counts the continue ad. The stored string has changed
    // without another call to save().
    EXPECT_EQ(saved(), "513,1,1,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::doublerBuyer));
    EXPECT_FALSE(SegmentController::isPlayerInSegment(PlayerSegment::unknown));
}

TEST_F(SegmentControllerTest, TheStateSurvivesALaunchAndACorruptElementReadsAsZero) {
    // Written before boot(), which loads it. The boot count goes from 4 to 5 because this boot
    // counts too, "x" reads as 0 without shifting the 2 behind it, and fields missing from the
    // short string, such as the high score, also read as 0.
    PlayerStore::current().setStringForKey("segc", "513,4,x,2");
    SegmentController& segments = boot();
    EXPECT_EQ(segments.stateFlags, 513u);
    EXPECT_EQ(segments.bootCount, 5);
    EXPECT_EQ(segments.continueAdsWatched, 0);
    EXPECT_EQ(segments.earnCoinsAdsWatched, 2);
    EXPECT_EQ(segments.highscore, 0);
}

TEST_F(SegmentControllerTest, ScoreTiersExcludeTheirLowerBound) {
    boot();
    configureTiers();
    struct Case {
        int score;
        bool low, medium;
    };
    // The tiers are 0-1500 and 1500-5000. 1500 falls in the lower one because an upper bound is
    // included, 1501 is the first medium score, and 0 is in neither. The order matters too: 1501
    // has to clear the low flag left by 1500, and 0 has to clear the medium one.
    for (const Case c : {Case{1500, true, false}, Case{1501, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.score);
        SegmentController::achievedNewHighscore(c.score);
        EXPECT_EQ(SegmentController::isPlayerInSegment(PlayerSegment::lowScore), c.low);
        EXPECT_EQ(SegmentController::isPlayerInSegment(PlayerSegment::mediumScore), c.medium);
    }
    // "lots" is not a range, so no third tier is added and the two good ones stay.
    CommandDispatch::execute("setScoreSegmentTiers\tsegmentScoreHigherTier\tlots");
    EXPECT_EQ(SegmentController::instance()->scoreTiers.size(), 2u);
}

TEST_F(SegmentControllerTest, ARemoteRangeTakesEffectAtTheNextBestScore) {
    boot();
    configureTiers();
    SegmentController::achievedNewHighscore(1800);
    // The remote key is all lower case, unlike the name used in the command. 1800 lies inside
    // 1500-5000 but below 2000, so the flag survives the refresh and drops only when the same
    // score is reported again.
    remote->values["segmentscoremediumtier"] = "2000-6000";
    remote->refresh();
    step();
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::mediumScore));
    SegmentController::achievedNewHighscore(1800);
    EXPECT_FALSE(SegmentController::isPlayerInSegment(PlayerSegment::mediumScore));
}

TEST_F(SegmentControllerTest, TheTenthClaimMakesAnAchievementHunter) {
    EnvironmentController::addEnvironmentValueForKey("10", "achievementHunterRequiredAchievementClaims");
    boot();
    for (int claim = 1; claim <= 10; ++claim) {
        // Checked before each claim, so it covers 0 to 9 claims made. The tenth claim is the one
        // that reaches the threshold.
        EXPECT_FALSE(SegmentController::isPlayerInSegment(PlayerSegment::achievementHunter)) << claim;
        SegmentController::achievementWasClaimed();
    }
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::achievementHunter));
}

TEST_F(SegmentControllerTest, ThePastActivityCheckRunsOnceAndNeedsAThreshold) {
    // Has to be in place before boot(), because the bootstrap makes the check and asks these
    // functions. The stored unlock below is read in the same pass and yields both buyer flags.
    SegmentController::setPastActivity({.hasPlayedDailyMission = [] { return true; },
                                        .completedDailyMissionCount = [] { return 4; },
                                        .numberOfAchievementsClaimed = [] { return 0; }});
    PlayerStore::current().setStringForKey("goodguy_piggyunlocked", "YES");
    SegmentController& segments = boot();
    EXPECT_FALSE(SegmentController::isPlayerInSegment(PlayerSegment::achievementHunter))
        << "no threshold is configured yet at this point of the boot";
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::dailyMissionsPlayer));
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::doublerBuyer));
    EXPECT_TRUE(SegmentController::isPlayerInSegment(PlayerSegment::buyer));
    EXPECT_EQ(segments.dailyMissionsCompleted, 4);
    // The mark left in the store records that the check has been made for this player.
    EXPECT_TRUE(PlayerStore::current().boolForKey("CheckedForPastSegmentActivity"));
}

}  // namespace
}  // namespace zorbly
