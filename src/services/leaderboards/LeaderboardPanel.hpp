/*
 * Declares the in-game leaderboard panel, its banner type and the menu's score button. The panel
 * derives from ScrollPanel with its own type as a parameter and overrides the distance and focus
 * methods, because the gap between its two blocks breaks the even spacing of banners. Entries
 * arrive through the replaceable Source, are copied into a fixed set of LeaderboardListing banners
 * by PopulateList, and are read back from there for the focused entry's description.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/bridges/SteamController.hpp"
#include "ui/panels/ScrollPanel.hpp"

namespace engine::ui {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace zorbly {

/// One ranked banner of the in-game leaderboard.
class LeaderboardListing : public engine::Component, public IScrollListing {
public:
    engine::Ref<engine::ui::Text> nameText, rankText, scoreText, pilotText, boostText;
    // The two limits for the rank and name text; setFocusColours applies the larger and
    // revertFocus the smaller.
    int normalTextSize = 40;
    int focusedTextSize = 52;
    engine::Ref<engine::SceneObject> selfImage, friendImage, focusImage;
    engine::Ref<engine::ui::Image> bannerImage;
    engine::Ref<engine::ui::RawImage> icon, boostIcon;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    LeaderboardEntry leaderboardEntry;
    // What revertFocus restores; overwritten on each focus with the banner's colour at that
    // moment.
    engine::Color lastBannerColour{1, 1, 1, 1};

    static void describe(engine::Type<LeaderboardListing>& type);
    void awake() override;
    void setup(const LeaderboardEntry& entry);
    void setBannerColours(engine::Color colour);
    void setFocusColours(engine::Color colour);
    void revertFocus() override;
    // Null until awake has run or if the object has none; SetBannerPositions then skips the banner
    // but still leaves its space.
    engine::ui::RectTransform* rectTransform() override { return rectTransform_.get(); }

private:
    engine::Ref<engine::ui::RectTransform> rectTransform_;
};

/// The in-game leaderboard of the desktop store: the top entries, a gap and the entries around
/// the player, global or friends, on the normal or the ball-mode board.
class LeaderboardPanel : public ScrollPanel<LeaderboardListing, LeaderboardPanel> {
public:
    static constexpr const char* globalHighScoresHeaderKey = "GLOBAL_HIGH_SCORES_HEADER";
    static constexpr const char* friendsHighScoresHeaderKey = "FRIENDS_HIGH_SCORES_HEADER";
    static constexpr const char* globalBallModeScoresHeaderKey = "GLOBAL_BALL_MODE_SCORES_HEADER";
    static constexpr const char* friendsBallModeScoresHeaderKey = "FRIENDS_BALL_MODE_SCORES_HEADER";
    static bool isShowing();

    /// Where the entries come from: the desktop bridge unless a test says otherwise.
    struct Source {
        // Both functions must call their answer in every case, failure included: the wait overlay
        // stays up until an answer comes.
        std::function<void(const std::string& board, SteamController::EntriesLoaded)> currentPlayerEntry;
        std::function<void(const std::string& board, SteamController::EntriesLoaded, bool global, int first,
                           int last)>
            entries;
        std::string highScoresBoardID, ballScoresBoardID;
    };
    static Source& source();

    engine::Color bannerSelfTint{1, 1, 0.8f, 1};
    engine::Ref<engine::ui::Text> descriptionText, currRank, boardHeader;
    engine::Ref<engine::SceneObject> listParent, waitOverlay, headerText;
    engine::Ref<engine::ui::RectTransform> sectionSpacer;
    // Together these set how many banners the scene should offer: 3 top entries plus 2 on either
    // side of the player and the player make 8.
    int numTopEntries = 3;
    int numEntriesNearPlayer = 2;
    engine::Ref<engine::ui::Button> globalButton, friendsButton, normalModeButton, ballModeButton;
    bool showingGlobalScores = true;
    bool showingBallScores = false;
    // Index of the first entry below the gap, equal to the length of the top block. It is set even
    // when no gap shows, so spacerShown() has to be asked as well.
    int spacerIndex = 0;

    static void describe(engine::Type<LeaderboardPanel>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
    void SetGlobal();
    void SetFriends();
    void SetHighScoreBoard();
    void SetBallModeBoard();
    void UpdateButtonStates();
    // Returns true when the request failed and the caller should stop.
    bool HandleRequestFailure(bool success);
    void ShowInfo() override;
    void hideInfo();
    void UpdateInfo() override;
    void SetEntryFocus(LeaderboardListing& banner) override;

    // These distances are counted in banner heights, not in pixels.
    float totalBannerSpaceHeight() const override;
    int EntryForBannerSpacePos(float position) const override;
    float BannerSpacePosForEntry(int index) const override;
    float TargetScrollPosForEntry(int index) const override;
    void SetBannerPositions() override;

    void RequestEntries();
    // Pass null for a single unbroken list; a non-null second list shows the gap even if it is
    // empty.
    void PopulateList(const std::vector<LeaderboardEntry>& topEntries,
                      const std::vector<LeaderboardEntry>* entriesNearPlayer);
    bool spacerShown() const;

private:
    float spacerHeight() const;
    void afterSetup();
    void onPlayerEntry(std::vector<LeaderboardEntry> player, bool success, int chain);
};

/// The score button of the menus: opens the online boards, or shows itself inactive.
class ScoreButtonController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> activeButton, inactiveButton;

    static void describe(engine::Type<ScoreButtonController>& type);
    void panelWillMoveIn();
    void showScores();
};

/// Holds nothing; kept for scenes that place one.
class ScoreContextPacker {};

}  // namespace zorbly
