/*
 * Decides by device whether two pieces of interface appear: the notch overlay, and the banner that
 * switches pro mode. A press on the banner stores the choice, tells the rest of the game through a
 * notification and then redraws the buttons and labels. The redraw asks EconomyController for the
 * state and does not rely on the value just pressed.
 */
#include "ui/hud/ScreenShapePanels.hpp"

#include <algorithm>
#include <string>

#include "config/LODController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

ENGINE_REGISTER(iPhoneXOverlayUI);
ENGINE_REGISTER(iPadProModeBanner);

using Tarnwick::VDebug;

namespace {

using Tarnwick::setActive;

// Below this many pixels on its longer side an iOS tablet is not a large one.
constexpr int largeTabletSide = 2200;

}  // namespace

void iPhoneXOverlayUI::describe(engine::Type<iPhoneXOverlayUI>&) {}

// The flag is read only here, so a change to it shows the next time the component is enabled.
void iPhoneXOverlayUI::onEnable() {
    const LODController* lod = world().findObjectOfType<LODController>();
    // Only the image is switched, not its object. A missing LODController counts as not forced.
    if (auto* image = getComponent<engine::ui::Image>()) image->setEnabled(lod && lod->forceIPhoneX);
}

void iPadProModeBanner::describe(engine::Type<iPadProModeBanner>& type) {
    type.field<&iPadProModeBanner::theBanner>("theBanner")
        .field<&iPadProModeBanner::proModeIsOnButton>("proModeIsOnButton")
        .field<&iPadProModeBanner::proModeIsOnLabel>("proModeIsOnLabel")
        .field<&iPadProModeBanner::proModeIsOffButton>("proModeIsOffButton")
        .field<&iPadProModeBanner::proModeIsOffLabel>("proModeIsOffLabel")
        .operation<&iPadProModeBanner::panelWillMoveIn>("panelWillMoveIn")
        .operation<&iPadProModeBanner::turnProModeOnWasPressed>("turnProModeOnWasPressed")
        .operation<&iPadProModeBanner::turnProModeOffWasPressed>("turnProModeOffWasPressed");
}

bool iPadProModeBanner::isIPadPro() {
    VDebug::Log("CHECKING IF IPAD PRO");
    const engine::DevicePlatform platform = engine::World::current().platform().device.platform;
    if (platform == engine::DevicePlatform::macPlayer) {
        VDebug::Log("IPAD PRO: a Mac always offers it");
        return true;
    }
    if (platform != engine::DevicePlatform::iPhone) {
        VDebug::Log("IPAD PRO: not iOS");
        return false;
    }
    const engine::Screen& screen = engine::Screen::current();
    // Taking the longer side makes the answer the same in portrait and landscape. 2732 by 2048
    // passes the limit of 2200; 2048 by 1536 does not.
    const int longest = std::max(screen.width, screen.height);
    VDebug::Log("LONGEST = " + std::to_string(longest));
    const bool large = longest >= largeTabletSide;
    VDebug::Log(large ? "IPAD PRO: yes" : "IPAD PRO: too small");
    return large;
}

void iPadProModeBanner::panelWillMoveIn() {
    // On other devices the whole banner is hidden, and its buttons and labels are left as they
    // were.
    if (!isIPadPro()) return setActive(theBanner, false);
    setActive(theBanner, true);
    refresh();
}

void iPadProModeBanner::refresh() {
    // One value drives both pairs, so the "on" pair and the "off" pair are given opposite states.
    const bool on = EconomyController::proModeActive();
    setActive(proModeIsOnButton, on);
    setActive(proModeIsOnLabel, on);
    setActive(proModeIsOffButton, !on);
    setActive(proModeIsOffLabel, !on);
}

void iPadProModeBanner::setProMode(int on) {
    // The order matters: the setting is stored before the notification goes out, so an observer
    // that reads "ProMode" finds the new value. The banner's own refresh comes last.
    world().platform().settings->setInt("ProMode", on);
    Tarnwick::NotificationServer::instance().postNotification("ProModePreferencesDidChangeNotification");
    refresh();
}

void iPadProModeBanner::turnProModeOnWasPressed() {
    VDebug::Log("PROMODE ON");
    setProMode(1);
}

void iPadProModeBanner::turnProModeOffWasPressed() {
    VDebug::Log("PROMODE OFF");
    setProMode(0);
}

}  // namespace zorbly
