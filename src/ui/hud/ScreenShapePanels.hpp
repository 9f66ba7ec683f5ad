#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace zorbly {

/// The outline of a notched phone's screen, shown over the interface while the device profile
/// is told to act as one, so that a layout can be checked against what the notch hides.
class iPhoneXOverlayUI : public engine::Component {
public:
    static void describe(engine::Type<iPhoneXOverlayUI>& type);
    void onEnable() override;
};

/// The banner that offers the zoomed-out pro mode on large tablets.
class iPadProModeBanner : public engine::Component {
public:
    engine::Ref<engine::SceneObject> theBanner;
    engine::Ref<engine::SceneObject> proModeIsOnButton, proModeIsOnLabel, proModeIsOffButton,
        proModeIsOffLabel;

    static void describe(engine::Type<iPadProModeBanner>& type);
    /// Whether this device is a large tablet (or a Mac, where the mode is always offered).
    static bool isIPadPro();
    void panelWillMoveIn();
    void turnProModeOnWasPressed();
    void turnProModeOffWasPressed();

private:
    void setProMode(int on);
    void refresh();
};

}  // namespace zorbly
