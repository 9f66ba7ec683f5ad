#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Value.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace zorbly {

class CockpitRadar;
class CockpitSpecialWeapons;
class CockpitMissionDisplay;
class PlaneRollController;

/// The instrument panel beside the play column on screens wider than tall: the run's counters,
/// flight time, quest bar, difficulty lights, pilot name and score, an on-fire needle that rises
/// with the rate of sound events and a bank indicator that follows the plane's roll. It only
/// watches the game; nothing here changes it.
class Cockpit : public engine::Component {
public:
    engine::Ref<engine::ui::Text> killCountText, flightTimeText, bossKillCountText, pilotNameText,
        sessionCoinsText, highScoreText;
    engine::Ref<engine::ui::Image> questProgressThermometer;
    engine::Ref<engine::SceneObject> onFireIndicator, onFireMinPosition, onFireMaxPosition;
    engine::Ref<engine::SceneObject> bankIndicator;
    float onFireMovementScale = 10;
    float onFireMovementDamping = 3;                                    // per second
    float targetOnFirePos = 0;                                          // 0 to 1
    std::vector<engine::Ref<engine::SceneObject>> intensityIndicators;  // one per difficulty level
    engine::Ref<CockpitRadar> radar;
    engine::Ref<CockpitSpecialWeapons> specialWeapons;
    engine::Ref<CockpitMissionDisplay> missionDisplay;
    /// What shows only while the cockpit is in use; hidden on other screens.
    engine::Ref<engine::SceneObject> display;

    int killCount = 0, bossKillCount = 0, sessionCoinsCount = 0;
    int elapsedSeconds = 0;
    double elapsedGameTime = 0;  // seconds; summed in double so that a minute of frames makes a minute
    engine::Ref<PlaneRollController> rollController;

    static void describe(engine::Type<Cockpit>& type);
    static Cockpit* instance();
    /// Whether the cockpit is in use; fixed when the scene's cockpit is created.
    static bool visible();

    void awake() override;
    void update() override;
    void bootstrap();

    void Reset(bool inGame);
    void updatePilotName(const engine::Value& pilotKey);
    void updateHighScore();
    void updateQuestBar();
    void killEnemy();
    void killBoss();
    void collectCoin();

    /// The needle's target for a sound pitch boost (1 at rest).
    static float onFireTarget(float pitchBoost, float scale);
    /// Whole seconds as "MM:SS", each part at least two digits.
    static std::string clockText(int seconds);

private:
    void observe();
    void tickClock();
};

}  // namespace zorbly
