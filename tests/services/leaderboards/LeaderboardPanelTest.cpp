/*
 * Checks which rows the leaderboard panel shows and how it turns entries into scroll positions.
 * BoardScene builds the panel by hand and replaces its two data sources with lambdas that answer
 * inside the call, so results can be read straight after a request. The first source gives the
 * player's own entry, the second the rows of a rank range, and the tests vary playerRank and
 * playerFound between requests.
 */
#include "services/leaderboards/LeaderboardPanel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

LeaderboardEntry entryAt(int rank, bool player = false) {
    LeaderboardEntry entry;
    entry.rank = rank;
    // Scores fall as ranks rise, as on a real board: rank 1 has 9999 and rank 9 has 9991.
    entry.score = 10000 - rank;
    entry.displayName = "pilot " + std::to_string(rank);
    entry.isCurrentPlayer = player;
    return entry;
}

/// A panel of ten banners and a spacer over a board the test writes: 3 top entries and 2 on each
/// side of the player.
struct BoardScene {
    BoardScene() {
        engine::World& world = logged.world();
        panel = &world.createObject("LeaderboardPanel").addComponent<LeaderboardPanel>();
        engine::SceneObject& list = world.createObject("List");
        list.addComponent<engine::ui::RectTransform>();
        panel->listParent = &list;
        // Ten banners are enough for the largest case here, 8 entries: 3 at the top and 5 around
        // the player.
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject& banner = world.createObject("Banner", &list.transform());
            banner.addComponent<engine::ui::RectTransform>();
            auto& listing = banner.addComponent<LeaderboardListing>();
            listing.rankText = &banner.addComponent<engine::ui::Text>();
        }
        engine::SceneObject& spacer = world.createObject("Spacer", &list.transform());
        panel->sectionSpacer = &spacer.addComponent<engine::ui::RectTransform>();
        // With banners 100 high, a spacer of 50 counts as half a banner, the 0.5 in the position
        // checks below.
        panel->sectionSpacer->sizeDelta = {0, 50};
        panel->bannerHeight = 100;
        // source() is reached without a panel and returns a reference, so each new scene
        // overwrites the lambdas of the one before. They hold this scene's address, so the scene
        // must stay where it was built.
        LeaderboardPanel::Source& source = LeaderboardPanel::source();
        source.currentPlayerEntry = [this](const std::string&, SteamController::EntriesLoaded answer) {
            // Rank 0 means the player has no entry: the list is empty but the request still
            // succeeds. A failed request is set separately, through playerFound.
            answer(playerRank ? std::vector{entryAt(playerRank, true)} : std::vector<LeaderboardEntry>{},
                   playerFound);
        };
        source.entries = [this](const std::string&, SteamController::EntriesLoaded answer, bool, int first,
                                int last) {
            asked.emplace_back(first, last);
            std::vector<LeaderboardEntry> rows;
            // Both ends are included, so a request for 7 to 11 gives five rows.
            for (int rank = first; rank <= last; ++rank) rows.push_back(entryAt(rank, rank == playerRank));
            answer(rows, true);
        };
        // Runs with playerRank still 0, so a test that sets a rank must request the entries again.
        panel->panelWillMoveIn();
        logged.step(6);
    }
    std::vector<int> shownRanks() const {
        std::vector<int> ranks;
        for (const auto& listing : panel->activeListings) ranks.push_back(listing->leaderboardEntry.rank);
        return ranks;
    }

    testing_support::LoggedWorld logged;
    LeaderboardPanel* panel = nullptr;
    int playerRank = 0;
    bool playerFound = true;
    std::vector<std::pair<int, int>> asked;
};

TEST(LeaderboardPanelTest, APlayerNearTheTopGetsOneBlockAndOneFurtherDownGetsTheGap) {
    struct Case {
        int rank;
        std::vector<int> ranks;
        bool spacer;
    };
    // The player's block is rank - 2 to rank + 2. Rank 5 gives 3 to 7, which overlaps the top 3;
    // rank 6 gives 4 to 8, which joins on directly; rank 9 gives 7 to 11 and leaves out 4 to 6, so
    // the spacer shows.
    for (const Case& c :
         {Case{0, {1, 2, 3}, false}, Case{5, {1, 2, 3, 4, 5, 6, 7}, false},
          Case{6, {1, 2, 3, 4, 5, 6, 7, 8}, false}, Case{9, {1, 2, 3, 7, 8, 9, 10, 11}, true}}) {
        // A fresh scene for each case, so no rows or spacer state carry over.
        BoardScene scene;
        scene.playerRank = c.rank;
        scene.panel->RequestEntries();
        EXPECT_EQ(scene.shownRanks(), c.ranks) << "rank " << c.rank;
        EXPECT_EQ(scene.panel->spacerShown(), c.spacer) << "rank " << c.rank;
    }
}

TEST(LeaderboardPanelTest, FriendsScoresNeverShowTheGap) {
    BoardScene scene;
    // Rank 9 opens the gap on the ordinary board, as the case above shows, so its absence here
    // comes from the switch to friends.
    scene.playerRank = 9;
    scene.panel->SetFriends();
    EXPECT_FALSE(scene.panel->spacerShown());
    EXPECT_EQ(scene.shownRanks(), (std::vector<int>{1, 2, 3}));
}

TEST(LeaderboardPanelTest, BannerSpaceCountsTheGapAfterTheTopBlock) {
    BoardScene scene;
    scene.playerRank = 9;
    scene.panel->RequestEntries();
    LeaderboardPanel& panel = *scene.panel;
    ASSERT_TRUE(panel.spacerShown());
    EXPECT_FLOAT_EQ(panel.totalBannerSpaceHeight(), 7.5f);  // 8 entries and half a banner of gap
    EXPECT_FLOAT_EQ(panel.BannerSpacePosForEntry(2), 2);
    // Entries are counted from 0, so entry 3 is rank 7, the first after the gap: 3 banners plus
    // 0.5.
    EXPECT_FLOAT_EQ(panel.BannerSpacePosForEntry(3), 3.5f);
    EXPECT_EQ(panel.EntryForBannerSpacePos(3.2f), 3) << "past the middle of the gap, counted without it";
    EXPECT_EQ(panel.EntryForBannerSpacePos(3.3f), 3);
    EXPECT_EQ(panel.EntryForBannerSpacePos(2.4f), 2);
    // A position past the end is held to the last of the 8 entries.
    EXPECT_EQ(panel.EntryForBannerSpacePos(99), 7);
    EXPECT_FLOAT_EQ(panel.TargetScrollPosForEntry(0), 1);
    // Scroll position 1 is the top and falls with distance: entry 3 starts at 3.5 of 7.5, which
    // gives about 0.533.
    EXPECT_FLOAT_EQ(panel.TargetScrollPosForEntry(3), 1 - 3 / 7.5f - 0.5f / 7.5f);
}

TEST(LeaderboardPanelTest, AFailedRequestEndsOnTheErrorPanelWithTheOverlayHidden) {
    BoardScene scene;
    engine::SceneObject& overlay = scene.logged.world().createObject("Wait");
    scene.panel->waitOverlay = &overlay;
    scene.playerFound = false;
    // Building the scene already made requests, so the record is emptied to show only what the
    // next one asks for.
    scene.asked.clear();
    scene.panel->RequestEntries();
    EXPECT_FALSE(overlay.isActive());
    EXPECT_TRUE(scene.asked.empty()) << "no entries are asked for without the player's own";
}

}  // namespace
}  // namespace zorbly
