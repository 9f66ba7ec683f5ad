#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Value.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector3.hpp"
#include "world/pools/PooledComponent.hpp"

namespace engine {
class TextureSource;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class PanelMover;

/// Blinks an equip button's highlight once the boost carousel asks for it.
class EquipButtonBlinker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> badge, blinkObject;
    float fps = 3;

    static void describe(engine::Type<EquipButtonBlinker>& type);
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine blink();
};

/// Cycles a button through its pictures while its panel is in, unless the earn-coins offer shows.
class BonusRoundButtonBlinker : public engine::Component {
public:
    engine::Ref<engine::ui::Image> theButtonImage;
    std::vector<engine::Ref<engine::TextureSource>> sprites;
    float fps = 3;

    static void describe(engine::Type<BonusRoundButtonBlinker>& type);
    void panelDidMoveIn();
    void panelDidMoveOut() { stopAllRoutines(); }
};

/// Cycles a button through its pictures after a first wait.
class DelayedButtonBlinker : public engine::Component {
public:
    engine::Ref<engine::ui::Image> theButtonImage;
    std::vector<engine::Ref<engine::TextureSource>> sprites;
    float fps = 3;
    float delayTillFirstBlink = 5;  // seconds

    static void describe(engine::Type<DelayedButtonBlinker>& type);
    void panelDidMoveIn();
    void panelDidMoveOut() { stopAllRoutines(); }
};

/// Moves its own panel out a while after it came in.
class HideSelfAfterSeconds : public engine::Component {
public:
    float secondsTillHide = 3;

    static void describe(engine::Type<HideSelfAfterSeconds>& type);
    void panelDidMoveIn();
    void panelWillMoveOut() { stopAllRoutines(); }

private:
    engine::Routine hideLater();
};

/// The ring that fills while the player hovers over an objective's goal.
class HoverTimer : public PooledComponent {
public:
    engine::Ref<engine::ui::Image> timerFill;
    engine::Vector3 scale{1, 1, 1};
    engine::AnimationCurve myCurve;

    static void describe(engine::Type<HoverTimer>& type);
    void OnExitPool(ComponentObjectPool& pool) override;
    void Reset();
    void setScale(engine::Vector3 fullScale);
    void ScaleUp();
    void ScaleDown();
    void SetFill(float fill);
};

/// Pulses an image from colour to colour while its panel is in.
class PulsatingColors : public engine::Component {
public:
    std::vector<engine::Color> colors;
    engine::Ref<engine::ui::Image> myImage;
    float pulseTime = 1;  // seconds
    int index = 0;
    engine::Color startColor, endColor;

    static void describe(engine::Type<PulsatingColors>& type);
    void panelWillMoveIn() { pulse(); }
    void panelWillMoveOut() { stopAllRoutines(); }

private:
    void pulse();
};

/// Flashes a text through a list of colours.
class TextColorFlash : public engine::Component {
public:
    engine::Ref<engine::ui::Text> theText;
    std::vector<engine::Color> colors;
    float colorTimeInterval = 0.5f;  // seconds
    float countdown = 0.1f;
    int colorIndex = 0;

    static void describe(engine::Type<TextColorFlash>& type);
    void update() override;
    void changeColor(engine::Color colour);
};

/// Turns with the fill of its image: half full is a quarter turn.
class UIImageFillRotator : public engine::Component {
public:
    engine::Ref<engine::ui::Image> myImage;

    static void describe(engine::Type<UIImageFillRotator>& type);
    void start() override;
    void update() override;
};

/// A hint that shows for a while at the first visit of a launch and after every few runs, until
/// its button is pressed.
class ToolTip : public engine::Component {
public:
    engine::Ref<engine::SceneObject> toolTipImage;
    float versionToAppearIn = 0;
    bool dontCheckVersion = false;
    int roundsToPlayBetweenShowing = 3;
    float secondsToShow = 3;
    std::string keyToSaveWhenPressed;
    bool showedOnBoot = false;
    int roundsPlayed = 0;

    static void describe(engine::Type<ToolTip>& type);
    void panelWillMoveIn();
    void buttonPressed();

private:
    void show(bool shown);
    engine::Routine hideLater();
};

/// The line that tells of events in a run, shown for a few seconds.
class StatusBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Text> myText;
    engine::Ref<PanelMover> firstBanner;
    float statusTimeToShow = 3;  // seconds

    static void describe(engine::Type<StatusBanner>& type);
    void start() override;
    void showStatus(const engine::Value& status);
    void showLocalizedStatus(const engine::Value& key);
};

/// A dot recoloured on request.
class FlashyDot : public engine::Component {
public:
    engine::Ref<engine::ui::Image> dotImage;

    static void describe(engine::Type<FlashyDot>& type);
    void onEnable() override;
};

/// A decoration placed, sized and mirrored at random each time its panel comes in.
class SetUiToRandomPosition : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rt;
    engine::Vector3 op, os;

    static void describe(engine::Type<SetUiToRandomPosition>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
