#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/DateTime.hpp"

namespace engine {
template <class T>
class Type;
class Value;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// A UTC time in the device's zone, as the developer screens show it: its long date and short time.
std::string debugLocalTimeText(engine::DateTime utc);

/// Shows the entries into the developer screens, and the god-mode marker, only to developers.
class DebugOptions : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> debugOptions;
    engine::Ref<engine::SceneObject> godModeIndicator;

    static void describe(engine::Type<DebugOptions>& type);
    void onEnable() override;
    /// The notification's object is whether god mode is on.
    void toggleGodModeUi(const engine::Value& isOn);
    void activateDebugOptions() { setOptionsActive(true); }
    void deactivateDebugOptions() { setOptionsActive(false); }

private:
    void setOptionsActive(bool active);
};

/// The test-ad button: pressable only while a rewarded video could be shown.
class DebugAdButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> adButton;

    static void describe(engine::Type<DebugAdButton>& type);
    void panelWillMoveIn();
};

/// Shows the trusted clock, marked "offline" while no network time has been had.
class DebugDisplayCloudTime : public engine::Component {
public:
    engine::Ref<engine::ui::Text> cloudTimeDisplay;

    static void describe(engine::Type<DebugDisplayCloudTime>& type);
    void update() override;
};

}  // namespace zorbly
