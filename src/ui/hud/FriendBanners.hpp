#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Value.hpp"
#include "services/leaderboards/FriendScore.hpp"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace zorbly {

/// Orders friends' scores, lowest first.
struct FriendScore_SortByScore {
    bool operator()(const FriendScore& a, const FriendScore& b) const { return a.score < b.score; }
};

/// Hands friends' scores (or the pilots' made-up ones) to the banners that float down to be passed.
class FriendBannerController : public engine::Component {
public:
    std::vector<FriendScore> allScores, fakeScores;
    int minScore = 100;
    int scoreIndex = 0;

    static void describe(engine::Type<FriendBannerController>& type);
    void start() override;
    void loadFakeScores();
    void newScoresDidLoad(const engine::Value& list);
    void resetScoreBanners();
    void bannerNeedsUpdate(const engine::Value& banner);
};

/// A friend's name and score that drifts down the screen in a run until the player passes it.
class FriendBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Text> bannerLabel, bannerLabelDrop;
    engine::Ref<engine::ui::RectTransform> targetToMove;
    std::string friendName = "Friend";
    int friendScore = 35;
    int appearanceOffset = -10;
    float moveInTime = 2;         // seconds
    float moveOutTime = 1;        // seconds
    float hoverSpeed = -0.0005f;  // screen heights a frame
    float startingY = 20;
    float screenHeight = 1000;
    bool hasFriend = false;
    bool canMove = false;
    float speedFactor = 1;

    static void describe(engine::Type<FriendBanner>& type);
    void start() override;
    void moveToStartPosition();
    void resetFriendBanner();
    void resetWithFriend(const std::string& name, int score);
    void moveIn();
    void moveOut();

private:
    float y() const;
    void moveToY(float newY);
    engine::Routine waitToMoveIn();
    engine::Routine idle();
    engine::Routine waitForPlayerScore();
};

}  // namespace zorbly
