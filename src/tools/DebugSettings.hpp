#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class CharacterMeta;

/// The developer screens' actions, one operation per button: coins, tickets and experience, unlocks,
/// the trusted clock, daily-mission outcomes, resets, the autoplayer and a few views. Also owns the
/// desktop view setting, full widescreen or the cockpit.
class DebugSettings : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> uiToggles;
    std::vector<engine::Ref<engine::SceneObject>> fitoutUI;
    float timeBetweenPilotsLooping = 0.2f;  // seconds
    engine::Vector3 newCamPos;
    engine::Ref<engine::ui::Text> widescreenToggleLabel;
    /// The visibility the next `toggleUI` gives the `uiToggles`.
    bool uiToggle = false;

    static void describe(engine::Type<DebugSettings>& type);
    void start() override { updateDebugOptions(); }
    void bootstrapDidComplete() {}

    /// A desktop edition in a landscape window with the full-widescreen view chosen (the default).
    static bool fullWidescreenIsOn();
    /// Whether the full-widescreen view is chosen, whatever the window: never on phones.
    static bool fullWidescreenSafeCheck();

    void showDebugAd();
    void showDebugInterstitial();
    void addCoins(int coins);
    void addTickets(int tickets);
    void addXP(int xp);
    void clearXP();
    void resetLevel();
    /// Switches between the two views, tells the camera and relabels the button.
    void toggleFullWidescreen();
    /// The widescreen button's label names the view it switches to.
    void updateDebugOptions();
    void toggleMusic();
    void toggleUI();
    void godMode();
    void addLifeToPlayer();
    void unlockAll();
    void unlockStandard();
    void unlockStandardGold();
    void resetPilots();
    void autoplay();
    void loopThroughPilots();
    void justTerrain();

    void TimeForwardFiveMinutes() { moveClock(300); }
    void TimeBackwardFiveMinutes() { moveClock(-300); }
    void TimeForwardTwentyMinutes() { moveClock(1200); }
    void TimeBackwardTwentyMinutes() { moveClock(-1200); }
    void TimeForwardOneHour() { moveClock(3600); }
    void TimeBackwardOneHour() { moveClock(-3600); }
    void TimeForwardOneDay() { moveClock(86400); }
    void TimeBackwardOneDay() { moveClock(-86400); }
    void TimeForwardOneWeek() { moveClock(604800); }
    void TimeBackwardOneWeek() { moveClock(-604800); }
    void TimeForwardFourWeeks() { moveClockFourWeeks(1); }
    void TimeBackwardFourWeeks() { moveClockFourWeeks(-1); }
    void resetDebugCloudTime();

    void completeDailyMission();
    void failDailyMission();
    void ResetDailyMissions();
    void ResetAchievements();
    void resetKeysToFalse();
    void clearCloud();
    void ResetAll();
    void hideDebugPanel();
    void ResetSteamLeaderboardScores() {}

    engine::Routine pilotLoop();

private:
    static void moveClock(double seconds);
    static void moveClockFourWeeks(int direction);
    static void logTime();
    /// The pilot that the game has selected; none (and `error` logged) when there is none.
    static CharacterMeta* currentPilot(const char* error);
    static void zeroExperience(CharacterMeta& pilot);
    static void endDailyMissionPause();
    static void clearCloudSaves();
};

}  // namespace zorbly
