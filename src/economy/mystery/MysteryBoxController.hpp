#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Color.hpp"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// The mystery box on the game-over screen: a meter that every run's score fills; a full box opens
/// the safe, carries the points above its goal into the next, and raises the next goal.
class MysteryBoxController : public engine::Component {
public:
    int currentPoints = 0;
    int unlockPoints = 0;
    std::string counterKey = "mysteryBoxTotalCount_1_3";
    bool didStart = false;
    engine::Ref<engine::SceneObject> dotsHolder, playhead;
    engine::Ref<engine::ui::Text> currentPointsLabel;
    std::vector<engine::Ref<engine::ui::Image>> dots;
    engine::Ref<engine::SceneObject> leftDot, rightDot;
    engine::Color completedColor{1, 1, 1, 1};
    engine::Color incompleteColor{0, 0, 0, 1};
    engine::AnimationCurve boxMoveTimeCurve;  // seconds of filling, by the run's score over 100
    int lastTick = 0;

    static constexpr const char* goalTable = "mystery_box_unlock_amount_1.3";
    static constexpr const char* storedPointsKey = "score machine score";

    static void describe(engine::Type<MysteryBoxController>& type);

    /// The banner is moving in: takes its widgets, loads the meter and paints it shortly after.
    void panelWillMoveIn();
    void panelDidMoveIn() { paintAt(fraction(currentPoints)); }
    /// Fills the meter with the score of the run just ended.
    void startMachine();
    void paintDots(float lerpValue);
    void movePlayhead(float lerpValue);
    void playTick(float lerpValue);
    void gatherDots();
    void unlockSafe(int remainder);

private:
    void load();
    float fraction(int points) const;
    void paintAt(float lerpValue);
    void finishFilling(int end, int remainder);
};

/// Sits on the mystery-box banner and hands the controller the banner's widgets and messages.
class MysteryBoxPanelDelegate : public engine::Component {
public:
    engine::Ref<engine::SceneObject> playhead, dotsHolder;
    engine::Ref<engine::ui::Text> currentPointsLabel;

    static void describe(engine::Type<MysteryBoxPanelDelegate>& type);
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelDidMoveOut() {}

private:
    MysteryBoxController* controller();
    engine::Ref<MysteryBoxController> theController_;
};

}  // namespace zorbly
